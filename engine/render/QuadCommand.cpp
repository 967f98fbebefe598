#include "engine/render/QuadCommand.h"

#include <algorithm>

namespace engine {

namespace {

void drawQuads(gfx::Device& device, const std::vector<gfx::Vertex>& vertices)
{
    const std::size_t quads = vertices.size() / 4;
    std::vector<std::uint16_t> indices;
    indices.reserve(quads * 6);
    for (std::size_t quad = 0; quad < quads; ++quad) {
        const auto first = static_cast<std::uint16_t>(quad * 4);
        for (const std::uint16_t corner : {0, 1, 2, 2, 1, 3}) {
            indices.push_back(static_cast<std::uint16_t>(first + corner));
        }
    }
    device.drawIndexed(gfx::Primitive::Triangles, vertices.data(), vertices.size(), indices.data(),
                       indices.size(), Mat4());
}

} // namespace

QuadCommand::QuadCommand(float globalZOrder, gfx::Program program, gfx::TextureId texture,
                         const gfx::BlendFunc& blend, const std::array<gfx::Vertex, 4>& quad)
    : QuadCommand(globalZOrder, program, texture, blend, std::vector<gfx::Vertex>(quad.begin(), quad.end()))
{
}

QuadCommand::QuadCommand(float globalZOrder, gfx::Program program, gfx::TextureId texture,
                         const gfx::BlendFunc& blend, std::vector<gfx::Vertex> vertices)
    : RenderCommand(globalZOrder), m_program(program), m_texture(texture), m_blend(blend),
      m_vertices(std::move(vertices))
{
    m_vertices.resize(m_vertices.size() / 4 * 4);
}

void QuadCommand::execute(gfx::Device& device)
{
    draw(device, {this});
}

bool QuadCommand::canBatchWith(const QuadCommand& other) const
{
    return m_texture != 0 && m_texture == other.m_texture && m_program == other.m_program &&
           m_blend == other.m_blend;
}

std::size_t QuadCommand::draw(gfx::Device& device, const std::vector<const QuadCommand*>& commands)
{
    if (commands.empty()) {
        return 0;
    }
    const QuadCommand& first = *commands.front();
    device.setProgram(first.m_program);
    device.setTexture(first.m_texture);
    device.setBlendFunc(first.m_blend);
    std::size_t draws = 0;
    std::vector<gfx::Vertex> batch;
    for (const QuadCommand* command : commands) {
        auto from = command->m_vertices.begin();
        while (from != command->m_vertices.end()) {
            const std::size_t room = kMaxQuadsPerDraw * 4 - batch.size();
            const auto count =
                std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(room), command->m_vertices.end() - from);
            batch.insert(batch.end(), from, from + count);
            from += count;
            if (batch.size() == kMaxQuadsPerDraw * 4) {
                drawQuads(device, batch);
                ++draws;
                batch.clear();
            }
        }
    }
    if (!batch.empty()) {
        drawQuads(device, batch);
        ++draws;
    }
    return draws;
}

} // namespace engine
