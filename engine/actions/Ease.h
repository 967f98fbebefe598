#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/RefPtr.h"

namespace engine {

enum class EaseKind {
    // t to the power of the rate; Out uses 1 / rate; InOut mirrors In about the middle.
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    BackIn,
    BackOut,
    BounceOut,
};

// Runs an action on eased time. The curves start at 0 and end at exactly 1.
class Ease : public IntervalAction {
public:
    // A null action makes it fail. The rate is used by In, Out and InOut only.
    static Ease* create(EaseKind kind, IntervalAction* action, float rate = 2.0f);
    static float apply(EaseKind kind, float t, float rate);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Ease(EaseKind kind, IntervalAction* action, float rate);

    EaseKind m_kind;
    RefPtr<IntervalAction> m_pAction;
    float m_rate;
};

} // namespace engine
