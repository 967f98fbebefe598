#include "engine/actions/TintTo.h"

#include "engine/actions/TintBy.h"
#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, const Color3B& color)
{
    return finishCreate(new TintTo(duration, color), true);
}

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::clone() const
{
    return create(m_duration, m_end);
}

void TintTo::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    if (target) {
        m_start = target->getColor();
    }
}

void TintTo::update(float t)
{
    if (!m_pTarget) {
        return;
    }
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return TintBy::blendChannel(from, static_cast<float>(to) - from, t);
    };
    m_pTarget->setColor(
        Color3B(channel(m_start.r, m_end.r), channel(m_start.g, m_end.g), channel(m_start.b, m_end.b)));
}

} // namespace engine
