#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return finishCreate(new ScaleTo(duration, scaleX, scaleY), true);
}

ScaleTo* ScaleTo::clone() const
{
    return create(m_duration, m_endX, m_endY);
}

ScaleTo* ScaleTo::reverse() const
{
    return nullptr;
}

void ScaleTo::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    if (target) {
        m_startX = target->getScaleX();
        m_startY = target->getScaleY();
    }
}

void ScaleTo::update(float t)
{
    if (!m_pTarget) {
        return;
    }
    m_pTarget->setScaleX(m_startX + (m_endX - m_startX) * t);
    m_pTarget->setScaleY(m_startY + (m_endY - m_startY) * t);
}

} // namespace engine
