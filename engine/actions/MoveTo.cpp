#include "engine/actions/MoveTo.h"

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
    return nullptr;
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    m_delta = m_endPosition - m_startPosition;
}

} // namespace engine
