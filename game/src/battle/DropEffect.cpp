/*
 * Drives an item drop on the battle field, from loading its animation to its rest or removal.
 * init() places the drop and requests the animation while a waiting state idles; the load callback
 * then attaches the player and picks one of two paths. A normal drop is simulated step by step in
 * stateAnimateNormal(), with a launch, gravity, bounces, squash and a shadow. A coin gets a random
 * offset and rises slowly while timed actions play its animation and name. Callbacks hold a
 * counted reference to the drop, and onExit() releases the player, the shadow and the state
 * together.
 */
#include "battle/DropEffect.h"

#include "base/time/FrameStep.h"
#include "battle/BattleRandom.h"
#include "battle/BattleSystem.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "battle/DropEffectShadow.h"
#include "battle/port/ItemDisplayPort.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "flash/resource/FlashResourceDocument.h"
#include "flash/resource/FlashResourceFrame.h"
#include "flash/resource/FlashResourceLayer.h"
#include "flash/resource/FlashResourceMovieClip.h"
#include "gui/LabelEdge.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <algorithm>
#include <cmath>

namespace jqv {

namespace {

constexpr const char* kLoopFrameLabel = "[loopFrame]";
constexpr float kNameFontSize = 15.0f;
constexpr float kCoinNameHeight = 125.0f;
constexpr float kNameHeight = 75.0f;
constexpr float kNameFade = 0.15f;
constexpr float kNameRise = 10.0f;
constexpr float kPlayerLift = 30.0f;
constexpr float kLaunchStart = 0.03f;
constexpr float kBounceDamping = 0.5f;
constexpr float kSquashFactor = 0.0072f;
constexpr float kFadeInRate = 4.0f;
constexpr float kSquashSpring = 3.0f;
constexpr float kSquashFriction = 0.8f;
constexpr float kSquashWiden = 5.0f;
constexpr float kDropScale = 1.5f;
constexpr float kShadowDrop = 22.0f;
constexpr float kShadowScale = 0.45f;
constexpr float kShadowOpacity = 0.4f;
constexpr float kShadowFadeHeight = 100.0f;
constexpr float kShadowFloor = 0.2f;
constexpr float kRestingNameHold = 2.0f;
constexpr float kRestingTimer = 1.0f;
constexpr float kCoinNameDelay = 0.5f;
constexpr float kCoinNameHold = 3.5f;
constexpr float kCoinSpreadX = 100.0f;
constexpr float kCoinSpreadY = 50.0f;
constexpr int kBounces = 2;

// stateAnimateNormal() moves through these in ascending order. The rest phase has no case of its
// own there: the default branch leaves the position alone while squash and shadow go on.
enum Phase : int { kPhaseStart = 0, kPhaseDelay = 1, kPhaseLaunch = 2, kPhaseFlight = 3, kPhaseRest = 4 };

BoutSystem* bout()
{
    return BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
}

// Null when there is no battle system, no active bout or no field, so callers check the result
// before adding objects.
BoutField* field()
{
    BoutSystem* pBout = bout();
    return pBout ? pBout->getField() : nullptr;
}

} // namespace

DropEffect* DropEffect::create(const Info& info, float x, float y, float delay)
{
    auto* pDrop = new DropEffect();
    return engine::finishCreate(pDrop, pDrop->init(info, x, y, delay));
}

void DropEffect::prepare(const Info& info)
{
    ResourceManager::preload<FlashResource>(animationPath(info));
}

bool DropEffect::isSixthSenseCoin(const Info& info)
{
    // The decision rests on the value derived from the item id, so different ids that map to the
    // same upper part all count as coins.
    return ItemDisplayPort::genLotItemResourcePathIDUpper(static_cast<std::uint32_t>(info.itemId)) ==
           ItemDisplayPort::kSixthSenseCoinUpper;
}

std::string DropEffect::animationPath(const Info& info)
{
    return FeaturePorts::get<ItemDisplayPort>().createLotItemResourcePathDrop(
        0, static_cast<std::uint32_t>(info.itemId));
}

DropEffect::~DropEffect()
{
    // The repeat callback targets this object, so it is detached before the object goes, in case
    // the player is still referenced elsewhere.
    if (m_pPlayer) {
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

bool DropEffect::init(const Info& info, float x, float y, float delay)
{
    if (!BoutObject<DropEffect>::init()) {
        return false;
    }
    const bool coin = isSixthSenseCoin(info);
    // An empty name is allowed and leaves m_pName null, which later code checks; a label that
    // fails to build fails the whole drop.
    if (!info.name.empty() && !initName(info.name, coin)) {
        return false;
    }
    // The waiting state is set before the load is requested, so it cannot overwrite a state chosen
    // by the load callback.
    changeState(&DropEffect::stateLoadWait);
    // The callback owns a reference, so the drop outlives the pending load even if it leaves the
    // field in the meantime.
    const engine::RefPtr<DropEffect> pKeep(this);
    const bool loading = ResourceManager::load<FlashResource>(
        animationPath(info), [pKeep, coin](const std::shared_ptr<Resource>& pResource) {
            pKeep->onLoadAnimation(pResource, coin);
        });
    setPosition(x, y);
    m_groundPosition = getPosition();
    if (BoutField* pField = field()) {
        pField->addObject(coin ? kCoinDisplayPriority : kDisplayPriority, this);
    }
    if (!coin) {
        initShadow();
    }
    // Stored before the direct call below and before a later load answer, because both animation
    // paths read it.
    m_delay = delay;
    // A file that cannot be loaded is never answered: the drop goes at once instead of waiting.
    if (!loading) {
        onLoadAnimation(nullptr, coin);
    }
    return true;
}

bool DropEffect::initName(const std::string& name, bool coin)
{
    m_pName = gui::LabelEdge::create(name, "Arial", kNameFontSize, engine::Color3B{255, 255, 255},
                                     engine::Color3B{40, 30, 5});
    if (!m_pName) {
        return false;
    }
    m_pName->setPosition(0.0f, coin ? kCoinNameHeight : kNameHeight);
    // The name stays transparent until playNameFade() fades it in.
    m_pName->setOpacity(std::uint8_t{0});
    addChild(m_pName.get(), kNameZOrder);
    return true;
}

void DropEffect::initShadow()
{
    m_pShadow = DropEffectShadow::create();
    BoutField* pField = field();
    if (m_pShadow && pField) {
        // The shadow is added to the field as an object of its own, not as a child of the drop. It
        // therefore does not inherit the drop's movement or scale, and has to be positioned and
        // removed separately.
        pField->addObject(DropEffectShadow::kDisplayPriority, m_pShadow.get());
    }
}

void DropEffect::onEnter()
{
    BoutObject<DropEffect>::onEnter();
    scheduleUpdate();
}

void DropEffect::onExit()
{
    if (m_pPlayer) {
        // The callback is detached before the player is removed, so no repeat can reach the drop
        // during teardown.
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
        m_pPlayer->removeFromParent(true);
        m_pPlayer = nullptr;
    }
    if (m_pShadow) {
        m_pShadow->removeFromParent(true);
        m_pShadow = nullptr;
    }
    // The animation states use m_pPlayer without a check, so the state must be cleared once the
    // player is gone.
    state().clear();
    unscheduleUpdate();
    BoutObject<DropEffect>::onExit();
}

void DropEffect::setOpacity(std::uint8_t opacity)
{
    // The player and the name get the value explicitly, so a fade run on the drop takes both
    // along.
    BoutObject<DropEffect>::setOpacity(opacity);
    if (m_pPlayer) {
        m_pPlayer->setOpacity(opacity);
    }
    if (m_pName) {
        m_pName->setOpacity(opacity);
    }
}

void DropEffect::onLoadAnimation(const std::shared_ptr<Resource>& pResource, bool coin)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    // A load may be answered after the drop has left its parent; then no player is built and the
    // drop takes the same way out as after a failed load.
    FlashPlayer* pPlayer = getParent() && pFlash ? FlashPlayer::create(pFlash) : nullptr;
    if (!pPlayer) {
        removeNow();
        return;
    }
    m_pPlayer = pPlayer;
    addChild(pPlayer);
    if (coin) {
        startSixthSenseCoin();
    } else {
        startNormal();
    }
}

void DropEffect::removeNow()
{
    // Removal may release the last outside reference, so this one keeps the object alive until the
    // call returns.
    const engine::RefPtr<DropEffect> pKeep(this);
    removeFromParent(true);
}

void DropEffect::startNormal()
{
    m_pPlayer->setRepeatCallback(this, static_cast<FlashPlayer::RepeatFunction>(&DropEffect::onRepeatNormal));
    changeState(&DropEffect::stateAnimateNormal);
}

void DropEffect::onRepeatNormal(engine::Ref*)
{
    // Restarts one second into the animation, so the opening part before kRestartTime plays once
    // and just the remainder repeats.
    m_pPlayer->stop();
    m_pPlayer->play(kRestartTime);
}

void DropEffect::onRepeatCoin(engine::Ref*)
{
    m_pPlayer->stop();
    m_pPlayer->play(m_loopTime);
}

float DropEffect::findLoopTime() const
{
    for (const FlashResource::Layer& layer :
         m_pPlayer->getResource()->getDocument().getMovieClip().getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            // The first labelled frame in layer order wins. Index 30 at a time scale of 60 gives
            // 0.5 seconds; the check on the scale keeps the division from dividing by zero.
            // Without a match the loop restarts from 0.
            if (frame.getLabel() == kLoopFrameLabel && frame.getTimeScale() > 0) {
                return static_cast<float>(frame.getIndex()) / static_cast<float>(frame.getTimeScale());
            }
        }
    }
    return 0.0f;
}

void DropEffect::startSixthSenseCoin()
{
    m_loopTime = findLoopTime();
    m_pPlayer->setRepeatCallback(this, static_cast<FlashPlayer::RepeatFunction>(&DropEffect::onRepeatCoin));
    setScale(kDropScale);
    const float dx = BattleRandom::uniform(-kCoinSpreadX, kCoinSpreadX);
    const float dy = BattleRandom::uniform(-kCoinSpreadY, kCoinSpreadY);
    // The coin lands up to 100 units sideways and 50 up or down from the requested point, and that
    // new place becomes its ground position.
    setPosition(getPositionX() + dx, getPositionY() + dy);
    m_groundPosition = getPosition();
    const engine::RefPtr<DropEffect> pKeep(this);
    runAction(engine::Sequence::create({engine::Delay::create(m_delay), engine::Call::create([pKeep] {
                                            // onExit() clears m_pPlayer, and the action may still
                                            // hold the drop then, hence the check at call time.
                                            if (pKeep->m_pPlayer) {
                                                pKeep->m_pPlayer->play(0.0f);
                                            }
                                            pKeep->playNameFade(kCoinNameDelay, kCoinNameHold, true);
                                        })}));
    changeState(&DropEffect::stateAnimateSixthSenseCoin);
}

float DropEffect::stateLoadWait(float time)
{
    // Reports the whole frame as used, so nothing advances until the load callback changes the
    // state.
    return time;
}

// The flight and the squash's spring step in slices of a short frame; the state runner hands the rest
// of a long frame back in the same frame.
float DropEffect::stateAnimateNormal(float time)
{
    const float step = frameStep(time);
    // Opacity is read back from the player at each step, so the fade-in carries on from the last
    // value without a field of its own.
    float alpha = static_cast<float>(m_pPlayer->getOpacity()) / 255.0f;
    switch (m_phase) {
    case kPhaseStart:
        m_timer = m_delay;
        m_phase = kPhaseDelay;
        [[fallthrough]];
    case kPhaseDelay:
        // Alpha is forced to zero while the delay lasts. Once the timer reaches zero the case
        // falls through, so launch and first flight step happen in the same slice; a delay of 0
        // launches on the first call.
        m_timer -= step;
        alpha = 0.0f;
        if (m_timer > 0.0f) {
            break;
        }
        m_phase = kPhaseLaunch;
        [[fallthrough]];
    case kPhaseLaunch:
        launch();
        m_phase = kPhaseFlight;
        [[fallthrough]];
    case kPhaseFlight:
        fly(step, alpha);
        break;
    default:
        break;
    }
    stepSquashAndShadow(step, alpha);
    return step;
}

void DropEffect::launch()
{
    // Sideways speed is random within 140 either way, upward speed fixed. At 500 up against a
    // gravity of 1500 the peak is about 500 * 500 / 3000 = 83 units, and the first landing comes
    // after roughly 0.67 seconds.
    m_velocity = engine::Vec2(BattleRandom::uniform(-kLaunchSpread, kLaunchSpread), kLaunchSpeed);
    m_squashVelocity = engine::Vec2(0.0f, 0.0f);
    m_squashScale = engine::Vec2(1.0f, 1.0f);
    // Taken again at launch, as the bounce test and the shadow both measure height from this
    // point.
    m_groundPosition = getPosition();
    m_pPlayer->setPositionY(kPlayerLift);
    m_bouncesLeft = kBounces;
    m_pPlayer->play(kLaunchStart);
    m_timer = m_delay;
}

void DropEffect::fly(float time, float& alpha)
{
    engine::Vec2 position = getPosition() + m_velocity * time;
    m_velocity.y -= time * kGravity;
    if (position.y < m_groundPosition.y) {
        // Mirrors the overshoot above the ground: with ground at 100, a position of 96 becomes
        // 104.
        position.y = m_groundPosition.y - (position.y - m_groundPosition.y);
        m_velocity.y *= -kBounceDamping;
        m_velocity.x *= kBounceDamping;
        // Landing at about 500 leaves 250 after damping, so k is 1.8 and the height is squashed to
        // 1 / 1.8 = 0.56. The second landing leaves about 125, k is 0.9, and no squash is applied.
        const float k = std::fabs(m_velocity.y) * kSquashFactor;
        m_squashScale.y = k > 1.0f ? 1.0f / k : 1.0f;
        --m_bouncesLeft;
    }
    setPosition(position);
    // At 4 per second the drop is fully opaque after a quarter of a second of flight.
    alpha = std::min(1.0f, alpha + kFadeInRate * time);
    keepOnScreen();
    // The second ground contact ends the flight. The name then shows for a while, but the drop
    // stays, because remove is false.
    if (m_bouncesLeft <= 0) {
        m_timer = kRestingTimer;
        playNameFade(kNameFade, kRestingNameHold, false);
        m_phase = kPhaseRest;
    }
}

void DropEffect::stepSquashAndShadow(float time, float alpha)
{
    // A damped spring pulls the height back to 1. Friction and the added velocity apply once per
    // step, not per second, so changing the slice length changes how the wobble looks and how fast
    // it settles.
    m_squashVelocity.y =
        (m_squashVelocity.y - (m_squashScale.y - 1.0f) * kSquashSpring * time) * kSquashFriction;
    m_squashScale.y += m_squashVelocity.y;
    m_squashScale.x = std::min(1.0f, m_squashScale.x + kSquashWiden * time);
    setScaleX(kDropScale * m_squashScale.x);
    setScaleY(kDropScale * m_squashScale.y);
    // Set on the player directly, not through setOpacity() of the drop, which would also overwrite
    // the name's separate fade.
    m_pPlayer->setOpacity(alpha);
    if (!m_pShadow) {
        return;
    }
    // The shadow follows the drop sideways but keeps to ground level, so it does not jump along
    // with it.
    m_pShadow->setPosition(getPositionX(), m_groundPosition.y + kShadowDrop);
    m_pShadow->setScale(kShadowScale * getScaleX());
    const float height = getPositionY() - m_groundPosition.y;
    // The shadow weakens with height: factor 1 on the ground, 0.2 + 0.8 * 0.5 = 0.6 at 50 units
    // and 0.2 from 100 upwards. With the 0.4 below, an opaque drop at 50 units has a shadow of
    // 0.24.
    const float fade =
        height < kShadowFadeHeight
            ? kShadowFloor + (1.0f - kShadowFloor) * (kShadowFadeHeight - height) / kShadowFadeHeight
            : kShadowFloor;
    m_pShadow->setOpacity(alpha * fade * kShadowOpacity);
}

float DropEffect::stateAnimateSixthSenseCoin(float time)
{
    setPositionY(getPositionY() + kCoinRiseSpeed * time);
    keepOnScreen();
    return time;
}

void DropEffect::keepOnScreen()
{
    BoutSystem* pBout = bout();
    if (!pBout) {
        return;
    }
    const engine::Rect visible = pBout->getVisibleRect();
    // Limits x alone, so a visible range of 0 to 600 keeps the drop between 50 and 550. std::clamp
    // needs its lower bound not to exceed the upper, so the range must be at least 100 wide.
    setPositionX(
        std::clamp(getPositionX(), visible.getMinX() + kScreenMargin, visible.getMaxX() - kScreenMargin));
}

void DropEffect::playNameFade(float delay, float hold, bool remove)
{
    if (!m_pName) {
        return;
    }
    // Drops a fade still in progress, which would otherwise fight the new one over opacity and
    // position.
    m_pName->stopAllActions();
    m_pName->runAction(engine::Sequence::create(
        {engine::Delay::create(delay),
         engine::Spawn::create({engine::FadeIn::create(kNameFade),
                                engine::MoveBy::create(kNameFade, engine::Vec2(0.0f, kNameRise))}),
         engine::Delay::create(hold), engine::FadeOut::create(kNameFade)}));
    if (!remove) {
        return;
    }
    const engine::RefPtr<DropEffect> pKeep(this);
    // Runs on the drop and starts its fade when the name starts fading out. For the coin that is
    // 0.5 + 0.15 + 3.5 = 4.15 seconds after its start delay, with removal 0.15 later.
    runAction(engine::Sequence::create({engine::Delay::create(delay + kNameFade + hold),
                                        engine::FadeTo::create(kNameFade, std::uint8_t{0}),
                                        engine::Call::create([pKeep] { pKeep->removeNow(); })}));
}

} // namespace jqv
