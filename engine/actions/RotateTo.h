#pragma once

#include "engine/actions/IntervalAction.h"

namespace engine {

// Turns the target to `degrees` the shorter way round: the turn is the difference to the start
// brought within -180 to 180 degrees (exactly 180 turns clockwise). At the end the rotation is
// `degrees` itself, not the start plus the turn.
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    RotateTo(float duration, float degrees) : IntervalAction(duration), m_end(degrees) {}

    float m_start = 0.0f;
    float m_turn = 0.0f;
    float m_end;
};

} // namespace engine
