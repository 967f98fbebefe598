#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return finishCreate(new MoveBy(duration, delta), true);
}

MoveBy* MoveBy::clone() const
{
    return create(m_duration, m_delta);
}

MoveBy* MoveBy::reverse() const
{
    return create(m_duration, -m_delta);
}

void MoveBy::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    m_startPosition = target ? target->getPosition() : Vec2();
}

void MoveBy::update(float t)
{
    if (m_pTarget) {
        m_pTarget->setPosition(m_startPosition + m_delta * t);
    }
}

} // namespace engine
