#pragma once

#include "engine/gfx/Device.h"

#include <vector>

namespace engine::gfx {

// The state a draw ran with.
struct DrawState {
    Program program = Program::TextureColor;
    TextureId texture = 0;
    BlendFunc blend = BlendFunc::kPremultipliedAlpha;
    bool depthTest = false;
    bool scissorEnabled = false;
    Rect scissorBox;
    TextureId renderTarget = 0;
    Mat4 projection;
};

struct RecordedClear {
    TextureId renderTarget = 0;
    Color4F color;
    float depth = 1.0f;
};

struct RecordedDraw {
    DrawState state;
    Primitive primitive = Primitive::Triangles;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    Mat4 transform;
};

// Draws nothing; keeps every draw of the frame with the state in force so tests can assert on
// them. An index outside its vertices throws std::out_of_range.
class RecordingDevice : public Device {
public:
    void beginFrame() override;
    void endFrame() override;

    void setProgram(Program program) override { m_state.program = program; }
    void setTexture(TextureId texture) override { m_state.texture = texture; }
    void setBlendFunc(const BlendFunc& blend) override { m_state.blend = blend; }
    void setDepthTest(bool enabled) override { m_state.depthTest = enabled; }
    bool isDepthTest() const override { return m_state.depthTest; }
    void setScissor(bool enabled, const Rect& box) override;
    bool isScissorEnabled() const override { return m_state.scissorEnabled; }
    Rect getScissorBox() const override { return m_state.scissorBox; }
    void setRenderTarget(TextureId target) override { m_state.renderTarget = target; }
    TextureId getRenderTarget() const override { return m_state.renderTarget; }
    void setProjection(const Mat4& projection) override { m_state.projection = projection; }
    void clear(const Color4F& color, float depth) override;

    void drawArrays(Primitive primitive, const Vertex* vertices, std::size_t vertexCount,
                    const Mat4& transform) override;
    void drawIndexed(Primitive primitive, const Vertex* vertices, std::size_t vertexCount,
                     const std::uint16_t* indices, std::size_t indexCount, const Mat4& transform) override;

    // The draws of the frame being drawn, or of the last one once it ended.
    const std::vector<RecordedDraw>& draws() const { return m_draws; }
    // The clears of that frame, like the draws.
    const std::vector<RecordedClear>& clears() const { return m_clears; }
    std::size_t framesDrawn() const { return m_framesDrawn; }

private:
    DrawState m_state;
    std::vector<RecordedDraw> m_draws;
    std::vector<RecordedClear> m_clears;
    std::size_t m_framesDrawn = 0;
    bool m_inFrame = false;
};

} // namespace engine::gfx
