/*
 * Shows a spinning centre and a recast circle and animates them from the recast rate. init builds
 * both and hides the effect; decorate picks which tag is visible, and stateActivated eases the
 * visible circle while the rate is below 1 and calls flareLockOnEffect when it reaches 1.
 * m_charging links these steps, so that the flare comes once per recharge. onEnter starts the
 * circle's slow turn, but only if decorate has already made a circle visible.
 */
#include "battle/BoutLockonEffect.h"

#include "battle/LockonCenter.h"
#include "gui/Component.h"
#include "gui/Image.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr float kTurnSeconds = 20.0f;
constexpr float kChargingScale = 2.45f;
constexpr float kOpacityEase = 0.5f;
constexpr float kScaleEase = 0.1f;
constexpr float kMaxTilt = 45.0f;
constexpr float kFadeFactor = 0.75f;

} // namespace

BoutLockonEffect* BoutLockonEffect::create()
{
    auto* pEffect = new BoutLockonEffect();
    return engine::finishCreate(pEffect, pEffect->init());
}

bool BoutLockonEffect::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    m_pCenters = gui::Component::create();
    LockonCenter* pCenter = LockonCenter::create(kCenterPath, true);
    m_pCircles = gui::Component::create();
    gui::Image* pCircle = gui::Image::create(kCirclePath);
    if (!m_pCenters || !pCenter || !m_pCircles || !pCircle) {
        return false;
    }
    m_pCenters->setScale(kCenterScale);
    m_pCenters->addChild(pCenter, 2, 0);
    addChild(m_pCenters.get(), kCenterZOrder);
    pCircle->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pCircle->setScale(kCircleScale);
    pCircle->setOpacity(std::uint8_t{0});
    pCircle->setVisible(false);
    m_pCircles->addChild(pCircle, 0, 0);
    addChild(m_pCircles.get());
    setVisible(false);
    // Y is squashed to 0.4 of X, which flattens the ring; a later uniform setScale would undo it.
    setScaleY(kFlatness * getScaleX());
    changeState(&BoutLockonEffect::stateActivated);
    return true;
}

void BoutLockonEffect::decorate(int status)
{
    for (int tag = 0; tag < kTagCount; ++tag) {
        if (auto* pCenter = dynamic_cast<LockonCenter*>(m_pCenters->getChildByTag(tag))) {
            pCenter->trigger(tag == status);
        }
        if (engine::Node* pCircle = m_pCircles->getChildByTag(tag)) {
            pCircle->setVisible(tag == status);
        }
    }
}

void BoutLockonEffect::stopAllActions()
{
    // Actions run on the containers and their children as well, so stopping only this node would
    // leave the ring moving.
    for (engine::Node* pContainer :
         {static_cast<engine::Node*>(m_pCenters.get()), static_cast<engine::Node*>(m_pCircles.get())}) {
        for (engine::Node* pChild : pContainer->getChildren()) {
            pChild->stopAllActions();
        }
        pContainer->stopAllActions();
    }
    engine::Node::stopAllActions();
}

void BoutLockonEffect::onEnter()
{
    BoutObject<BoutLockonEffect>::onEnter();
    scheduleUpdate();
    startCircleTurn();
}

void BoutLockonEffect::onExit()
{
    unscheduleUpdate();
    BoutObject<BoutLockonEffect>::onExit();
}

void BoutLockonEffect::startCircleTurn()
{
    gui::Image* pCircle = visibleCircle();
    if (!pCircle) {
        return;
    }
    // The action holds a reference to the effect, so the callback can still use it when the 20
    // seconds of the turn are over.
    const engine::RefPtr<BoutLockonEffect> pKeep(this);
    pCircle->runAction(engine::Sequence::create(
        {engine::RotateBy::create(kTurnSeconds, 360.0f), engine::Call::create([pKeep] {
             // Looked up again, because decorate may have shown another circle during the turn.
             if (gui::Image* pNow = pKeep->visibleCircle()) {
                 pNow->stopAllActions();
             }
             pKeep->startCircleTurn();
         })}));
}

gui::Image* BoutLockonEffect::visibleCircle() const
{
    gui::Image* pVisible = nullptr;
    for (engine::Node* pChild : m_pCircles->getChildren()) {
        auto* pCircle = dynamic_cast<gui::Image*>(pChild);
        if (!pCircle) {
            continue;
        }
        if (pCircle->isVisible()) {
            pVisible = pCircle;
        } else {
            // Putting hidden circles back to rest here means that one shown again starts at scale
            // 3 and fades in from 0.
            pCircle->setScale(kCircleScale);
            pCircle->setOpacity(std::uint8_t{0});
        }
    }
    return pVisible;
}

float BoutLockonEffect::stateActivated(float time)
{
    gui::Image* pCircle = visibleCircle();
    if (!pCircle) {
        return time;
    }
    const float rate = m_recastRate;
    if (rate >= 0.0f && rate < 1.0f) {
        m_charging = true;
        const float opacity = pCircle->getOpacity();
        // Each step goes half of the way to rate times 255: at rate 0.5 the target is 127.5, so 0
        // becomes 63 and then 95.
        pCircle->setOpacity(static_cast<std::uint8_t>(
            std::clamp(opacity + (rate * 255.0f - opacity) * kOpacityEase, 0.0f, 255.0f)));
        const float scale = pCircle->getScale();
        // The target shrinks from 2.45 towards 1.45 as the rate rises, and each step covers a
        // tenth of the distance: at rate 0.5, 3.0 becomes 2.895.
        pCircle->setScale(scale + (kChargingScale - rate - scale) * kScaleEase);
        // Squaring makes the circle unwind fast at first and slowly at the end: -2025 degrees at
        // rate 0, -506.25 at 0.5 and close to 0 near 1.
        const float tilt = (1.0f - rate) * kMaxTilt;
        pCircle->setRotation(-(tilt * tilt));
    } else if (rate >= 1.0f && m_charging) {
        flareLockOnEffect(*pCircle);
        m_charging = false;
    } else {
        // A negative rate also ends here and leaves m_charging as it is. The cast rounds down, so
        // the fade does reach 0: 255, 191, 143 and on.
        pCircle->setOpacity(
            static_cast<std::uint8_t>(static_cast<float>(pCircle->getOpacity()) * kFadeFactor));
    }
    return time;
}

void BoutLockonEffect::flareLockOnEffect(gui::Image& circle)
{
    // An earlier flare or the endless turn would otherwise run on and add to this one.
    m_pCenters->stopAllActions();
    gui::Component* pCenters = m_pCenters.get();
    m_pCenters->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::ScaleTo::create(0.3f, 2.25f), engine::RotateBy::create(0.3f, 720.0f)}),
         engine::ScaleTo::create(0.1f, 2.35f), engine::ScaleTo::create(0.1f, 1.65f),
         engine::ScaleTo::create(0.2f, kCenterScale),
         engine::Ease::create(engine::EaseKind::Out, engine::RotateBy::create(3.5f, 360.0f), 0.5f),
         engine::Call::create([pCenters] {
             // An endless action cannot be a step of a sequence, so it is started from the
             // callback, 4.2 seconds after the flare began.
             pCenters->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.5f, 360.0f)));
         })}));
    circle.stopAllActions();
    circle.runAction(
        engine::Spawn::create({engine::ScaleTo::create(0.2f, 3.5f), engine::RotateBy::create(0.2f, 90.0f)}));
}

} // namespace jqv
