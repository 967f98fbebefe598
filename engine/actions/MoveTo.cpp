/*
 * Reuses MoveBy's start but replaces its update, leaving out the correction for foreign moves, so
 * the end position stays fixed.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return finishCreate(new MoveTo(duration, position), true);
}

MoveTo* MoveTo::clone() const
{
    return create(m_duration, m_endPosition);
}

MoveTo* MoveTo::reverse() const
{
    // The start is known only once the action runs, so there is nothing to reverse to.
    return nullptr;
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Needs the start position that MoveBy has just captured.
    m_delta = m_endPosition - m_startPosition;
}

void MoveTo::update(float t)
{
    if (m_pTarget) {
        m_pTarget->setPosition(m_startPosition + m_delta * t);
    }
}

} // namespace engine
