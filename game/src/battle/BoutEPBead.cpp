/*
 * Carries one EP point through a chain of states, from the bout field to the HUD's EP bar. Two
 * load callbacks fill m_pPlayer and m_pTail, and stateInit waits for both before the drop begins.
 * The timed stages end in Call actions that switch the state, each holding a reference so that the
 * bead outlives its own animation. The point is handed over through
 * BoutEPManager::deliverToExecutor, on reaching the bar or in giveUp() when a picture fails.
 */
#include "battle/BoutEPBead.h"

#include "battle/BattleRandom.h"

#include "battle/BattleSystem.h"
#include "battle/BoutEPManager.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "hud/DefaultFrontHUD.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/gfx/BlendFunc.h"

namespace jqv {

namespace {

constexpr const char* kLoopFrameLabel = "[loopFrame]";
constexpr float kBounceRate = 0.25f;
constexpr float kPopHeight = 100.0f;
constexpr float kDriftWidth = 200.0f;

engine::IntervalAction* eased(engine::EaseKind kind, engine::IntervalAction* pAction, float rate)
{
    return engine::Ease::create(kind, pAction, rate);
}

// The move is relative, so successive bounces add up from wherever the last one ended.
engine::IntervalAction* bounce(engine::EaseKind kind, float duration, float dy)
{
    return eased(kind, engine::MoveBy::create(duration, engine::Vec2(0.0f, dy)), kBounceRate);
}

} // namespace

BoutEPBead* BoutEPBead::create(float delay)
{
    auto* pBead = new BoutEPBead();
    return engine::finishCreate(pBead, pBead->init(delay));
}

// The player holds a callback into this bead and may be held elsewhere too, so the link is cut
// before the bead goes.
BoutEPBead::~BoutEPBead()
{
    if (m_pPlayer) {
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

bool BoutEPBead::init(float delay)
{
    if (!BoutObject<BoutEPBead>::init()) {
        return false;
    }
    // Keeps the bead unseen during its delay; the first action after the delay scales it up to 1.
    setScale(0.0f);
    m_delay = delay;
    BoutSystem* pBout = BattleSystem::getActiveBout();
    BoutField* pField = pBout ? pBout->getField() : nullptr;
    if (!pField) {
        return false;
    }
    // Both load callbacks copy this reference, so the bead is still alive when an answer arrives,
    // even if nobody else holds it by then.
    const engine::RefPtr<BoutEPBead> pKeep(this);
    if (!ResourceManager::load<FlashResource>(
            kAnimationPath,
            [pKeep](const std::shared_ptr<Resource>& pResource) { pKeep->onLoadAnimation(pResource); })) {
        return false;
    }
    if (!ResourceManager::load<TextureResource>(
            kTailPath,
            [pKeep](const std::shared_ptr<Resource>& pResource) { pKeep->onLoadTail(pResource); })) {
        // The animation's answer still comes; it finds the bead already given up.
        m_givenUp = true;
        // No point is delivered here: create() returns null, and BoutEPManager::createEPBead then
        // delivers the point for the bead that was not started.
        return false;
    }
    pField->addObject(kDisplayPriority, this);
    return true;
}

void BoutEPBead::onLoadAnimation(const std::shared_ptr<Resource>& pResource)
{
    if (m_givenUp) {
        return;
    }
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    if (!pPlayer) {
        giveUp();
        return;
    }
    m_pPlayer = pPlayer;
    m_loopTime = 0.0f;
    // The loop starts at the first labelled frame that gives a time above zero: index 30 at time
    // scale 60 gives 0.5 s. The time scale check also prevents a division by zero. Without such a
    // frame the time stays 0 and the whole animation repeats.
    for (const FlashResource::Layer& layer : pFlash->getDocument().getMovieClip().getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            if (m_loopTime == 0.0f && frame.getLabel() == kLoopFrameLabel && frame.getTimeScale() > 0) {
                m_loopTime = static_cast<float>(frame.getIndex()) / static_cast<float>(frame.getTimeScale());
            }
        }
    }
    // The player stays hidden and still until stateInit finds the tail loaded as well.
    pPlayer->setVisible(false);
    pPlayer->stop();
    pPlayer->setRepeatCallback(this, static_cast<FlashPlayer::RepeatFunction>(&BoutEPBead::onRepeat));
    addChild(pPlayer, kPlayerZOrder);
}

void BoutEPBead::onLoadTail(const std::shared_ptr<Resource>& pResource)
{
    if (m_givenUp) {
        return;
    }
    const std::shared_ptr<TextureResource> pTexture = resourceCast<TextureResource>(pResource);
    engine::MotionStreak* pTail =
        pTexture ? engine::MotionStreak::create(kTailFadeSeconds, kTailMinSegment, kTailStroke,
                                                engine::Color3B(255, 255, 255), pTexture->getTexture())
                 : nullptr;
    if (!pTail) {
        giveUp();
        return;
    }
    pTail->setVisible(true);
    // Additive blending: the streak's colour is added to what lies behind it, so black parts of
    // the texture leave no mark.
    pTail->setBlendFunc(engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One});
    // The tail gets no parent yet; this reference alone is what the bead keeps of it until
    // stateconvertToHUD adds it to the HUD.
    m_pTail = pTail;
}

// Repeats from the loop frame, so the part of the animation before it is shown once per run.
void BoutEPBead::onRepeat(engine::Ref*)
{
    if (m_pPlayer) {
        m_pPlayer->stop();
        m_pPlayer->play(m_loopTime);
    }
}

// The flag makes this happen once: if both loads fail, the second answer returns early and the
// point is not counted twice.
void BoutEPBead::giveUp()
{
    if (m_givenUp) {
        return;
    }
    m_givenUp = true;
    BoutEPManager::deliverToExecutor();
    changeState(&BoutEPBead::stateTerminate);
}

void BoutEPBead::onEnter()
{
    BoutObject<BoutEPBead>::onEnter();
    scheduleUpdate();
    // Moving to the HUD enters the bead a second time; without this flag it would fall back to
    // stateInit and drop again.
    if (!m_entered) {
        m_entered = true;
        // A load that failed before the bead entered has already chosen stateTerminate, which
        // stateInit must not replace.
        if (!m_givenUp) {
            changeState(&BoutEPBead::stateInit);
        }
    }
}

void BoutEPBead::onExit()
{
    unscheduleUpdate();
    BoutObject<BoutEPBead>::onExit();
}

float BoutEPBead::stateInit(float time)
{
    if (!m_pPlayer || !m_pTail) {
        return time;
    }
    m_pPlayer->play(0.0f);
    setupDropAnimation();
    changeState(&BoutEPBead::stateDrop);
    return time;
}

float BoutEPBead::stateDrop(float time)
{
    return time;
}

// Starts two parallel sequences after the same delay, one vertical and one horizontal. The bounces
// take 0.9 s and the drift 2 s, so it is the end of the drift that sends the bead on to the HUD.
void BoutEPBead::setupDropAnimation()
{
    m_pPlayer->setVisible(true);
    m_pTail->setVisible(false);
    const float u = BattleRandom::uniform(0.0f, 1.0f);
    const float v = BattleRandom::uniform(0.0f, 1.0f);
    // Lies between -12.5 and 12.5. The vertical moves sum to 2h: with v = 1, h is 12.5 and the
    // bead passes heights 100, 12.5, 62.5, 25 and 40 and rests at 25.
    const float h = (50.0f * v - 25.0f) * 0.5f;
    const engine::RefPtr<BoutEPBead> pKeep(this);
    runAction(engine::Sequence::create(
        {engine::Delay::create(m_delay),
         engine::Spawn::create(
             {engine::ScaleTo::create(0.05f, 1.0f), bounce(engine::EaseKind::In, 0.05f, kPopHeight)}),
         bounce(engine::EaseKind::Out, 0.2f, h - kPopHeight), bounce(engine::EaseKind::In, 0.175f, 50.0f),
         bounce(engine::EaseKind::Out, 0.175f, h - 50.0f), bounce(engine::EaseKind::In, 0.15f, 15.0f),
         bounce(engine::EaseKind::Out, 0.15f, -15.0f)}));
    runAction(engine::Sequence::create(
        {engine::Delay::create(m_delay),
         eased(engine::EaseKind::In,
               engine::MoveBy::create(kDriftDuration, engine::Vec2(kDriftWidth * u - 100.0f, 0.0f)),
               kBounceRate),
         engine::Call::create([pKeep] { pKeep->changeState(&BoutEPBead::stateconvertToHUD); })}));
}

// Stays in this state until the HUD exists and the bead has a parent, then moves the bead to the
// HUD without a visible jump and starts the flight.
float BoutEPBead::stateconvertToHUD(float time)
{
    DefaultFrontHUD* pHud = DefaultFrontHUD::isInitialize() ? DefaultFrontHUD::getInstance() : nullptr;
    if (!pHud || !getParent()) {
        return time;
    }
    const engine::RefPtr<BoutEPBead> pKeep(this);
    // Must be worked out before removeFromParent, while the old parent can still convert the
    // position.
    const engine::Vec2 place = pHud->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition()));
    // Cancels the HUD's own scale: a HUD at 0.5 gives the bead 2, which shows at size 1. A scale
    // of zero falls back to 1 instead of dividing by it.
    const float scale = pHud->getScale() != 0.0f ? 1.0f / pHud->getScale() : 1.0f;
    // Leaving the field drops its reference, and pKeep holds the bead until the HUD takes it.
    removeFromParent(false);
    pHud->addChild(this, kHudBeadZOrder);
    // The tail is a sibling of the bead, drawn below it by its lower z-order, so stateCollect has
    // to move it along.
    pHud->addChild(m_pTail.get(), kHudTailZOrder);
    for (engine::Node* pNode :
         {static_cast<engine::Node*>(this), static_cast<engine::Node*>(m_pTail.get())}) {
        pNode->setScale(scale);
        pNode->setPosition(place);
    }
    m_pTail->setVisible(true);
    m_pPlayer->play(0.0f);
    const engine::Vec2 target = pHud->convertToNodeSpace(pHud->getEPStatusBarPositionOnHUD());
    const float p = BattleRandom::uniform(0.0f, 1.0f);
    const float q = BattleRandom::uniform(0.0f, 1.0f);
    // Both axes take the same 0.25 s but ease at separate random rates between 0.1 and 0.9, so the
    // beads curve along different paths to the same target.
    runAction(engine::Spawn::create(
        {eased(engine::EaseKind::Out,
               engine::MoveBy::create(kFlightDuration, engine::Vec2(target.x - place.x, 0.0f)),
               0.1f + 0.8f * p),
         engine::Sequence::create(
             {eased(engine::EaseKind::Out,
                    engine::MoveBy::create(kFlightDuration, engine::Vec2(0.0f, target.y - place.y)),
                    0.1f + 0.8f * q),
              engine::Call::create([pKeep] { pKeep->onHitBar(); })})}));
    changeState(&BoutEPBead::stateCollect);
    return time;
}

