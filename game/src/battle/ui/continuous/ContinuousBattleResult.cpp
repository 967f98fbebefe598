/*
 * Runs a chain of timed actions in which the closing Call of one step starts the next. startPopUp
 * unfolds the message, flareIn lays an additive copy over it, and flareOut bursts that copy while
 * the white mask flashes. From there two loops run side by side: onPopEnd re-arms itself on the
 * message for the bounce, and onFlareEnd re-arms itself on the copy for the glow. Message and mask
 * may both be null after init, so startPopUp checks them once and the later steps rely on that
 * check.
 */
#include "battle/ui/continuous/ContinuousBattleResult.h"

#include "gui/Image.h"
#include "gui/SolidColorRectangle.h"
#include "sprite/RenderSprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

namespace jqv {

namespace {

constexpr float kPopDelay = 1.5f;
constexpr float kPopSeconds = 0.25f;
constexpr float kPopEaseRate = 0.75f;
constexpr float kPopY = 256.0f;
constexpr float kGlowInSeconds = 0.15f;
constexpr float kBurstSeconds = 0.25f;
constexpr float kPulseFadeSeconds = 1.5f;
constexpr float kPulseWait = 0.5f;

engine::FiniteTimeAction* easeIn(engine::IntervalAction* pAction, float rate)
{
    return engine::Ease::create(engine::EaseKind::In, pAction, rate);
}

} // namespace

ContinuousBattleResult* ContinuousBattleResult::create()
{
    auto* pResult = new ContinuousBattleResult();
    return engine::finishCreate(pResult, pResult->init());
}

bool ContinuousBattleResult::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    m_pMessage = gui::Image::create("gui/Battle/rush_parts02.png");
    // A missing image does not fail init. The window is still created, and startPopUp then returns
    // without doing anything.
    if (m_pMessage) {
        m_pMessage->setOpacity(0);
        m_pMessage->setScale(0.0f);
        m_pMessage->setVisible(false);
        addChildComponent(m_pMessage.get());
    }
    m_pFlashMask = gui::SolidColorRectangle::create(255, 255, 255, 0, engine::Size(720.0f, 1280.0f));
    if (m_pFlashMask) {
        m_pFlashMask->setOpacity(0);
        m_pFlashMask->setVisible(false);
        addChildComponent(m_pFlashMask.get());
    }
    return true;
}

void ContinuousBattleResult::startPopUp()
{
    if (!m_pMessage || !m_pFlashMask) {
        return;
    }
    // The bounce in onPopEnd repeats without an end, so on a restart it has to be stopped here or
    // it would move and scale the message against the new pop-up.
    m_pMessage->stopAllActions();
    m_pFlashMask->stopAllActions();
    m_pMessage->setVisible(true);
    m_pMessage->setOpacity(0);
    // Three quarters of the width and no height, so the message unfolds vertically while it
    // widens.
    m_pMessage->setScaleX(0.75f);
    m_pMessage->setScaleY(0.0f);
    // The message waits 1.5 s, then moves, grows and fades to opacity 75 together in 0.25 s, so
    // flareIn runs after about 1.75 s. The move has an absolute target, which also corrects a
    // bounce that a restart cut off halfway.
    m_pMessage->runAction(engine::Sequence::create(
        {engine::Delay::create(kPopDelay),
         engine::Spawn::create(
             {easeIn(engine::MoveTo::create(kPopSeconds, engine::Vec2(0.0f, kPopY)), kPopEaseRate),
              easeIn(engine::ScaleTo::create(kPopSeconds, 1.0f, 1.0f), kPopEaseRate),
              engine::FadeTo::create(kPopSeconds, 75)}),
         engine::Call::create(engine::weakCallback(this, &ContinuousBattleResult::flareIn))}));
}

