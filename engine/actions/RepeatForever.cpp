#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(IntervalAction* action)
{
    return finishCreate(new RepeatForever(action), action != nullptr);
}

RepeatForever* RepeatForever::clone() const
{
    return create(m_pAction->clone());
}

RepeatForever* RepeatForever::reverse() const
{
    IntervalAction* backwards = m_pAction->reverse();
    return backwards ? create(backwards) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_pAction->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    m_pAction->step(dt);
    if (!m_pAction->isDone()) {
        return;
    }
    const float overshoot = m_pAction->getElapsed() - m_pAction->getDuration();
    m_pAction->stop();
    m_pAction->startWithTarget(m_pTarget.get());
    // A round shorter than the overshoot is not replayed within the same frame.
    if (overshoot >= 0.0f && overshoot < m_pAction->getDuration()) {
        m_pAction->step(overshoot);
    }
}

void RepeatForever::stop()
{
    m_pAction->stop();
    Action::stop();
}

} // namespace engine
