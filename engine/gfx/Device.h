#pragma once

#include "engine/gfx/BlendFunc.h"
#include "engine/gfx/Vertex.h"
#include "engine/math/Color4F.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"

#include <cstddef>
#include <cstdint>

namespace engine::gfx {

enum class Program {
    // Textured, tinted by the vertex colour, transformed by the draw's matrix.
    TextureColor,
    // Vertex colour only.
    Color,
};

enum class Primitive { Triangles, TriangleStrip, Lines, LineLoop };

// Texture 0 means no texture.
using TextureId = std::uint32_t;

// The small GL-like interface that render commands draw through. State set stays in force for
// the following draws of the frame.
class Device {
public:
    virtual ~Device();

    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;

    virtual void setProgram(Program program) = 0;
    virtual void setTexture(TextureId texture) = 0;
    virtual void setBlendFunc(const BlendFunc& blend) = 0;
    virtual void setDepthTest(bool enabled) = 0;
    virtual bool isDepthTest() const = 0;
    // The box is in points, origin bottom-left.
    virtual void setScissor(bool enabled, const Rect& box) = 0;
    virtual bool isScissorEnabled() const = 0;
    virtual Rect getScissorBox() const = 0;
    // Where the following draws and clears go: a texture, or 0 for the screen.
    virtual void setRenderTarget(TextureId target) = 0;
    virtual TextureId getRenderTarget() const = 0;
    // Maps drawn coordinates to the points of the current target; the identity draws world
    // points onto the screen as they are.
    virtual void setProjection(const Mat4& projection) = 0;
    virtual void clear(const Color4F& color, float depth) = 0;

    virtual void drawArrays(Primitive primitive, const Vertex* vertices, std::size_t vertexCount,
                            const Mat4& transform) = 0;
    // Every index must name one of the `vertexCount` vertices.
    virtual void drawIndexed(Primitive primitive, const Vertex* vertices, std::size_t vertexCount,
                             const std::uint16_t* indices, std::size_t indexCount, const Mat4& transform) = 0;
};

} // namespace engine::gfx
