#pragma once

#include "engine/gfx/Device.h"
#include "engine/render/RenderCommand.h"

#include <array>
#include <vector>

namespace engine {

// Quads of four vertices already in world space (bottom-left, bottom-right, top-left, top-right),
// each drawn as two triangles with one program, texture and blend function. The renderer draws
// consecutive textured quad commands of the same program, texture and blend in one draw
// (`QuadBatcher`).
class QuadCommand : public RenderCommand {
public:
    // The quads of one indexed draw at most (16-bit indices).
    static constexpr std::size_t kMaxQuadsPerDraw = 65536 / 4;

    // No quads, to be filled by `set`.
    QuadCommand();
    QuadCommand(float globalZOrder, gfx::Program program, gfx::TextureId texture, const gfx::BlendFunc& blend,
                const std::array<gfx::Vertex, 4>& quad);
    // `vertices` holds four vertices a quad.
    QuadCommand(float globalZOrder, gfx::Program program, gfx::TextureId texture, const gfx::BlendFunc& blend,
                std::vector<gfx::Vertex> vertices);

    // Refills the command, keeping the storage of its vertices; `vertexCount` is cut to whole quads.
    void set(float globalZOrder, gfx::Program program, gfx::TextureId texture, const gfx::BlendFunc& blend,
             const gfx::Vertex* vertices, std::size_t vertexCount);

    void execute(gfx::Device& device) override;

    gfx::Program getProgram() const { return m_program; }
    gfx::TextureId getTexture() const { return m_texture; }
    const gfx::BlendFunc& getBlendFunc() const { return m_blend; }
    const std::vector<gfx::Vertex>& getVertices() const { return m_vertices; }
    std::size_t getQuadCount() const { return m_vertices.size() / 4; }
    // Textured, with the same program, texture and blend.
    bool canBatchWith(const QuadCommand& other) const;

private:
    gfx::Program m_program = gfx::Program::TextureColor;
    gfx::TextureId m_texture = 0;
    gfx::BlendFunc m_blend;
    std::vector<gfx::Vertex> m_vertices;
};

} // namespace engine
