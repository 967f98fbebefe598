/*
 * Plays one flash animation with a sound as a step of a level change. The load started by init
 * ends in a callback that builds a hidden player and sets m_initEnd; play then shows it, and the
 * player's repeat callback discards it and sets m_playEnd. When loading or building the player
 * fails, both flags are set together, so the effect counts as finished instead of being waited
 * for.
 */
#include "character/effect/SingleEffect.h"

#include "base/logging/Log.h"
#include "flash/resource/FlashResource.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "system/sound/SoundManager.h"

namespace jqv::character {

namespace {

const engine::Vec2 kAnchor(0.5f, 0.12f);
constexpr float kScale = 3.0f;

} // namespace

SingleEffect* SingleEffect::create(const std::string& path, const MultiID& sound)
{
    auto* pEffect = new SingleEffect(sound);
    return engine::finishCreate(pEffect, pEffect->init(path));
}

SingleEffect::~SingleEffect()
{
    if (m_pPlayer != nullptr) {
        // Someone else may still hold the player, so its pointer back to this effect is cleared
        // before the effect goes.
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

bool SingleEffect::init(const std::string& path)
{
    if (!LevelModifyAction::init()) {
        return false;
    }
    // Held by the load callback so that the effect still exists when the resource arrives, even if
    // its owner has dropped it.
    const engine::RefPtr<SingleEffect> pKept(this);
    if (!ResourceManager::load<FlashResource>(path, [pKept](const std::shared_ptr<Resource>& pResource) {
            pKept->callback_onLoadEnd(pResource);
        })) {
        // init still succeeds after this: the caller gets a valid effect that is already over, not
        // a null pointer.
        finishWithoutPlaying();
    }
    return true;
}

void SingleEffect::callback_onLoadEnd(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    m_pPlayer = pFlash != nullptr ? FlashPlayer::create(pFlash) : nullptr;
    if (m_pPlayer == nullptr) {
        log::push(log::System, log::Critical, "Assert failed: %s", "Failed for create FlashPlayer");
        finishWithoutPlaying();
        return;
    }
    m_pPlayer->prepare();
    m_pPlayer->setAnchorPoint(kAnchor);
    m_pPlayer->setScale(kScale);
    m_pPlayer->setPosition(engine::Vec2(0.0f, 0.0f));
    // The load can finish well before the effect's turn, so the player stays hidden until play.
    m_pPlayer->setVisible(false);
    m_pPlayer->setRepeatCallback(this,
                                 static_cast<FlashPlayer::RepeatFunction>(&SingleEffect::callback_onPlayEnd));
    addChild(m_pPlayer.get());
    // Set last, when the player is configured and attached, because play may follow as soon as
    // this is true.
    m_initEnd = true;
}

void SingleEffect::play()
{
    // After a failed load there is no player, and the sound is left out too.
    if (m_pPlayer == nullptr) {
        return;
    }
    m_pPlayer->setVisible(true);
    m_pPlayer->play();
    SoundManager::playSound(m_sound);
}

void SingleEffect::callback_onPlayEnd(engine::Ref* /*pPlayer*/)
{
    if (m_pPlayer == nullptr) {
        return;
    }
    // The player runs this callback, so it stays alive until the callback returns.
    const engine::RefPtr<FlashPlayer> pPlayer = m_pPlayer;
    // Stopping at the first repeat callback limits the animation to a single pass.
    pPlayer->stop();
    pPlayer->setRepeatCallback(nullptr, nullptr);
    pPlayer->removeFromParent();
    m_pPlayer = nullptr;
    m_playEnd = true;
}

void SingleEffect::finishWithoutPlaying()
{
    m_initEnd = true;
    m_playEnd = true;
}

} // namespace jqv::character
