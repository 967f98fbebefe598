#include "engine/actions/RotateTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees)
{
    return finishCreate(new RotateTo(duration, degrees), true);
}

RotateTo* RotateTo::clone() const
{
    return create(m_duration, m_end);
}

void RotateTo::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    m_start = target ? target->getRotation() : 0.0f;
    float turn = std::fmod(m_end - m_start, 360.0f);
    if (turn > 180.0f) {
        turn -= 360.0f;
    } else if (turn <= -180.0f) {
        turn += 360.0f;
    }
    m_turn = turn;
}

void RotateTo::update(float t)
{
    if (m_pTarget) {
        m_pTarget->setRotation(t == 1.0f ? m_end : m_start + m_turn * t);
    }
}

} // namespace engine
