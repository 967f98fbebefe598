#pragma once

#include "engine/gfx/Device.h"
#include "engine/render/RenderCommand.h"

#include <array>

namespace engine {

// Four vertices already in world space, drawn as two triangles.
class QuadCommand : public RenderCommand {
public:
    QuadCommand(float globalZOrder, gfx::Program program, gfx::TextureId texture, const gfx::BlendFunc& blend,
                const std::array<gfx::Vertex, 4>& quad);

    void execute(gfx::Device& device) override;

    gfx::TextureId getTexture() const { return m_texture; }
    const std::array<gfx::Vertex, 4>& getQuad() const { return m_quad; }

private:
    gfx::Program m_program;
    gfx::TextureId m_texture;
    gfx::BlendFunc m_blend;
    // Bottom-left, bottom-right, top-left, top-right.
    std::array<gfx::Vertex, 4> m_quad;
};

} // namespace engine
