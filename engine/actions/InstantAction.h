#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Takes effect at its first step and is then done.
class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    InstantAction* clone() const override = 0;
    InstantAction* reverse() const override;

protected:
    InstantAction() : FiniteTimeAction(0.0f) {}

private:
    bool m_done = false;
};

} // namespace engine
