/*
 * Turns frame seconds into normalised time: a start resets the clock, and each step advances it
 * and passes update a t from 0 to 1.
 */
#include "engine/actions/IntervalAction.h"

#include <algorithm>

namespace engine {

void IntervalAction::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
    m_stepped = false;
}

void IntervalAction::step(float dt)
{
    m_stepped = true;
    const float left = m_duration - getElapsed();
    // getElapsed rounds to float, so adding exactly the time left could fall just short of the
    // duration; max lifts it to the end.
    m_elapsed = dt >= left ? std::max(m_elapsed + dt, static_cast<double>(m_duration)) : m_elapsed + dt;
    const float t =
        m_duration > 0.0f ? static_cast<float>(std::clamp(m_elapsed / m_duration, 0.0, 1.0)) : 1.0f;
    update(t);
}

IntervalAction* IntervalAction::reverse() const
{
    return nullptr;
}

bool IntervalAction::isDone() const
{
    // Without m_stepped a zero duration would count as done before its update(1) has run.
    return m_stepped && m_elapsed >= m_duration;
}

} // namespace engine
