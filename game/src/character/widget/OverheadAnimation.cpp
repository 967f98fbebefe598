/*
 * Turns a loaded resource into a centred animation component, or null if it yields none.
 */
#include "character/widget/OverheadAnimation.h"

#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/Anchor.h"
#include "gui/FlashAnimation.h"
#include "resource/ResourceCast.h"

namespace jqv {

gui::FlashAnimation* makeOverheadAnimation(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    // Creation is tried only when the cast gives a Flash resource; both failures end in the same
    // null return.
    gui::FlashAnimation* pAnimation = pFlash ? gui::FlashAnimation::create(pFlash) : nullptr;
    if (!pAnimation) {
        return nullptr;
    }
    pAnimation->getPlayer()->setRepeatCallback(nullptr, nullptr);
    pAnimation->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pAnimation->setAnchor(gui::Anchor::kCenter);
    return pAnimation;
}

} // namespace jqv
