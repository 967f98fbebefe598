#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/pictures/Texture.h"

namespace engine {

// A rectangle of a texture (in its reported pixels), maybe stored turned by 90 degrees, with the
// trim offset and the untrimmed size of the picture it was cut from. The texture can be set later.
class SpriteFrame : public Ref {
public:
    // The whole rectangle, no offset, untrimmed size = rectangle size.
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    static SpriteFrame* createWithoutTexture(const Rect& rect, bool rotated, const Vec2& offset,
                                             const Size& originalSize);

    void setTexture(Texture* texture) { m_pTexture = texture; }
    Texture* getTexture() const { return m_pTexture.get(); }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    SpriteFrame(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                const Size& originalSize)
        : m_pTexture(texture), m_rect(rect), m_rotated(rotated), m_offset(offset),
          m_originalSize(originalSize)
    {
    }

    RefPtr<Texture> m_pTexture;
    Rect m_rect;
    bool m_rotated;
    Vec2 m_offset;
    Size m_originalSize;
};

} // namespace engine
