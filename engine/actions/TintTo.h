#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/math/Color3B.h"

namespace engine {

// Colour from the target's colour at the start to `color`, each channel rounded and kept within a
// byte (eased time may leave 0 to 1).
class TintTo : public IntervalAction {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    TintTo(float duration, const Color3B& color) : IntervalAction(duration), m_end(color) {}

    Color3B m_start;
    Color3B m_end;
};

} // namespace engine
