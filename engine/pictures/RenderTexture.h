#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Color4F.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/pictures/Texture.h"

namespace engine {

// An off-screen picture that commands draw into. `begin` opens a group in the director's renderer:
// the commands queued until `end` run inside it, with the device's target on this texture and a
// projection that maps the texture's points (origin bottom-left) onto it, after a clear. The
// texture is stored bottom row first, so a sprite showing it flips it vertically. The texture is
// volatile: after a lost context it comes back transparent.
class RenderTexture : public Ref {
public:
    static constexpr float kMaxSide = 4096.0f;

    // Whole points; null when a side is below 1 or above `kMaxSide`.
    static RenderTexture* create(const Size& size);

    // `globalZOrder` places the group among the frame's other commands.
    void begin(const Color4F& clearColor, float clearDepth, float globalZOrder = 0.0f);
    // Nothing when not begun.
    void end();
    bool isDrawing() const { return m_drawing; }

    Texture* getTexture() const { return m_pTexture.get(); }
    // The whole texture, in points.
    Rect getRect() const;

private:
    RenderTexture() = default;
    bool initWithSize(const Size& size);
    void onBegin(gfx::Device& device, const Color4F& clearColor, float clearDepth);
    void onEnd(gfx::Device& device);

    RefPtr<Texture> m_pTexture;
    bool m_drawing = false;
    gfx::TextureId m_previousTarget = 0;
};

} // namespace engine
