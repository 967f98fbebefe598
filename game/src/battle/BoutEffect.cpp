/*
 * Plays a named flash animation on the bout field, placed by a character or by a screen position.
 * The load answer and play() may come in either order, and the later one starts the player through
 * startPlayer. The start time lets a late effect skip what it has missed. An ended, faded or
 * failed effect goes through stateDestroy, which releases the player and leaves the field.
 */
#include "battle/BoutEffect.h"

#include "base/time/SteadyTime.h"
#include "battle/BattleSystem.h"
#include "battle/BoutSystem.h"
#include "battle/port/BoutCharactersPort.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "flash/resource/FlashResourceDocument.h"
#include "flash/resource/FlashResourceFrame.h"
#include "flash/resource/FlashResourceLayer.h"
#include "flash/resource/FlashResourceMovieClip.h"
#include "flash/table/MotionTbl.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include "engine/actions/FadeTo.h"

namespace jqv {

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;
// A stopped effect rests just before its last frame.
constexpr float kEndRest = 0.001f;

} // namespace

BoutEffect* BoutEffect::create(const std::string& name)
{
    auto* pEffect = engine::finishCreate(new BoutEffect(), true);
    if (!pEffect) {
        return nullptr;
    }
    // The load callback shares ownership, so the effect is still alive when the answer comes.
    const engine::RefPtr<BoutEffect> pKeep(pEffect);
    const bool started = ResourceManager::load<FlashResource>(
        animationPath(name),
        [pKeep](const std::shared_ptr<Resource>& pResource) { pKeep->onLoadCompleteResource(pResource); });
    // A file that cannot be loaded is never answered: the effect ends instead of waiting for it.
    if (!started) {
        pEffect->m_active = true;
        pEffect->changeDestroyState();
    }
    return pEffect;
}

void BoutEffect::prepare(const std::string& name)
{
    ResourceManager::preload<FlashResource>(animationPath(name));
}

std::string BoutEffect::animationPath(const std::string& name)
{
    return MotionTbl::makeFilePath(name);
}

BoutEffect::BoutEffect() = default;

