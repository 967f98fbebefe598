/*
 * Drives a player's time from the action's progress. Creation only stores the range; the start
 * pauses the player and replaces a zero end or duration with values from its length, and each
 * update then seeks between the two ends.
 */
#include "flash/action/SeekAction.h"

#include "flash/player/FlashPlayer.h"

#include <algorithm>
#include <cmath>

namespace jqv::flash::play_action {

namespace {

constexpr float kEpsilon = 1.1920929e-7f;

} // namespace

SeekAction* SeekAction::create(float duration, float from, float to)
{
    auto* pAction = new SeekAction;
    return engine::finishCreate(pAction, pAction->initWithDuration(duration, from, to, false));
}

bool SeekAction::initWithDuration(float duration, float from, float to, bool reversed)
{
    // A negative duration becomes 0, which the start turns into the player's length.
    m_duration = duration < 0.0f ? 0.0f : duration;
    m_from = from;
    m_to = to;
    m_reversed = reversed;
    return true;
}

void SeekAction::startWithTarget(engine::Node* pTarget)
{
    PlayActionInterval::startWithTarget(pTarget);
    FlashPlayer* pPlayer = getPlayer();
    if (!pPlayer) {
        return;
    }
    // Read before the calls below change the state, so that a player that was not playing stays
    // paused at the end.
    m_resumeAtEnd = pPlayer->getState() == FlashPlayer::kStatePlaying;
    if (!m_resumeAtEnd) {
        pPlayer->play();
    }
    pPlayer->pauseAnimation();
    pPlayer->seek(m_from);
    const float length = pPlayer->getLength();
    if (m_to <= kEpsilon) {
        // Just before the end: from 2 s on the epsilon is lost in the float, and a player resumed at
        // its very end would never pass it again.
        m_to = std::min(length - kEpsilon, std::nextafter(length, 0.0f));
    }
    if (m_duration <= kEpsilon) {
        m_duration = length;
    }
}

void SeekAction::update(float t)
{
    FlashPlayer* pPlayer = getPlayer();
    if (!pPlayer) {
        return;
    }
    // From 1 to 3 at progress 0.25 this seeks to 1.5, or to 2.5 when reversed.
    pPlayer->seek(m_reversed ? m_to + (m_from - m_to) * t : m_from + (m_to - m_from) * t);
    if (t >= 1.0f && m_resumeAtEnd) {
        pPlayer->resumeAnimation();
    }
}

SeekAction* SeekAction::clone() const
{
    auto* pAction = new SeekAction;
    // Once this action has started, the copy receives the resolved end and duration rather than
    // the zeros.
    return engine::finishCreate(pAction, pAction->initWithDuration(m_duration, m_from, m_to, m_reversed));
}

SeekAction* SeekAction::reverse() const
{
    auto* pAction = new SeekAction;
    return engine::finishCreate(pAction, pAction->initWithDuration(m_duration, m_from, m_to, !m_reversed));
}

} // namespace jqv::flash::play_action
