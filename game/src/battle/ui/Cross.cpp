/*
 * Creates a cross image from a sprite through the inherited initWithSprite.
 */
#include "battle/ui/Cross.h"

namespace jqv {

Cross* Cross::create(Sprite* pSprite)
{
    auto* pCross = new Cross();
    return engine::finishCreate(pCross, pCross->initWithSprite(pSprite));
}

} // namespace jqv
