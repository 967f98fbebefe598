#pragma once

#include "engine/actions/IntervalAction.h"

namespace engine {

// Scale from the target's scale at the start to the given x and y scales.
class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override;

protected:
    ScaleTo(float duration, float scaleX, float scaleY)
        : IntervalAction(duration), m_endX(scaleX), m_endY(scaleY)
    {
    }

    float m_startX = 1.0f;
    float m_startY = 1.0f;
    float m_endX;
    float m_endY;
};

} // namespace engine
