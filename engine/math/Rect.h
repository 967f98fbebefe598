/*
 * Keeps an axis-aligned rectangle as an origin and a size, from which the getters derive the edges
 * and the centre. The tests and the union work on those derived edges, so they rely on a size that
 * is not negative: the origin is then the corner with the smallest coordinates. A negative size is
 * stored as given and puts the maximum edge below the minimum.
 */
#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <algorithm>

namespace engine {

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges included.
    constexpr bool containsPoint(const Vec2& p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Touching edges count: (0, 0, 2, 2) and (2, 0, 1, 1) intersect, since 2 < 2 is false.
    constexpr bool intersectsRect(const Rect& o) const
    {
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool equals(const Rect& o) const { return *this == o; }
    void setRect(float x, float y, float w, float h) { *this = Rect(x, y, w, h); }
    // The smallest rectangle holding both.
    constexpr Rect unionWithRect(const Rect& o) const
    {
        // (0, 0, 2, 2) with (5, 1, 1, 4) gives (0, 0, 6, 5). A rectangle of zero size still counts
        // as a point, so a union with ZERO stretches to (0, 0).
        const float minX = std::min(getMinX(), o.getMinX());
        const float minY = std::min(getMinY(), o.getMinY());
        return {minX, minY, std::max(getMaxX(), o.getMaxX()) - minX, std::max(getMaxY(), o.getMaxY()) - minY};
    }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }

    static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace engine
