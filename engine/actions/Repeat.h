#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs its action `times` times in a row; it lasts `times` x the action's duration. A step that
// passes the end of a round ends that round (its final state applied, the action stopped) and starts
// the next in the same step, so instant actions at the start of a round fire at the boundary. The
// step that reaches the whole duration ends the last round exactly. A null action or zero times
// makes `create` fail (null).
class Repeat : public IntervalAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    // Repeats the action's reverse; null when it has none.
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return m_pAction.get(); }
    unsigned getTimes() const { return m_times; }

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    RefPtr<FiniteTimeAction> m_pAction;
    unsigned m_times;
    unsigned m_round = 0;
    bool m_roundStarted = false;
};

} // namespace engine
