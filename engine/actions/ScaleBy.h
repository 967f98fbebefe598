#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies the scale at the start by the given factors over the duration.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // By the inverse factors; null when a factor is 0.
    ScaleBy* reverse() const override;

private:
    ScaleBy(float duration, float factorX, float factorY)
        : ScaleTo(duration, factorX, factorY), m_factorX(factorX), m_factorY(factorY)
    {
    }

    float m_factorX;
    float m_factorY;
};

} // namespace engine
