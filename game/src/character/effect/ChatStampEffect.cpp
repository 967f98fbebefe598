/*
 * Shows a stamp animation that init starts loading and that may arrive after the first show. A
 * show without a player only records the wish in m_showing and starts a timer; whichever comes
 * first, the load or the timer, then displays the stamp or drops the wish. With a player, show and
 * hide each replace the running action sequence by one that ends in onHidedEffect. m_showing
 * therefore stays true while waiting, while visible and during the fade-out.
 */
#include "character/effect/ChatStampEffect.h"

#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

namespace jqv::character {

namespace {

// Paired with the effect's own pointer when scheduling, so cancelling it touches only this
// effect's timer.
constexpr const char* kPendingKey = "ChatStampEffect::pending";
constexpr std::uint8_t kOpaque = 255;

} // namespace

ChatStampEffect* ChatStampEffect::create()
{
    auto* pEffect = new ChatStampEffect;
    return engine::finishCreate(pEffect, pEffect->init());
}

// The fades and the pending timer call back into the effect, so none may outlive it.
ChatStampEffect::~ChatStampEffect()
{
    engine::Director::getInstance().getScheduler().unschedule(kPendingKey, this);
    if (m_pPlayer != nullptr) {
        m_pPlayer->stopAllActions();
    }
}

bool ChatStampEffect::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    if (m_pPlayer != nullptr) {
        return true;
    }
    // The reference captured by the callback keeps the effect alive until the loader lets go of
    // it, so a late load cannot reach a deleted object.
    const engine::RefPtr<ChatStampEffect> pKept(this);
    return ResourceManager::load<FlashResource>(
        kAnimationPath,
        [pKept](const std::shared_ptr<Resource>& pResource) { pKept->onLoadAnimation(pResource); });
}

void ChatStampEffect::onLoadAnimation(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    // A second load, started by another init before the first one finished, also ends here and
    // does not replace the player.
    if (pFlash == nullptr || m_pPlayer != nullptr) {
        return;
    }
    m_pPlayer = FlashPlayer::create(pFlash);
    if (m_pPlayer == nullptr) {
        return;
    }
    setContentSize(m_pPlayer->getContentSize());
    m_pPlayer->prepare();
    m_pPlayer->setVisible(false);
    addChild(m_pPlayer.get());
    if (m_showing) {
        // The timer has to go first, or it would clear m_showing in the middle of the display.
        engine::Director::getInstance().getScheduler().unschedule(kPendingKey, this);
        show();
    }
}

void ChatStampEffect::show()
{
    m_showing = true;
    if (m_pPlayer == nullptr) {
        engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
        // Cancelling the earlier timer makes the wait count from the latest show.
        scheduler.unschedule(kPendingKey, this);
        scheduler.scheduleOnce([this](float /*dt*/) { m_showing = false; }, this, kPendingSeconds,
                               kPendingKey);
        return;
    }
    // Also discards the old sequence's closing call, which would otherwise end the new display
    // early.
    m_pPlayer->stopAllActions();
    // The zero-length fade makes the player transparent before Show, so no opaque frame flashes
    // up. The whole run takes 0.25 + 3 + 0.25 = 3.5 seconds.
    m_pPlayer->runAction(engine::Sequence::create(
        {engine::FadeTo::create(0.0f, 0), engine::Show::create(),
         engine::FadeTo::create(kFadeSeconds, kOpaque), engine::Delay::create(kShowSeconds),
         engine::FadeTo::create(kFadeSeconds, 0), engine::Hide::create(),
         engine::Call::create([this] { onHidedEffect(); })}));
    m_pPlayer->play(0.0f);
}

void ChatStampEffect::hide()
{
    if (!m_showing) {
        return;
    }
    if (m_pPlayer == nullptr) {
        engine::Director::getInstance().getScheduler().unschedule(kPendingKey, this);
        return;
    }
    // Dropping the show sequence first keeps its remaining fades from working against this one,
    // which starts from the opacity reached so far.
    m_pPlayer->stopAllActions();
    m_pPlayer->runAction(
        engine::Sequence::create({engine::FadeTo::create(kFadeSeconds, 0), engine::Hide::create(),
                                  engine::Call::create([this] { onHidedEffect(); })}));
}

void ChatStampEffect::onHidedEffect()
{
    // Playback stops only now, after the player is hidden, so the animation keeps moving during
    // the fade-out.
    if (m_pPlayer != nullptr) {
        m_pPlayer->stop();
    }
    m_showing = false;
}

} // namespace jqv::character
