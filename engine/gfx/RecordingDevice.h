#pragma once

#include "engine/gfx/Device.h"

#include <map>
#include <vector>

namespace engine::gfx {

// The state a draw ran with.
struct DrawState {
    Program program = Program::TextureColor;
    float alphaThreshold = 0.2f;
    TextureId texture = 0;
    // Whether the device held the texture's pixels (false for no texture or one lost with the context).
    bool textureResident = false;
    BlendFunc blend = BlendFunc::kPremultipliedAlpha;
    BlendEquation blendEquation = BlendEquation::Add;
    bool depthTest = false;
    bool depthWrite = true;
    bool scissorEnabled = false;
    Rect scissorBox;
    float lineWidth = 1.0f;
    TextureId renderTarget = 0;
    Mat4 projection;
};

struct RecordedClear {
    TextureId renderTarget = 0;
    Color4F color;
    float depth = 1.0f;
    bool scissorEnabled = false;
    Rect scissorBox;
};

// One draw with its vertices in the 24-byte form (positions of 2 floats get z 0, a missing colour
// white, missing texture coordinates (0, 0)): the drawn range of an array draw, or every vertex of
// the buffer of an indexed one with the drawn indices.
struct RecordedDraw {
    DrawState state;
    Primitive primitive = Primitive::Triangles;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    Mat4 transform;
    // 0 for vertices and indices in memory.
    BufferId vertexBuffer = 0;
    BufferId indexBuffer = 0;

    // The vertices the primitive is assembled from: the index count of an indexed draw.
    std::size_t getDrawnVertexCount() const { return indices.empty() ? vertices.size() : indices.size(); }
};

struct RecordedTexture {
    PixelFormat format = PixelFormat::RGBA8888;
    int width = 0;
    int height = 0;
    TextureFilter filter = TextureFilter::Linear;
};

// Draws nothing; keeps every draw of the frame with the state in force so tests can assert on
// them, and checks every draw against its vertices and buffers (std::out_of_range for an index or a
// range past them, std::invalid_argument for an unknown, mapped or wrong kind of buffer).
class RecordingDevice : public Device {
public:
    RecordingDevice() = default;
    RecordingDevice(const RecordingDevice&) = delete;
    RecordingDevice& operator=(const RecordingDevice&) = delete;

    void setScreenSize(int width, int height) override;
    void beginFrame() override;
    void endFrame() override;

    void uploadTexture(TextureId texture, const TextureImage& image) override;
    void setTextureFilter(TextureId texture, TextureFilter filter) override;
    void deleteTexture(TextureId texture) override;
    bool hasTexture(TextureId texture) const override { return m_textures.count(texture) != 0; }

    BufferId createBuffer(BufferKind kind) override;
    void bufferData(BufferId buffer, const void* data, std::size_t bytes, BufferUsage usage) override;
    void bufferSubData(BufferId buffer, std::size_t offset, const void* data, std::size_t bytes) override;
    void* mapBuffer(BufferId buffer) override;
    void unmapBuffer(BufferId buffer) override;
    void deleteBuffer(BufferId buffer) override;
    bool supportsVertexArrays() const override { return false; }

    void setProgram(Program program) override { m_state.program = program; }
    Program getProgram() const override { return m_state.program; }
    void setAlphaThreshold(float threshold) override { m_state.alphaThreshold = threshold; }
    float getAlphaThreshold() const override { return m_state.alphaThreshold; }
    void setTexture(TextureId texture) override { m_state.texture = texture; }
    TextureId getTexture() const override { return m_state.texture; }
    void setBlendFunc(const BlendFunc& blend) override { m_state.blend = blend; }
    BlendFunc getBlendFunc() const override { return m_state.blend; }
    void setBlendEquation(BlendEquation equation) override { m_state.blendEquation = equation; }
    BlendEquation getBlendEquation() const override { return m_state.blendEquation; }
    void setDepthTest(bool enabled) override { m_state.depthTest = enabled; }
    bool isDepthTest() const override { return m_state.depthTest; }
    void setDepthWrite(bool enabled) override { m_state.depthWrite = enabled; }
    bool isDepthWrite() const override { return m_state.depthWrite; }
    void setScissor(bool enabled, const Rect& box) override;
    bool isScissorEnabled() const override { return m_state.scissorEnabled; }
    Rect getScissorBox() const override { return m_state.scissorBox; }
    void setLineWidth(float width) override { m_state.lineWidth = width; }
    float getLineWidth() const override { return m_state.lineWidth; }
    void setRenderTarget(TextureId target) override { m_state.renderTarget = target; }
    TextureId getRenderTarget() const override { return m_state.renderTarget; }
    void setProjection(const Mat4& projection) override { m_state.projection = projection; }
    const Mat4& getProjection() const override { return m_state.projection; }
    void clear(const Color4F& color, float depth) override;

    void loseContext() override;

    void drawArrays(Primitive primitive, const Vertex* vertices, std::size_t vertexCount,
                    const Mat4& transform) override;
    void drawIndexed(Primitive primitive, const Vertex* vertices, std::size_t vertexCount,
                     const std::uint16_t* indices, std::size_t indexCount, const Mat4& transform) override;
    void drawBuffer(Primitive primitive, BufferId vertices, const VertexLayout& layout, std::size_t first,
                    std::size_t count, const Mat4& transform) override;
    void drawBufferIndexed(Primitive primitive, BufferId vertices, const VertexLayout& layout,
                           BufferId indices, std::size_t firstIndex, std::size_t count,
                           const Mat4& transform) override;

    // The draws of the frame being drawn, or of the last one once it ended.
    const std::vector<RecordedDraw>& draws() const { return m_draws; }
    // The clears of that frame, like the draws.
    const std::vector<RecordedClear>& clears() const { return m_clears; }
    std::size_t framesDrawn() const { return m_framesDrawn; }
    // Null for a texture the device does not hold.
    const RecordedTexture* findTexture(TextureId texture) const;
    std::size_t getTextureCount() const { return m_textures.size(); }
    std::size_t getBufferCount() const { return m_buffers.size(); }
    std::size_t contextsLost() const { return m_contextsLost; }
    int getScreenWidth() const { return m_screenWidth; }
    int getScreenHeight() const { return m_screenHeight; }

protected:
    // Each recorded draw and clear, as it happens.
    virtual void onDraw(const RecordedDraw& draw);
    virtual void onClear(const RecordedClear& clear);

private:
    struct Buffer {
        BufferKind kind = BufferKind::Vertex;
        BufferUsage usage = BufferUsage::Static;
        std::vector<std::uint8_t> bytes;
        bool mapped = false;
    };

    Buffer& findBuffer(BufferId buffer, const char* operation);
    const Buffer& drawableBuffer(BufferId buffer, BufferKind kind) const;
    // A draw holding spare storage for its vertices and indices.
    RecordedDraw newDraw(Primitive primitive, const Mat4& transform);
    void record(RecordedDraw draw);

    DrawState m_state;
    std::map<TextureId, RecordedTexture> m_textures;
    std::map<BufferId, Buffer> m_buffers;
    BufferId m_lastBuffer = 0;
    std::vector<RecordedDraw> m_draws;
    std::vector<RecordedClear> m_clears;
    std::vector<std::vector<Vertex>> m_spareVertices;
    std::vector<std::vector<std::uint16_t>> m_spareIndices;
    std::size_t m_framesDrawn = 0;
    std::size_t m_contextsLost = 0;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    bool m_inFrame = false;
};

} // namespace engine::gfx
