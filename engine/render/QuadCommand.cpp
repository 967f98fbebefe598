/*
 * Holds quads as a flat list of vertices whose length is kept a multiple of four, both when built
 * and when refilled. A command executed by itself goes through a batcher of its own, so single
 * commands and runs share one drawing path.
 */
#include "engine/render/QuadCommand.h"

#include "engine/render/QuadBatcher.h"

namespace engine {

QuadCommand::QuadCommand() : RenderCommand(0.0f)
{
}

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
    // Integer division drops an unfinished last quad: 7 / 4 * 4 leaves 4 vertices.
    m_vertices.resize(m_vertices.size() / 4 * 4);
}

void QuadCommand::set(float globalZOrder, gfx::Program program, gfx::TextureId texture,
                      const gfx::BlendFunc& blend, const gfx::Vertex* vertices, std::size_t vertexCount)
{
    setGlobalZOrder(globalZOrder);
    m_program = program;
    m_texture = texture;
    m_blend = blend;
    // `vertices` must not point into `m_vertices`, as `assign` does not allow a range of the
    // vector itself.
    m_vertices.assign(vertices, vertices + vertexCount / 4 * 4);
}

void QuadCommand::execute(gfx::Device& device)
{
    QuadBatcher batcher;
    batcher.add(*this);
    batcher.draw(device);
}

bool QuadCommand::canBatchWith(const QuadCommand& other) const
{
    // A command with texture 0 never batches, not even with an identical one.
    return m_texture != 0 && m_texture == other.m_texture && m_program == other.m_program &&
           m_blend == other.m_blend;
}

} // namespace engine
