/*
 * Wraps one flash animation in a node and moves that node through the title's phases. The
 * animation starts playing in init, while the movement comes from actions on the node itself. The
 * login phase glides to a stored position and then starts the flutter, in which two callbacks take
 * turns calling drift. Each phase switch first stops the running actions, so that a single
 * movement is in charge.
 */
#include "entrance/TitleFlashPlayer.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace jqv {

TitleFlashPlayer* TitleFlashPlayer::create(const std::shared_ptr<FlashResource>& pResource,
                                           const engine::Vec2& position, bool flutter)
{
    auto* pLayer = new TitleFlashPlayer();
    return engine::finishCreate(pLayer, pLayer->init(pResource, position, flutter));
}

bool TitleFlashPlayer::init(const std::shared_ptr<FlashResource>& pResource, const engine::Vec2& position,
                            bool flutter)
{
    if (!engine::Node::init()) {
        return false;
    }
    m_flutter = flutter;
    m_pPlayer = pResource ? FlashPlayer::create(pResource) : nullptr;
    if (!m_pPlayer) {
        return false;
    }
    addChild(m_pPlayer.get());
    m_pPlayer->play();
    // An absolute target: the position at creation plus the given offset.
    m_loginPosition = getPosition() + position;
    return true;
}

void TitleFlashPlayer::switchToLoginPhase()
{
    // A drift still running would pull against the glide.
    stopAllActions();
    runAction(engine::Sequence::create(
        {engine::Ease::create(engine::EaseKind::SineInOut,
                              engine::MoveTo::create(kPhaseMoveDuration, m_loginPosition)),
         engine::Call::create([this] { startFluttering(); })}));
}

void TitleFlashPlayer::startFluttering()
{
    if (!m_flutter) {
        return;
    }
    // A layer placed to the right drifts right first, any other drifts left first. With x at 750
    // the first move is +10, with x at -225 it is -10.
    if (m_loginPosition.x > 0.0f) {
        onFlutteredLeft();
    } else {
        onFlutteredRight();
    }
}

// Waits 1 second, moves for 5, then calls next, which drifts the other way. A full cycle takes 12
// seconds and ends where it began, so the layer does not wander off.
void TitleFlashPlayer::drift(float dx, void (TitleFlashPlayer::*next)())
{
    runAction(engine::Sequence::create({engine::Delay::create(kFlutterPause),
                                        engine::MoveBy::create(kFlutterDuration, engine::Vec2(dx, 0.0f)),
                                        engine::Call::create([this, next] { (this->*next)(); })}));
}

// Named for the move that has just ended, so it starts the opposite one.
void TitleFlashPlayer::onFlutteredRight()
{
    drift(-kFlutterDistance, &TitleFlashPlayer::onFlutteredLeft);
}

void TitleFlashPlayer::onFlutteredLeft()
{
    drift(kFlutterDistance, &TitleFlashPlayer::onFlutteredRight);
}

// A relative move, so it works from wherever the glide or drift was stopped; a negative dy moves
// the layer down.
void TitleFlashPlayer::switchToGenderPhase(float dy)
{
    stopAllActions();
    runAction(engine::Ease::create(engine::EaseKind::SineInOut,
                                   engine::MoveBy::create(kPhaseMoveDuration, engine::Vec2(0.0f, dy))));
}

void TitleFlashPlayer::checkSceneWarpTime()
{
    m_seekTime = m_pPlayer->getSeekTime();
}

// Resumes at the time kept by checkSceneWarpTime, which must therefore run before the change of
// scene. Without it the animation starts at 0.
void TitleFlashPlayer::continuePlay()
{
    m_pPlayer->play(m_seekTime);
    switchToLoginPhase();
}

void TitleFlashPlayer::resetPlay()
{
    // TitlePlayer hides the inner player, not this node, when a single loop ends, so it has to be
    // shown again here.
    m_pPlayer->setVisible(true);
    m_pPlayer->setOpacity(1.0f);
    m_pPlayer->play(0.0f);
    setScale(1.0f);
    setPosition(0.0f, 0.0f);
}

void TitleFlashPlayer::setRepeatCallback(engine::Ref* pTarget, FlashPlayer::RepeatFunction function)
{
    if (m_pPlayer) {
        m_pPlayer->setRepeatCallback(pTarget, function);
    }
}

void TitleFlashPlayer::onEnter()
{
    engine::Node::onEnter();
    // A glide under way starts the flutter at its end; a drift beside it would fight the glide.
    if (getNumberOfRunningActions() == 0) {
        startFluttering();
    }
}

} // namespace jqv
