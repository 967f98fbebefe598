#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs over its duration. Every step, the first included, adds the frame's seconds to the
// elapsed time, so an action of d seconds started in one frame is done after the frame in which
// the steps reach d. A step at least as long as the time left (`getDuration() - getElapsed()`)
// ends it exactly, so stepping by the time left finishes an action at once. A zero duration
// finishes at the first step.
class IntervalAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    IntervalAction* clone() const override = 0;
    IntervalAction* reverse() const override;

    float getElapsed() const { return static_cast<float>(m_elapsed); }

protected:
    explicit IntervalAction(float duration) : FiniteTimeAction(duration) {}
    // Moves the elapsed time back, for actions that repeat a stretch of themselves.
    void rewind(float seconds) { m_elapsed -= seconds; }

private:
    // Double, so that n frames of a float dt never add up to less than n times dt.
    double m_elapsed = 0.0;
    bool m_stepped = false;
};

} // namespace engine
