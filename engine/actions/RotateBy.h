#pragma once

#include "engine/actions/IntervalAction.h"

namespace engine {

// Rotation from the target's rotation at the start, turned by `degrees` over the duration
// (positive turns clockwise on screen).
class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    RotateBy(float duration, float degrees) : IntervalAction(duration), m_delta(degrees) {}

    float m_start = 0.0f;
    float m_delta;
};

} // namespace engine