// Cuts the player's callback into this effect, in case the player is still held elsewhere.
BoutEffect::~BoutEffect()
{
    if (m_pPlayer) {
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

void BoutEffect::onEnter()
{
    BoutObject<BoutEffect>::onEnter();
    scheduleUpdate();
}

void BoutEffect::onExit()
{
    unscheduleUpdate();
    BoutObject<BoutEffect>::onExit();
}

void BoutEffect::setupPosition()
{
    BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    BoutObjectBase* pCharacter =
        pBout && m_character != 0 ? FeaturePorts::get<BoutCharactersPort>().findCharacter(*pBout, m_character)
                                  : nullptr;
    if (pCharacter) {
        m_localPriority = pCharacter->getLocalPriority() + 1;
        setPosition(pCharacter->getPosition());
        return;
    }
    // For a free effect the node's y serves only as priority, so it is read before the position is
    // reset; the player's own offset holds the place on screen.
    m_localPriority = static_cast<int>(getPositionY());
    setPosition(0.0f, 0.0f);
}

void BoutEffect::play(std::uint64_t character, const engine::Vec2& position, float rotation,
                      const engine::Vec2& scale, float direction, bool follow, bool flip, bool loop,
                      std::uint64_t startTime)
{
    m_character = character;
    // A bound offset is mirrored around the character: x = 30 with direction -1 becomes -30. A
    // free position is mirrored across the bout's width instead.
    if (character != 0) {
        m_playerPosition = engine::Vec2(position.x * direction, position.y);
    } else {
        m_playerPosition = direction > 0.0f
                               ? position
                               : engine::Vec2(BoutSystem::BOUT_RESOLUTION_X - position.x, position.y);
    }
    m_loop = loop;
    setupPosition();
    // Flipping mirrors the picture for direction 1 and leaves it as it is for -1: a scale of 2
    // becomes -2 or stays 2. The rotation takes the same sign, so that it matches the mirrored
    // picture.
    m_playerScale = engine::Vec2(flip ? -direction * scale.x : scale.x, scale.y);
    m_playerRotation = flip ? -direction * rotation : rotation;
    m_startTime = startTime;
    m_follow = follow;
    m_playRequested = true;
    // Before the animation has loaded only the request is kept, and onLoadCompleteResource starts
    // the player.
    if (m_pPlayer && m_active && !startPlayer(false)) {
        changeDestroyState();
    }
}

float BoutEffect::elapsedSeconds() const
{
    const std::uint64_t now = steadyMilliseconds();
    // The comparison guards the unsigned subtraction: a start time still ahead gives 0 instead of
    // wrapping to a huge value.
    return now > m_startTime ? static_cast<float>(now - m_startTime) / kMillisecondsPerSecond : 0.0f;
}

// Needs m_pPlayer. An effect of 2 s queued 0.5 s ago starts at 0.5 s; queued 3 s ago it returns
// false, unless keepAlive lets it start anyway.
bool BoutEffect::startPlayer(bool keepAlive)
{
    const float elapsed = elapsedSeconds();
    if (elapsed >= m_pPlayer->getLength() && !keepAlive) {
        return false;
    }
    m_pPlayer->setPosition(m_playerPosition);
    m_pPlayer->setScaleX(m_playerScale.x);
    m_pPlayer->setScaleY(m_playerScale.y);
    m_pPlayer->setRotation(m_playerRotation);
    m_pPlayer->play(elapsed);
    changeState(&BoutEffect::statePlaying);
    return true;
}

void BoutEffect::onLoadCompleteResource(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    // Without a parent there is nothing to show the player on, so the effect must be on the field
    // before the answer comes.
    FlashPlayer* pPlayer = getParent() && pFlash ? FlashPlayer::create(pFlash) : nullptr;
    // An animation that cannot be shown ends the effect, so it never holds its layer or slot.
    if (!pPlayer) {
        changeDestroyState();
        m_active = true;
        return;
    }
    m_pPlayer = pPlayer;
    addChild(pPlayer);
    pPlayer->setRepeatCallback(this,
                               static_cast<FlashPlayer::RepeatFunction>(&BoutEffect::onRepeateCallback));
    findLoopTime();
    if (m_playRequested && !startPlayer(m_loop)) {
        changeDestroyState();
    }
    m_active = true;
}

void BoutEffect::findLoopTime()
{
    m_loopTime = 0.0f;
    for (const FlashResource::Layer& layer :
         m_pPlayer->getResource()->getDocument().getMovieClip().getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            if (frame.getLabel() == kLoopFrameLabel && frame.getTimeScale() > 0) {
                m_loopTime = static_cast<float>(frame.getIndex()) / static_cast<float>(frame.getTimeScale());
                // Ends the search in this layer only. A label at index 0 gives time 0, so the next
                // layer is searched too; if none gives more, the loop covers the whole animation.
                break;
            }
        }
        if (m_loopTime > 0.0f) {
            return;
        }
    }
}

// A looping effect restarts at the loop frame. Any other is hidden, parked just before its end and
// destroyed.
void BoutEffect::onRepeateCallback(engine::Ref*)
{
    if (!m_pPlayer) {
        return;
    }
    if (m_loop) {
        m_pPlayer->stop();
        m_pPlayer->play(m_loopTime);
        return;
    }
    // Cleared first, so that the seek near the end cannot bring the player back in here.
    m_pPlayer->setRepeatCallback(nullptr, nullptr);
    m_pPlayer->setVisible(false);
    m_pPlayer->pauseAnimation();
    m_pPlayer->seek(m_pPlayer->getLength() - kEndRest);
    changeDestroyState();
}

// Leaving statePlaying also ends the following, so the effect fades where it stands. Other actions
// on the player are stopped so that they cannot work against the fade.
void BoutEffect::changeFadeOutState()
{
    if (m_pPlayer) {
        m_pPlayer->stopAllActions();
        m_pPlayer->runAction(engine::FadeTo::create(kFadeOutDuration, std::uint8_t{0}));
    }
    changeState(&BoutEffect::stateFadeOut);
}

void BoutEffect::changeDestroyState()
{
    changeState(&BoutEffect::stateDestroy);
}

float BoutEffect::statePlaying(float time)
{
    if (m_follow) {
        setupPosition();
    }
    return time;
}

float BoutEffect::stateFadeOut(float time)
{
    // The end of the fade is read from the opacity; without a player there is nothing to wait for.
    if (!m_pPlayer || m_pPlayer->getOpacity() == 0) {
        changeDestroyState();
    }
    return time;
}

float BoutEffect::stateDestroy(float time)
{
    // Holds the effect while removeFromParent may drop the last other reference.
    const engine::RefPtr<BoutEffect> pKeep(this);
    if (m_pPlayer) {
        // Detached before stop() and removal, so the player cannot call back during the teardown.
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
        m_pPlayer->stop();
        m_pPlayer->removeFromParent(true);
        m_pPlayer = nullptr;
    }
    state().clear();
    removeFromParent(true);
    return time;
}

} // namespace jqv
