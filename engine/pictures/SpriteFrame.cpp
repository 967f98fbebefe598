#include "engine/pictures/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect)
{
    return create(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    return finishCreate(new SpriteFrame(texture, rect, rotated, offset, originalSize), true);
}

SpriteFrame* SpriteFrame::createWithoutTexture(const Rect& rect, bool rotated, const Vec2& offset,
                                               const Size& originalSize)
{
    return create(nullptr, rect, rotated, offset, originalSize);
}

} // namespace engine
