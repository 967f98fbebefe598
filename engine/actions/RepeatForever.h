#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Restarts its action each time it ends and steps the new round by the time past the end, in the
// same frame (so instant actions at the start of a round fire at the boundary). It is never done;
// a null action makes `create` fail.
class RepeatForever : public Action {
public:
    static RepeatForever* create(IntervalAction* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    // Repeats the action's reverse; null when it has none.
    RepeatForever* reverse() const override;

    IntervalAction* getInnerAction() const { return m_pAction.get(); }

private:
    explicit RepeatForever(IntervalAction* action) : m_pAction(action) {}

    RefPtr<IntervalAction> m_pAction;
};

} // namespace engine
