/*
 * Computes each position afresh from the start captured in startWithTarget, so moves that others
 * make meanwhile are overwritten.
 */
#include "engine/actions/JumpBy.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& offset, float height, unsigned jumps)
{
    return finishCreate(new JumpBy(duration, offset, height, jumps), true);
}

JumpBy* JumpBy::clone() const
{
    return create(m_duration, m_offset, m_height, m_jumps);
}

JumpBy* JumpBy::reverse() const
{
    // Only the offset is negated; the height stays, so the hops still rise on the way back.
    return create(m_duration, -m_offset, m_height, m_jumps);
}

void JumpBy::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    m_start = target ? target->getPosition() : Vec2();
}

void JumpBy::update(float t)
{
    if (!m_pTarget) {
        return;
    }
    const float hops = t * static_cast<float>(m_jumps);
    const float f = hops - std::floor(hops);
    // With 2 jumps, t = 0.25 gives f = 0.5 and a lift of the full height; t = 0.5 gives f = 0 and
    // no lift.
    const float lift = 4.0f * m_height * f * (1.0f - f);
    m_pTarget->setPosition(m_start + Vec2(m_offset.x * t, m_offset.y * t + lift));
}

} // namespace engine
