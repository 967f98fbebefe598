/*
 * Plays one effect over the item's icon and ends when the effect does. Creation preloads the
 * effect that actionStart later plays, and effectPath lets a subclass swap it while keeping the
 * same flow.
 */
#include "item_fusion/extend/FusionExtendIconOptionAttach.h"

namespace jqv {

FusionExtendIconOptionAttach* FusionExtendIconOptionAttach::create(gui::Component* pParent,
                                                                   std::function<void()> endCallback,
                                                                   const EquipmentIconInfo& info)
{
    auto* pIcon = new FusionExtendIconOptionAttach();
    return engine::finishCreate(pIcon,
                                pIcon->init(pParent, std::move(endCallback), info) && pIcon->initEffect());
}

bool FusionExtendIconOptionAttach::initEffect()
{
    FlashPlayer::preloadResource(effectPath());
    // Relies on the parent stored by init, which create runs first.
    addToParent();
    return true;
}

void FusionExtendIconOptionAttach::actionStart()
{
    // The cast fits the handler to the player's callback type; the base passes this same icon as
    // the target.
    playEffect(effectPath(), static_cast<FlashPlayer::RepeatFunction>(
                                 &FusionExtendIconOptionAttach::onOptionAttachEffextEnd));
}

void FusionExtendIconOptionAttach::onOptionAttachEffextEnd(engine::Ref* /*pPlayer*/)
{
    pauseEffect();
    actionEnd();
}

void FusionExtendIconOptionAttach::actionSkip()
{
    // Stopping also covers an effect that is still loading, which would otherwise start after the
    // end was reported.
    stopEffect();
    actionEnd();
}

} // namespace jqv
