/*
 * Maps its own time onto rounds of an inner action and takes each round through start, update and
 * stop. m_round counts the finished rounds, and m_roundStarted tells update whether to start the
 * current one and stop whether it has to be ended.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    if (!action || times == 0) {
        return nullptr;
    }
    return finishCreate(new Repeat(action, times), true);
}

// A zero-length action makes the whole repeat zero-length: its first step gives t = 1, and all
// rounds run in that one update.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : IntervalAction(static_cast<float>(static_cast<double>(action->getDuration()) * times)),
      m_pAction(action), m_times(times)
{
}

Repeat* Repeat::clone() const
{
    return create(m_pAction->clone(), m_times);
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* backwards = m_pAction->reverse();
    return backwards ? create(backwards, m_times) : nullptr;
}

void Repeat::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    m_round = 0;
    m_roundStarted = false;
}

void Repeat::update(float t)
{
    // Rounds done so far, with the fraction of the current one.
    const double rounds =
        t >= 1.0f ? m_times : std::clamp(static_cast<double>(t) * m_times, 0.0, 1.0 * m_times);
    // The action may stop this one (a call that stops its node's actions): then nothing more runs.
    while (m_pTarget && m_round < m_times) {
        if (!m_roundStarted) {
            m_pAction->startWithTarget(m_pTarget.get());
            m_roundStarted = true;
        }
        // One long step may cross several rounds: with 3 times and t = 0.9, rounds is 2.7, so
        // rounds 0 and 1 are completed in order and round 2 is updated with 0.7.
        if (rounds < m_round + 1.0) {
            m_pAction->update(static_cast<float>(rounds - m_round));
            return;
        }
        m_pAction->update(1.0f);
        m_pAction->stop();
        m_roundStarted = false;
        ++m_round;
    }
}

void Repeat::stop()
{
    // Only a round under way is ended here; update has already stopped the finished ones.
    if (m_roundStarted) {
        m_pAction->stop();
        m_roundStarted = false;
    }
    IntervalAction::stop();
}

} // namespace engine
