#include "engine/render/QuadCommand.h"

namespace engine {

namespace {

constexpr std::uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

}

QuadCommand::QuadCommand(float globalZOrder, gfx::Program program, gfx::TextureId texture,
                         const gfx::BlendFunc& blend, const std::array<gfx::Vertex, 4>& quad)
    : RenderCommand(globalZOrder), m_program(program), m_texture(texture), m_blend(blend), m_quad(quad)
{
}

void QuadCommand::execute(gfx::Device& device)
{
    device.setProgram(m_program);
    device.setTexture(m_texture);
    device.setBlendFunc(m_blend);
    device.drawIndexed(gfx::Primitive::Triangles, m_quad.data(), m_quad.size(), kQuadIndices, 6, Mat4());
}

} // namespace engine
