#include "battle/production/BPActionMotionTransform.h"

#include "battle/BattleProductionPlayer.h"

#include <algorithm>
#include <cmath>

namespace jqv {

namespace {

// No production lasts this many frames (18 minutes at 60 a second); a data file that claims a longer
// stretch cannot stall the frame.
constexpr double kMaxSteps = 65536.0;

// A factor above 1 in magnitude would speed the caster up on every frame until its place is no number;
// a stretch only slows down or holds its speed, whatever the downloaded data says.
engine::Vec2 boundedFactors(const battleProduction::Vector2& deceleration)
{
    return {std::clamp(deceleration.x, -1.0f, 1.0f), std::clamp(deceleration.y, -1.0f, 1.0f)};
}

float slowDown(float velocity, float deceleration, float minimum)
{
    const float slowed = velocity * deceleration;
    if (std::fabs(slowed) < std::fabs(minimum)) {
        return std::copysign(minimum, slowed);
    }
    return slowed;
}

} // namespace

BPActionMotionTransform*
BPActionMotionTransform::create(const battleProduction::BPMotionTransformSrc& transform, float endTime,
                                float secondsPerFrame)
{
    const float duration = endTime - static_cast<float>(transform.frame) * secondsPerFrame;
    return engine::finishCreate(new BPActionMotionTransform(transform, duration, secondsPerFrame), true);
}

// A stretch whose end lies at or before its start (transforms out of order in the data) is instant,
// and the number of whole frames is bounded by the stretch's length, so no data file can stall the
// frame.
BPActionMotionTransform::BPActionMotionTransform(const battleProduction::BPMotionTransformSrc& transform,
                                                 float duration, float secondsPerFrame)
    : engine::IntervalAction(duration > 0.0f ? duration : 0.0f), m_transform(transform),
      m_deceleration(boundedFactors(transform.deceleration)),
      m_frameStep(duration > 0.0f && secondsPerFrame > 0.0f ? secondsPerFrame / duration : 0.0f),
      m_maxSteps(m_frameStep > 0.0f ? static_cast<int>(std::min(std::ceil(1.0 / m_frameStep), kMaxSteps)) : 0)
{
}

void BPActionMotionTransform::startWithTarget(engine::Node* pTarget)
{
    engine::IntervalAction::startWithTarget(pTarget);
    m_start = pTarget->getPosition();
    if (auto* pPlayer = dynamic_cast<BattleProductionPlayer*>(pTarget)) {
        pPlayer->setReverse(m_transform.reverse);
        pPlayer->setShadowBind(m_transform.shadowBind);
    }
}

engine::Vec2 BPActionMotionTransform::travelAt(float u) const
{
    engine::Vec2 velocity(m_transform.velocity.x, m_transform.velocity.y);
    engine::Vec2 travel;
    if (m_frameStep <= 0.0f) {
        return velocity;
    }
    for (int steps = 0; u > m_frameStep && steps < m_maxSteps; ++steps) {
        travel += velocity;
        velocity.x = slowDown(velocity.x, m_deceleration.x, m_transform.minimumVelocity.x);
        velocity.y = slowDown(velocity.y, m_deceleration.y, m_transform.minimumVelocity.y);
        u -= m_frameStep;
    }
    return travel + velocity * u;
}

void BPActionMotionTransform::update(float u)
{
    if (engine::Node* pTarget = getTarget()) {
        pTarget->setPosition(m_start + travelAt(u));
    }
}

} // namespace jqv
