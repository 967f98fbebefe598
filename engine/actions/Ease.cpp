/*
 * Reshapes the normalised time that an inner interval action receives. A step of the Ease reaches
 * update, which sends t through apply and hands the result to the inner action's update; the inner
 * action is not stepped, so its own elapsed time plays no part. apply settles both ends, then
 * picks the helper of the curve's family. The in-out forms are built from the In curve by inOut,
 * except for sine, which has one formula for both halves. Start and stop are passed on to the
 * inner action.
 */
#include "engine/actions/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve overshoots by the same share on each half.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// Four parabolas of equal steepness, each shifted to its centre and lifted so that neighbours meet
// at 1. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 / 2.75; the second is lowest at t
// = 1.5 / 2.75 with 0.75 and is back at 1 after another 0.5 / 2.75.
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

float backIn(float t, float overshoot)
{
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}

float backOut(float t, float overshoot)
{
    const float u = t - 1.0f;
    return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
}

// At t = 1 the sine's argument is -pi / 2, which gives 1. Towards t = 0 the power shrinks the
// swing to about 0.001. The period divides, so it must not be 0.
float elasticIn(float t, float period)
{
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - period / 4.0f) * 2.0f * kPi / period);
}

float elasticOut(float t, float period)
{
    return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4.0f) * 2.0f * kPi / period) + 1.0f;
}

// The first half runs `in` on doubled time, the second mirrors it.
template <class In> float inOut(float t, In in)
{
    // The halves meet at 0.5 because in(1) is 1. With the square curve t = 0.25 gives 0.5 * 0.25 =
    // 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

float applyRate(EaseKind kind, float t, float rate)
{
    const auto in = [rate](float u) { return std::pow(u, rate); };
    switch (kind) {
    case EaseKind::In:
        return in(t);
    case EaseKind::Out:
        // The inverse function of In, not In played backwards: at rate 2, t = 0.25 gives 0.5,
        // where the mirrored square would give 0.4375.
        return std::pow(t, 1.0f / rate);
    default:
        return inOut(t, in);
    }
}

float applySine(EaseKind kind, float t)
{
    switch (kind) {
    case EaseKind::SineIn:
        return 1.0f - std::cos(t * kPi / 2.0f);
    case EaseKind::SineOut:
        return std::sin(t * kPi / 2.0f);
    default:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    }
}

float applyExponential(EaseKind kind, float t)
{
    // The power is still about 0.001 at u = 0, so 0 is returned outright there.
    const auto in = [](float u) { return u <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (u - 1.0f)); };
    switch (kind) {
    case EaseKind::ExponentialIn:
        return in(t);
    case EaseKind::ExponentialOut:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    default:
        return inOut(t, in);
    }
}

float applyBack(EaseKind kind, float t)
{
    switch (kind) {
    case EaseKind::BackIn:
        return backIn(t, kBackOvershoot);
    case EaseKind::BackOut:
        return backOut(t, kBackOvershoot);
    default:
        // inOut halves the dip, so the larger overshoot (about 2.59) is needed: it dips to about
        // -0.2, which shows as -0.1, as deep as the plain In curve.
        return inOut(t, [](float u) { return backIn(u, kBackInOutOvershoot); });
    }
}

float applyElastic(EaseKind kind, float t, float period)
{
    switch (kind) {
    case EaseKind::ElasticIn:
        return elasticIn(t, period);
    case EaseKind::ElasticOut:
        return elasticOut(t, period);
    default:
        return inOut(t, [period](float u) { return elasticIn(u, period); });
    }
}

float applyBounce(EaseKind kind, float t)
{
    const auto in = [](float u) { return 1.0f - bounceOut(1.0f - u); };
    switch (kind) {
    case EaseKind::BounceIn:
        return in(t);
    case EaseKind::BounceOut:
        return bounceOut(t);
    default:
        return inOut(t, in);
    }
}

} // namespace

Ease* Ease::create(EaseKind kind, IntervalAction* action)
{
    return create(kind, action, defaultParameter(kind));
}

Ease* Ease::create(EaseKind kind, IntervalAction* action, float parameter)
{
    if (!action) {
        return nullptr;
    }
    return finishCreate(new Ease(kind, action, parameter), true);
}

// Reads the duration from the action, so create has to turn null away before this runs.
Ease::Ease(EaseKind kind, IntervalAction* action, float parameter)
    : IntervalAction(action->getDuration()), m_kind(kind), m_pAction(action), m_parameter(parameter)
{
}

Ease* Ease::clone() const
{
    // The inner action holds the state of a run, so the copy needs its own; a shared one would mix
    // two runs.
    return create(m_kind, m_pAction->clone(), m_parameter);
}

Ease* Ease::reverse() const
{
    IntervalAction* backwards = m_pAction->reverse();
    return backwards ? create(mirrored(m_kind), backwards, m_parameter) : nullptr;
}

EaseKind Ease::mirrored(EaseKind kind)
{
    switch (kind) {
    case EaseKind::In:
        return EaseKind::Out;
    case EaseKind::Out:
        return EaseKind::In;
    case EaseKind::SineIn:
        return EaseKind::SineOut;
    case EaseKind::SineOut:
        return EaseKind::SineIn;
    case EaseKind::ExponentialIn:
        return EaseKind::ExponentialOut;
    case EaseKind::ExponentialOut:
        return EaseKind::ExponentialIn;
    case EaseKind::BackIn:
        return EaseKind::BackOut;
    case EaseKind::BackOut:
        return EaseKind::BackIn;
    case EaseKind::ElasticIn:
        return EaseKind::ElasticOut;
    case EaseKind::ElasticOut:
        return EaseKind::ElasticIn;
    case EaseKind::BounceIn:
        return EaseKind::BounceOut;
    case EaseKind::BounceOut:
        return EaseKind::BounceIn;
    default:
        return kind;
    }
}

float Ease::defaultParameter(EaseKind kind)
{
    switch (kind) {
    case EaseKind::ElasticIn:
    case EaseKind::ElasticOut:
    case EaseKind::ElasticInOut:
        return kDefaultPeriod;
    default:
        return kDefaultRate;
    }
}

float Ease::apply(EaseKind kind, float t, float parameter)
{
    // Settled before any curve runs, so the inner action gets its exact start and end although
    // some formulas miss them by about 0.001. This also cuts off time outside 0 to 1, so an Ease
    // inside one with a back curve flattens that overshoot.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (kind) {
    case EaseKind::In:
    case EaseKind::Out:
    case EaseKind::InOut:
        return applyRate(kind, t, parameter);
    case EaseKind::SineIn:
    case EaseKind::SineOut:
    case EaseKind::SineInOut:
        return applySine(kind, t);
    case EaseKind::ExponentialIn:
    case EaseKind::ExponentialOut:
    case EaseKind::ExponentialInOut:
        return applyExponential(kind, t);
    case EaseKind::BackIn:
    case EaseKind::BackOut:
    case EaseKind::BackInOut:
        return applyBack(kind, t);
    case EaseKind::ElasticIn:
    case EaseKind::ElasticOut:
    case EaseKind::ElasticInOut:
        return applyElastic(kind, t, parameter);
    case EaseKind::BounceIn:
    case EaseKind::BounceOut:
    case EaseKind::BounceInOut:
        return applyBounce(kind, t);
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
    // Back and elastic curves pass values below 0 or above 1, so an inner action has to cope with
    // them, as FadeTo does by clamping.
    m_pAction->update(apply(m_kind, t, m_parameter));
}

void Ease::stop()
{
    m_pAction->stop();
    IntervalAction::stop();
}

} // namespace engine