float BoutEPBead::stateCollect(float time)
{
    m_pTail->setPosition(getPosition());
    return time;
}

// The point counts on arrival, before the fade. Only the player fades and grows; its last action
// leads to stateTerminate.
void BoutEPBead::onHitBar()
{
    BoutEPManager::deliverToExecutor();
    m_pPlayer->stop();
    const engine::RefPtr<BoutEPBead> pKeep(this);
    m_pPlayer->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeTo::create(kFadeDuration, std::uint8_t{0}),
                                engine::ScaleTo::create(kFadeDuration, 2.0f)}),
         engine::Call::create([pKeep] { pKeep->changeState(&BoutEPBead::stateTerminate); })}));
    changeState(&BoutEPBead::stateEndFade);
}

float BoutEPBead::stateEndFade(float time)
{
    m_pTail->setVisible(false);
    return time;
}

float BoutEPBead::stateTerminate(float time)
{
    // Leaving the parent may release the last other reference, so this one keeps the bead valid
    // until the method returns.
    const engine::RefPtr<BoutEPBead> pKeep(this);
    if (m_pTail) {
        // As a child of the HUD the tail would not go away with the bead, so it is removed on its
        // own.
        m_pTail->removeFromParent(true);
        m_pTail = nullptr;
    }
    removeFromParent(true);
    return time;
}

} // namespace jqv
