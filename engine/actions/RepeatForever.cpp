#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(IntervalAction* action)
{
    return finishCreate(new RepeatForever(action), action != nullptr);
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_action->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    m_action->step(dt);
    if (!m_action->isDone()) {
        return;
    }
    const float overshoot = m_action->getElapsed() - m_action->getDuration();
    m_action->stop();
    m_action->startWithTarget(m_target);
    // A round shorter than the overshoot is not replayed within the same frame.
    if (overshoot >= 0.0f && overshoot < m_action->getDuration()) {
        m_action->step(overshoot);
    }
}

void RepeatForever::stop()
{
    m_action->stop();
    Action::stop();
}

}
