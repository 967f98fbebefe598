#pragma once

#include "engine/gfx/BlendFunc.h"
#include "engine/gfx/Vertex.h"
#include "engine/gfx/VertexLayout.h"
#include "engine/math/Color4F.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/pictures/PixelFormat.h"

#include <cstddef>
#include <cstdint>

namespace engine::gfx {

// The built-in programs. Every program but `TextureColorNoMvp` maps a vertex by the projection x the
// draw's transform; the vertex colour is 4 normalised bytes.
enum class Program {
    // The texture sample x the vertex colour.
    TextureColor,
    // The same for vertices already in world space: the draw's transform is not applied.
    TextureColorNoMvp,
    // The vertex colour.
    Color,
    // The vertex colour premultiplied by its alpha, only where the texture coordinates, read as a
    // distance, are at most 1 long.
    PrimitiveDistance,
    // The texture sample alone; fragments whose alpha is at most the alpha threshold are discarded.
    TextureAlphaDiscard,
    // The luminance (0.299 r + 0.587 g + 0.114 b) of the sample x the vertex colour, its alpha kept.
    TextureGrey,
};

enum class Primitive { Triangles, TriangleStrip, Lines, LineLoop };

enum class TextureFilter { Linear, Nearest };

enum class BufferKind { Vertex, Index };
enum class BufferUsage { Static, Dynamic, Stream };

// The engine names its textures itself (see Texture); 0 means no texture.
using TextureId = std::uint32_t;
// Made by the device; 0 means no buffer.
using BufferId = std::uint32_t;

// Pixels handed to the device: rows from the first stored row, tightly packed.
struct TextureImage {
    PixelFormat format = PixelFormat::RGBA8888;
    int width = 0;
    int height = 0;
    const std::uint8_t* pixels = nullptr;
};

// The small GL-like interface that render commands draw through; state set stays in force for the
// following draws until changed. Coordinates: the projection maps drawn positions to the points of
// the current target, one point a pixel, origin bottom-left; a point's depth is 0.5 - z / 2048, so z
// from 1024 (nearest) to -1024 (farthest) is drawn, and the depth test passes a fragment whose depth
// is at most the stored one. Depth is written only while the depth test is on and writes are on.
// Blending is always on; (one, zero) replaces. A texture the device does not hold samples as opaque
// black. A lost context drops every texture and buffer and puts the state back to its defaults.
// Misuse (an index past its vertices, an unknown buffer, a write past a buffer's end) throws.
class Device {
public:
    virtual ~Device();

    // The size of the screen target (target 0) in pixels.
    virtual void setScreenSize(int width, int height) = 0;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;

    // Textures. Uploading a name again replaces its pixels; new textures filter linearly.
    virtual void uploadTexture(TextureId texture, const TextureImage& image) = 0;
    virtual void setTextureFilter(TextureId texture, TextureFilter filter) = 0;
    virtual void deleteTexture(TextureId texture) = 0;
    virtual bool hasTexture(TextureId texture) const = 0;

    // Buffers. `bufferData` gives a buffer new storage of `bytes` (zeroed when `data` is null);
    // `mapBuffer` gives write access to all of it until `unmapBuffer`.
    virtual BufferId createBuffer(BufferKind kind) = 0;
    virtual void bufferData(BufferId buffer, const void* data, std::size_t bytes, BufferUsage usage) = 0;
    virtual void bufferSubData(BufferId buffer, std::size_t offset, const void* data, std::size_t bytes) = 0;
    virtual void* mapBuffer(BufferId buffer) = 0;
    virtual void unmapBuffer(BufferId buffer) = 0;
    virtual void deleteBuffer(BufferId buffer) = 0;
    // Vertex array objects; callers take the plain-buffer path without them.
    virtual bool supportsVertexArrays() const = 0;

    // State.
    virtual void setProgram(Program program) = 0;
    virtual Program getProgram() const = 0;
    // Read by `TextureAlphaDiscard`; 0.2 by default.
    virtual void setAlphaThreshold(float threshold) = 0;
    virtual float getAlphaThreshold() const = 0;
    virtual void setTexture(TextureId texture) = 0;
    virtual TextureId getTexture() const = 0;
    virtual void setBlendFunc(const BlendFunc& blend) = 0;
    virtual BlendFunc getBlendFunc() const = 0;
    virtual void setBlendEquation(BlendEquation equation) = 0;
    virtual BlendEquation getBlendEquation() const = 0;
    virtual void setDepthTest(bool enabled) = 0;
    virtual bool isDepthTest() const = 0;
    virtual void setDepthWrite(bool enabled) = 0;
    virtual bool isDepthWrite() const = 0;
    // The box is in points of the current target, origin bottom-left; it clips draws and clears.
    virtual void setScissor(bool enabled, const Rect& box) = 0;
    virtual bool isScissorEnabled() const = 0;
    virtual Rect getScissorBox() const = 0;
    // In pixels, for lines; 1 by default.
    virtual void setLineWidth(float width) = 0;
    virtual float getLineWidth() const = 0;
    // Where the following draws and clears go: a texture, or 0 for the screen.
    virtual void setRenderTarget(TextureId target) = 0;
    virtual TextureId getRenderTarget() const = 0;
    virtual void setProjection(const Mat4& projection) = 0;
    virtual const Mat4& getProjection() const = 0;
    virtual void clear(const Color4F& color, float depth) = 0;

    virtual void loseContext() = 0;

    // Draws of vertices in memory, in the 24-byte layout.
    virtual void drawArrays(Primitive primitive, const Vertex* vertices, std::size_t vertexCount,
                            const Mat4& transform) = 0;
    // Every index must name one of the `vertexCount` vertices.
    virtual void drawIndexed(Primitive primitive, const Vertex* vertices, std::size_t vertexCount,
                             const std::uint16_t* indices, std::size_t indexCount, const Mat4& transform) = 0;
    // Draws of `count` vertices from `first` of a vertex buffer read by the layout.
    virtual void drawBuffer(Primitive primitive, BufferId vertices, const VertexLayout& layout,
                            std::size_t first, std::size_t count, const Mat4& transform) = 0;
    // Draws of `count` 16-bit indices from index `firstIndex` of an index buffer.
    virtual void drawBufferIndexed(Primitive primitive, BufferId vertices, const VertexLayout& layout,
                                   BufferId indices, std::size_t firstIndex, std::size_t count,
                                   const Mat4& transform) = 0;
};

} // namespace engine::gfx
