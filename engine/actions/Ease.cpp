#include "engine/actions/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;

float bounceOut(float t)
{
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

} // namespace

Ease* Ease::create(EaseKind kind, IntervalAction* action, float rate)
{
    if (!action) {
        return nullptr;
    }
    return finishCreate(new Ease(kind, action, rate), true);
}

Ease::Ease(EaseKind kind, IntervalAction* action, float rate)
    : IntervalAction(action->getDuration()), m_kind(kind), m_pAction(action), m_rate(rate)
{
}

float Ease::apply(EaseKind kind, float t, float rate)
{
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (kind) {
    case EaseKind::In:
        return std::pow(t, rate);
    case EaseKind::Out:
        return std::pow(t, 1.0f / rate);
    case EaseKind::InOut:
        return t < 0.5f ? 0.5f * std::pow(2.0f * t, rate) : 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, rate);
    case EaseKind::SineIn:
        return 1.0f - std::cos(t * kPi / 2.0f);
    case EaseKind::SineOut:
        return std::sin(t * kPi / 2.0f);
    case EaseKind::SineInOut:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case EaseKind::ExponentialIn:
        return std::pow(2.0f, 10.0f * (t - 1.0f));
    case EaseKind::ExponentialOut:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case EaseKind::BackIn:
        return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
    case EaseKind::BackOut: {
        const float u = t - 1.0f;
        return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
    }
    case EaseKind::BounceOut:
        return bounceOut(t);
    }
    return t;
}

void Ease::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    m_pAction->startWithTarget(target);
}

void Ease::update(float t)
{
    m_pAction->update(apply(m_kind, t, m_rate));
}

void Ease::stop()
{
    m_pAction->stop();
    IntervalAction::stop();
}

} // namespace engine
