#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// To fully transparent from the opacity at the start.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    // A fade in.
    IntervalAction* reverse() const override;

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

} // namespace engine