void ContinuousBattleResult::flareIn()
{
    const engine::Size size = m_pMessage->getContentSize();
    RenderSprite* pCopy = RenderSprite::create(m_pMessage.get(), size, engine::Mat4());
    if (!pCopy) {
        return;
    }
    pCopy->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    // The copy is a child of the message, so its position is in the message's own coordinates:
    // half the content size is the centre, for example (200, 50) for a message of 400 by 100.
    pCopy->setPosition(size.width / 2.0f, size.height / 2.0f);
    m_pMessage->addChild(pCopy, kGlowZOrder);
    pCopy->setScaleX(2.0f);
    // The Y scale stays negative in each step of the copy, here and in flareOut. A new step has to
    // keep the sign or the glow turns over.
    pCopy->setScaleY(-2.0f);
    pCopy->setOpacity(0);
    const engine::RefPtr<ContinuousBattleResult> pSelf(this);
    const engine::RefPtr<RenderSprite> pKeep(pCopy);
    pCopy->runAction(
        engine::Sequence::create({engine::Spawn::create({engine::ScaleTo::create(kGlowInSeconds, 1.0f, -1.0f),
                                                         engine::FadeTo::create(kGlowInSeconds, 255)}),
                                  engine::Call::create([pSelf, pKeep] { pSelf->flareOut(*pKeep); })}));
}

void ContinuousBattleResult::flareOut(RenderSprite& copy)
{
    // The copy has just reached normal size and full opacity on top of the message, so the
    // message's jump from opacity 75 to 255 is covered by the glow.
    m_pMessage->setOpacity(255);
    m_pMessage->setScale(1.0f);
    onPopEnd();
    copy.stopAllActions();
    const engine::RefPtr<ContinuousBattleResult> pSelf(this);
    const engine::RefPtr<RenderSprite> pKeep(&copy);
    // The burst grows the copy by a quarter while it fades. The closing call puts it back to
    // normal size and opacity 0, because onFlareEnd only changes opacity and would otherwise pulse
    // at the burst size.
    copy.runAction(engine::Sequence::create(
        {engine::Spawn::create({easeIn(engine::ScaleTo::create(kBurstSeconds, 1.25f, -1.25f), kPopEaseRate),
                                engine::FadeOut::create(kBurstSeconds)}),
         engine::Call::create([pSelf, pKeep] {
             pKeep->setScaleX(1.0f);
             pKeep->setScaleY(-1.0f);
             pKeep->setOpacity(0);
             pSelf->onFlareEnd(*pKeep);
         })}));
    m_pFlashMask->setVisible(true);
    m_pFlashMask->setOpacity(0);
    // Nearly instant white, then half a second back to clear. The mask stays visible at opacity 0
    // afterwards, so a new flash only has to animate opacity.
    m_pFlashMask->runAction(
        engine::Sequence::create({engine::FadeTo::create(0.01f, 255), engine::FadeTo::create(0.5f, 0)}));
}

void ContinuousBattleResult::onFlareEnd(RenderSprite& copy)
{
    copy.stopAllActions();
    const engine::RefPtr<ContinuousBattleResult> pSelf(this);
    const engine::RefPtr<RenderSprite> pKeep(&copy);
    // One pulse takes 1.5 + 0.5 + 1.5 + 0.5 = 4 s. It begins and ends at opacity 0, so the next
    // round joins without a jump.
    copy.runAction(engine::Sequence::create(
        {engine::FadeIn::create(kPulseFadeSeconds), engine::Delay::create(kPulseWait),
         engine::FadeOut::create(kPulseFadeSeconds), engine::Delay::create(kPulseWait),
         engine::Call::create([pSelf, pKeep] { pSelf->onFlareEnd(*pKeep); })}));
}

void ContinuousBattleResult::onPopEnd()
{
    m_pMessage->stopAllActions();
    // The hop takes 0.6 s and the rest 1.5 s, so a round lasts 2.1 s. The two moves of 25 cancel
    // out and the last scale is 1, which keeps the message from drifting or deforming over many
    // rounds.
    m_pMessage->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::EaseKind::In, engine::MoveBy::create(0.2f, engine::Vec2(0.0f, 25.0f)),
                              0.5f),
         engine::ScaleTo::create(0.1f, 1.05f, 0.95f),
         engine::Spawn::create(
             {engine::Ease::create(engine::EaseKind::Out,
                                   engine::MoveBy::create(0.2f, engine::Vec2(0.0f, -25.0f)), 0.5f),
              engine::ScaleTo::create(0.2f, 1.0f, 1.1f)}),
         engine::ScaleTo::create(0.05f, 1.05f, 0.75f), engine::ScaleTo::create(0.05f, 1.0f, 1.0f),
         engine::Delay::create(1.5f),
         engine::Call::create(engine::weakCallback(this, &ContinuousBattleResult::onPopEnd))}));
}

} // namespace jqv
