/*
 * Holds a width and a height with componentwise arithmetic. Conversion to and from Vec2 is
 * explicit on both sides, so a point does not silently pass for a size. Comparison is exact,
 * without a tolerance, and negative values are kept as they are.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr explicit Size(const Vec2& point) : width(point.x), height(point.y) {}

    constexpr Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    // The divisor is not checked; a zero gives infinity or NaN.
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    constexpr explicit operator Vec2() const { return {width, height}; }

    void setSize(float w, float h)
    {
        width = w;
        height = h;
    }
    constexpr bool equals(const Size& o) const { return *this == o; }

    static const Size ZERO;
};

// Defined out here because Size is still incomplete inside its own body.
inline constexpr Size Size::ZERO{0.0f, 0.0f};

} // namespace engine
