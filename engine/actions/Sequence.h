#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/RefPtr.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Runs its actions one after another. A step that passes several boundaries finishes every child
// it passes in order (instant children fire when the time before them is complete) before
// updating the child it lands in. Null entries are left out.
class Sequence : public IntervalAction {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    // Each action reversed and in the opposite order; null when one of them has no reverse.
    Sequence* reverse() const override;

private:
    Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration);

    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    std::vector<double> m_startTimes;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace engine
