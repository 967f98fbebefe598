/*
 * Covers the start of a bout with a black rectangle, plays the opening animation over it and
 * leaves a pulsing emblem behind. init starts the load of the animation, and the result picks the
 * path: with a player the curtain waits, plays and fades; without one it just fades.
 * stateWaitForFadeOut joins both paths by watching the rectangle's opacity, and m_hasOpening
 * decides there whether the emblem follows. The states start actions or wait, while the actions
 * and callbacks do the timing.
 */
#include "battle/BoutStartCurtain.h"

#include "battle/BattleSystem.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/Image.h"
#include "gui/SolidColorRectangle.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"

#include <cstdio>

namespace jqv {

namespace {

constexpr float kCurtainWidth = 720.0f;
constexpr float kCurtainHeight = 1280.0f;
constexpr float kOpeningWait = 0.5f;
constexpr float kFlashIn = 0.1f;
constexpr float kFlashOut = 0.25f;
constexpr float kBlackHold = 0.15f;
constexpr float kCurtainFade = 0.5f;
// Shared by the emblem's move and the glow's fade-in, so that both start together.
constexpr float kEmblemDelay = 1.0f;
constexpr float kEmblemMove = 0.1f;
constexpr float kEmblemFadeIn = 0.5f;
constexpr float kEmblemWidthDivisor = 1.75f;
constexpr float kEmblemBelowTop = 95.0f;
constexpr float kEmblemStartDrop = 100.0f;
constexpr float kEmblemStartShare = 0.25f;
constexpr int kEmblemZOrder = 20;

} // namespace

BoutStartCurtain* BoutStartCurtain::create(std::uint32_t startProductionId)
{
    BoutSystem* pBout = BattleSystem::getActiveBout();
    return create(startProductionId, pBout ? pBout->getField() : nullptr);
}

BoutStartCurtain* BoutStartCurtain::create(std::uint32_t startProductionId, BoutField* pField)
{
    auto* pCurtain = new BoutStartCurtain(startProductionId);
    return engine::finishCreate(pCurtain, pCurtain->init(pField));
}

std::string BoutStartCurtain::getFilePathFromID(std::uint32_t startProductionId)
{
    char path[96];
    // Id 3 gives battlestart_03 in both places. Longer ids are written in full, and even ten
    // digits twice fit the buffer.
    std::snprintf(path, sizeof(path), "motion/battle/battlestart_%02u/battlestart_%02u", startProductionId,
                  startProductionId);
    return path;
}

BoutStartCurtain::BoutStartCurtain(std::uint32_t startProductionId) : m_startProductionId(startProductionId)
{
}

BoutStartCurtain::~BoutStartCurtain()
{
    // The player was given this curtain as its callback target, which must be cleared in case the
    // player outlives it.
    if (m_pPlayer) {
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

bool BoutStartCurtain::init(BoutField* pField)
{
    if (!BoutObject<BoutStartCurtain>::init()) {
        return false;
    }
    m_pCurtain = gui::SolidColorRectangle::create(0, 0, 0, 255, engine::Size(kCurtainWidth, kCurtainHeight));
    if (!m_pCurtain) {
        return false;
    }
    m_pCurtain->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pCurtain->setPosition(0.0f, 0.0f);
    addChild(m_pCurtain.get(), 0);
    // Id 0 ends here with the rectangle alone: no load, no field and no state change, so nothing
    // starts a fade.
    if (m_startProductionId == 0) {
        return true;
    }
    const std::string base = getFilePathFromID(m_startProductionId);
    m_pEmblem = engine::Node::create();
    m_pEmblem->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_pEmblem->setVisible(false);
    addChild(m_pEmblem.get(), kEmblemZOrder);
    // A missing emblem image leaves the emblem empty.
    m_pGlow = gui::Image::create(base + ".png");
    // The same picture twice: the glow stays on top while the pulse grows and fades beneath it.
    m_pPulse = gui::Image::create(base + ".png");
    for (auto [pImage, tag, zOrder] :
         {std::tuple{m_pGlow.get(), kGlowTag, 10}, std::tuple{m_pPulse.get(), kPulseTag, 0}}) {
        if (pImage) {
            pImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            pImage->setPosition(0.0f, 0.0f);
            m_pEmblem->addChild(pImage, zOrder, tag);
        }
    }
    // Keeps the curtain alive until the load calls back, even if it has left the field by then.
    const engine::RefPtr<BoutStartCurtain> pKeep(this);
    const bool started = ResourceManager::load<FlashResource>(
        base + ".qxan",
        [pKeep](const std::shared_ptr<Resource>& pResource) { pKeep->onLoadOpening(pResource); });
    // The curtain's origin is the middle of the bout, so the rectangle at 0, 0 is centred and the
    // emblem's place is counted from there.
    setPosition(BoutSystem::BOUT_RESOLUTION_X * 0.5f, BoutSystem::BOUT_RESOLUTION_Y * 0.5f);
    if (pField) {
        pField->addObject(kDisplayPriority, this);
        setLocalZOrder(kDisplayPriority);
    }
    m_pCurtain->setOpacity(std::uint8_t{255});
    changeState(&BoutStartCurtain::stateLoadWait);
    // When no load has started, go straight to the fade instead of waiting for a callback.
    if (!started) {
        runCurtainFade();
        changeState(&BoutStartCurtain::stateWaitForFadeOut);
    }
    return true;
}

void BoutStartCurtain::onEnter()
{
    BoutObject<BoutStartCurtain>::onEnter();
    scheduleUpdate();
}

void BoutStartCurtain::onExit()
{
    // The glow's loop holds a reference to the curtain, which owns the glow; stopping it here
    // breaks that circle and ends the restarts.
    for (gui::Image* pImage : {m_pGlow.get(), m_pPulse.get()}) {
        if (pImage) {
            pImage->stopAllActions();
        }
    }
    unscheduleUpdate();
    BoutObject<BoutStartCurtain>::onExit();
}

void BoutStartCurtain::onLoadOpening(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    // Without an opening the curtain still fades, so one missing file never hides the bout.
    if (!pPlayer) {
        runCurtainFade();
        changeState(&BoutStartCurtain::stateWaitForFadeOut);
        return;
    }
    m_hasOpening = true;
    m_pPlayer = pPlayer;
    pPlayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The curtain sits at half the bout's height, so this puts the player's middle at three
    // quarters of it.
    pPlayer->setPosition(0.0f, BoutSystem::BOUT_RESOLUTION_Y * 0.25f);
    addChild(pPlayer, kPlayerZOrder);
    changeState(&BoutStartCurtain::stateInitAnimate);
}

float BoutStartCurtain::stateLoadWait(float time)
{
    return time;
}

float BoutStartCurtain::stateInitAnimate(float time)
{
    const engine::RefPtr<BoutStartCurtain> pKeep(this);
    runAction(engine::Sequence::create(
        {engine::Delay::create(kOpeningWait), engine::Call::create([pKeep] { pKeep->playAnimation(); })}));
    // Leaves this state at once, so the delayed start is queued a single time.
    changeState(&BoutStartCurtain::stateAnimating);
    return time;
}

void BoutStartCurtain::playAnimation()
{
    if (!m_pPlayer) {
        return;
    }
    m_pPlayer->setRepeatCallback(this,
                                 static_cast<FlashPlayer::RepeatFunction>(&BoutStartCurtain::onOpeningEnd));
    m_pPlayer->play();
    runCurtainFade();
}

void BoutStartCurtain::runCurtainFade()
{
    m_pCurtain->stopAllActions();
    // White at 0.1 s, black again at 0.35 s, held until 0.5 s and transparent at 1.0 s. Tinting
    // leaves the opacity alone, so it reaches 0 only at the end, which is what stateWaitForFadeOut
    // looks for.
    m_pCurtain->runAction(engine::Sequence::create(
        {engine::TintTo::create(kFlashIn, 255, 255, 255), engine::TintTo::create(kFlashOut, 0, 0, 0),
         engine::Delay::create(kBlackHold), engine::FadeOut::create(kCurtainFade)}));
}

float BoutStartCurtain::stateAnimating(float time)
{
    return time;
}

void BoutStartCurtain::onOpeningEnd(engine::Ref*)
{
    if (m_pPlayer) {
        m_pPlayer->stop();
    }
    // The fade began together with the opening and may still be running; the emblem follows
    // whichever ends later.
    changeState(&BoutStartCurtain::stateWaitForFadeOut);
}

float BoutStartCurtain::stateWaitForFadeOut(float time)
{
    if (m_pCurtain->getOpacity() == 0) {
        // The emblem belongs to the opening: without one there is nothing more to show.
        changeState(m_hasOpening ? &BoutStartCurtain::stateAnimateReverberation
                                 : &BoutStartCurtain::stateAnimateLoop);
    }
    return time;
}

float BoutStartCurtain::stateAnimateReverberation(float time)
{
    BoutSystem* pBout = BattleSystem::getActiveBout();
    const engine::Rect visible =
        pBout ? pBout->getVisibleRect()
              : engine::Rect(0.0f, 0.0f, BoutSystem::BOUT_RESOLUTION_X, BoutSystem::BOUT_RESOLUTION_Y);
    const float width = m_pGlow ? m_pGlow->getContentSize().width : 0.0f;
    const float right = visible.getMaxX() - visible.getMidX();
    const float top = visible.getMaxY() - visible.getMidY();
    for (gui::Image* pImage : {m_pGlow.get(), m_pPulse.get()}) {
        if (pImage) {
            pImage->setOpacity(std::uint8_t{0});
        }
    }
    // The glow is fully in after 1.0 + 0.5 = 1.5 s and then starts the loop; without its picture
    // the loop does not begin.
    if (m_pGlow) {
        const engine::RefPtr<BoutStartCurtain> pKeep(this);
        m_pGlow->runAction(engine::Sequence::create(
            {engine::Delay::create(kEmblemDelay), engine::FadeIn::create(kEmblemFadeIn),
             engine::Call::create([pKeep] { pKeep->onLoopOnceReverberation(); })}));
    }
    // With a visible area of 720 by 1280 and a glow 175 wide, right is 360 and top 640. The emblem
    // starts at 360 - 100 * 0.25 = 335 and 640 - 95 - 100 = 445, then moves in 0.1 s to 260 and
    // 545, up and to the left.
    m_pEmblem->setPosition(right - width / kEmblemWidthDivisor * kEmblemStartShare,
                           top - kEmblemBelowTop - kEmblemStartDrop);
    m_pEmblem->runAction(engine::Sequence::create(
        {engine::Delay::create(kEmblemDelay),
         engine::MoveTo::create(kEmblemMove,
                                engine::Vec2(right - width / kEmblemWidthDivisor, top - kEmblemBelowTop))}));
    m_pEmblem->setVisible(true);
    changeState(&BoutStartCurtain::stateAnimateLoop);
    return time;
}

float BoutStartCurtain::stateAnimateLoop(float time)
{
    return time;
}

void BoutStartCurtain::onLoopOnceReverberation()
{
    const engine::RefPtr<BoutStartCurtain> pKeep(this);
    if (m_pGlow) {
        // One turn takes 0.5 + 0.25 + 1.25 + 2 + 2 = 6 s, and its last action starts the next,
        // until onExit stops it.
        m_pGlow->runAction(engine::Sequence::create(
            {engine::Delay::create(0.5f), engine::FadeIn::create(0.25f), engine::Delay::create(1.25f),
             engine::TintTo::create(2.0f, 175, 150, 25), engine::TintTo::create(2.0f, 255, 255, 255),
             engine::Call::create([pKeep] { pKeep->onLoopOnceReverberation(); })}));
    }
    if (m_pPulse) {
        // The previous turn left the scale at 1.5. The pulse is over after 1 s, so it stays
        // transparent for the other 5 s of the glow's turn.
        m_pPulse->setScale(1.0f);
        m_pPulse->runAction(engine::Sequence::create(
            {engine::FadeIn::create(0.5f),
             engine::Spawn::create({engine::ScaleTo::create(0.5f, 1.5f), engine::FadeOut::create(0.5f)})}));
    }
}

} // namespace jqv
