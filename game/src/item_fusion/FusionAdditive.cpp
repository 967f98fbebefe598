/*
 * Switches the sprites behind an image or a nine-slice image to additive blending, choosing by the
 * component's run-time type.
 */
#include "item_fusion/FusionAdditive.h"

#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "sprite/Sprite.h"

#include "engine/gfx/BlendFunc.h"

namespace jqv::fusion {
namespace {

void setAdditive(Sprite* pSprite)
{
    if (pSprite) {
        pSprite->setBlendFunc(
            engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One});
    }
}

} // namespace

void makeAdditive(gui::Component& component)
{
    if (auto* pImage = dynamic_cast<gui::Image*>(&component)) {
        setAdditive(pImage->getSprite());
    } else if (auto* pSliced = dynamic_cast<gui::Image9Slice*>(&component)) {
        // Each slot is visited up to kMaxSlices; setAdditive passes over a null sprite, so
        // unfilled slots need no test here.
        for (int slot = 0; slot < gui::Image9Slice::kMaxSlices; ++slot) {
            setAdditive(pSliced->getSlice(slot));
        }
    }
}

} // namespace jqv::fusion
