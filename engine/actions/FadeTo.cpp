#include "engine/actions/FadeTo.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    return finishCreate(new FadeTo(duration, opacity), true);
}

FadeTo* FadeTo::clone() const
{
    return create(m_duration, m_toOpacity);
}

void FadeTo::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    m_fromOpacity = target ? target->getOpacity() : 0;
}

void FadeTo::update(float t)
{
    if (!m_pTarget) {
        return;
    }
    // Eased time may leave 0 to 1 (back easing), so the value is kept within a byte.
    const float value = m_fromOpacity + (static_cast<float>(m_toOpacity) - m_fromOpacity) * t;
    m_pTarget->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

} // namespace engine
