/*
 * Converts the colours with alpha to three bytes; comparisons convert first, so alpha is ignored.
 */
#include "engine/math/Color3B.h"

#include "engine/math/Color4F.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// NaN and both infinities give 0; others are clamped, then rounded: 0.5 becomes 127.5 and so 128.
std::uint8_t channelFromFloat(float value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b)
{
}

Color3B::Color3B(const Color4F& c)
    : r(channelFromFloat(c.r)), g(channelFromFloat(c.g)), b(channelFromFloat(c.b))
{
}

bool Color3B::operator==(const Color4B& o) const
{
    return *this == Color3B(o);
}

bool Color3B::operator==(const Color4F& o) const
{
    return *this == Color3B(o);
}

} // namespace engine
