#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/math/Color3B.h"

#include <cstdint>

namespace engine {

// Colour from the target's colour at the start, each channel changed by its delta over the
// duration, rounded and kept within a byte.
class TintBy : public IntervalAction {
public:
    static TintBy* create(float duration, std::int16_t deltaRed, std::int16_t deltaGreen,
                          std::int16_t deltaBlue);

    // `from + delta x t`, rounded to the nearest whole value and kept within 0 to 255.
    static std::uint8_t blendChannel(std::uint8_t from, float delta, float t);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

private:
    TintBy(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue)
        : IntervalAction(duration), m_deltaRed(deltaRed), m_deltaGreen(deltaGreen), m_deltaBlue(deltaBlue)
    {
    }

    Color3B m_start;
    std::int16_t m_deltaRed;
    std::int16_t m_deltaGreen;
    std::int16_t m_deltaBlue;
};

} // namespace engine
