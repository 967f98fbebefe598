#pragma once

#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"

namespace engine {

// To fully opaque from the opacity at the start.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeOut* reverse() const override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

} // namespace engine
