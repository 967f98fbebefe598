#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Each curve in three forms: In starts slowly, Out ends slowly, InOut does both, mirrored about
// the middle (its first half is In on doubled time, halved).
enum class EaseKind {
    // t to the power of the rate; Out uses the power 1 / rate.
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    // 2 to the power 10 (t - 1).
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    // Overshoots: In dips below 0 at the start, Out passes 1 before the end (by about 10 %).
    BackIn,
    BackOut,
    BackInOut,
    // A spring whose swings decay; the parameter is its period in normalised time.
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    // Out falls and bounces three times against 1.
    BounceIn,
    BounceOut,
    BounceInOut,
};

// Runs an action on eased time. Every curve gives exactly 0 at t = 0 and exactly 1 at t = 1.
class Ease : public IntervalAction {
public:
    static constexpr float kDefaultRate = 2.0f;
    static constexpr float kDefaultPeriod = 0.3f;

    // With the kind's default parameter: the rate 2 for In, Out and InOut, the period 0.3 for the
    // elastic curves. A null action makes it fail.
    static Ease* create(EaseKind kind, IntervalAction* action);
    // `parameter` is the rate of In, Out and InOut and the period of the elastic curves; the other
    // curves have none and ignore it.
    static Ease* create(EaseKind kind, IntervalAction* action, float parameter);
    static float defaultParameter(EaseKind kind);
    // The curve for playing backwards: In and Out swap, InOut stays. Each curve's Out is its In
    // played backwards, but for the rate curves, whose Out is the power 1 / rate.
    static EaseKind mirrored(EaseKind kind);
    static float apply(EaseKind kind, float t, float parameter);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Ease* clone() const override;
    // The action's reverse on the mirrored curve (In and Out swap, InOut stays); null when the
    // action has no reverse.
    Ease* reverse() const override;

    EaseKind getKind() const { return m_kind; }
    IntervalAction* getInnerAction() const { return m_pAction.get(); }

private:
    Ease(EaseKind kind, IntervalAction* action, float parameter);

    EaseKind m_kind;
    RefPtr<IntervalAction> m_pAction;
    float m_parameter;
};

} // namespace engine
