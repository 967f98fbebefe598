/*
 * Each update first takes up movement made by others, then sets the start plus the share t of the
 * delta and remembers that position for the next comparison.
 */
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
    m_previousPosition = m_startPosition;
}

void MoveBy::update(float t)
{
    if (!m_pTarget) {
        return;
    }
    // With start 0 and delta 10 the target is at 5 at t = 0.5; pushed to 8 by another move, the
    // start becomes 3 and the move ends at 13.
    m_startPosition += m_pTarget->getPosition() - m_previousPosition;
    m_previousPosition = m_startPosition + m_delta * t;
    m_pTarget->setPosition(m_previousPosition);
}

} // namespace engine
