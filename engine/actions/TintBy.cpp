#include "engine/actions/TintBy.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

TintBy* TintBy::create(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue)
{
    return finishCreate(new TintBy(duration, deltaRed, deltaGreen, deltaBlue), true);
}

std::uint8_t TintBy::blendChannel(std::uint8_t from, float delta, float t)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(from + delta * t), 0L, 255L));
}

TintBy* TintBy::clone() const
{
    return create(m_duration, m_deltaRed, m_deltaGreen, m_deltaBlue);
}

TintBy* TintBy::reverse() const
{
    return create(m_duration, static_cast<std::int16_t>(-m_deltaRed),
                  static_cast<std::int16_t>(-m_deltaGreen), static_cast<std::int16_t>(-m_deltaBlue));
}

void TintBy::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    if (target) {
        m_start = target->getColor();
    }
}

void TintBy::update(float t)
{
    if (m_pTarget) {
        m_pTarget->setColor(Color3B(blendChannel(m_start.r, m_deltaRed, t),
                                    blendChannel(m_start.g, m_deltaGreen, t),
                                    blendChannel(m_start.b, m_deltaBlue, t)));
    }
}

} // namespace engine
