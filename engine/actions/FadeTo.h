#pragma once

#include "engine/actions/IntervalAction.h"

#include <cstdint>

namespace engine {

// Opacity from the target's opacity at the start to `opacity`.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    FadeTo(float duration, std::uint8_t opacity) : IntervalAction(duration), m_toOpacity(opacity) {}

private:
    std::uint8_t m_fromOpacity = 0;

protected:
    std::uint8_t m_toOpacity;
};

} // namespace engine
