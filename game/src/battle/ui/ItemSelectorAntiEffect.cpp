/*
 * Plays a mark and a dark shade side by side as children and takes itself off once both are gone.
 * init adds the children, onEnter starts the shade's fade and the frame updates, and update
 * watches for the child list to run empty.
 */
#include "battle/ui/ItemSelectorAntiEffect.h"

#include "battle/DamageEffectBase.h"
#include "battle/DamageEffectFactory.h"
#include "gui/SolidColorRectangle.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"

namespace jqv {

namespace {

constexpr std::uint8_t kShadeOpacity = 225;
constexpr float kShadeIn = 0.05f;
constexpr float kShadeOut = 0.5f;

} // namespace

ItemSelectorAntiEffect* ItemSelectorAntiEffect::create(int kind, int value, const engine::Size& size)
{
    auto* pEffect = new ItemSelectorAntiEffect();
    return engine::finishCreate(pEffect, pEffect->init(kind, value, size));
}

bool ItemSelectorAntiEffect::init(int kind, int value, const engine::Size& size)
{
    if (!gui::Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setContentSize(size);
    DamageEffectBase* pMark = DamageEffectFactory::createDamageEffectForIcon(kind, value);
    // Without a mark there is nothing to show, so creation fails; a missing shade below is
    // tolerated.
    if (!pMark) {
        return false;
    }
    addChild(pMark, kEffectZOrder, kEffectTag);
    if (gui::SolidColorRectangle* pShade = gui::SolidColorRectangle::create(0, 0, 0, 0, size)) {
        pShade->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pShade->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(pShade, kShadeZOrder, kShadeTag);
    }
    return true;
}

void ItemSelectorAntiEffect::onEnter()
{
    gui::Component::onEnter();
    if (engine::Node* pShade = getChildByTag(kShadeTag)) {
        pShade->stopAllActions();
        // The last step holds its own reference, so the shade stays alive while it is being
        // removed from its parent.
        const engine::RefPtr<engine::Node> pKeep(pShade);
        // Darkens in 0.05 seconds and clears in 0.5, so the shade is gone after about 0.55.
        pShade->runAction(
            engine::Sequence::create({engine::FadeTo::create(kShadeIn, kShadeOpacity),
                                      engine::FadeTo::create(kShadeOut, std::uint8_t{0}),
                                      engine::Call::create([pKeep] { pKeep->removeFromParent(true); })}));
    }
    scheduleUpdate();
}

void ItemSelectorAntiEffect::onExit()
{
    unscheduleUpdate();
    gui::Component::onExit();
}

// The mark and the shade each remove themselves when done.
void ItemSelectorAntiEffect::update(float)
{
    if (getChildren().empty()) {
        // Removal may drop the parent's reference to this node, so one is held until the call has
        // returned.
        const engine::RefPtr<ItemSelectorAntiEffect> pKeep(this);
        removeFromParent(true);
    }
}

} // namespace jqv
