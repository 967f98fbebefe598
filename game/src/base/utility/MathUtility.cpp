/*
 * Wraps angles into one turn and finds where two segments cross, using the signs of triangle
 * areas.
 */
#include "base/utility/MathUtility.h"

#include <cmath>

namespace jqv {

namespace {

constexpr float kTwoPi = 6.2831855f;

float signedArea(const engine::Vec2& p, const engine::Vec2& q, const engine::Vec2& r)
{
    return (p.x - r.x) * (q.y - r.y) - (p.y - r.y) * (q.x - r.x);
}

} // namespace

float adjustRadianTo2PI(float angle)
{
    if (angle >= 0.0f) {
        return std::fmod(angle, kTwoPi);
    }
    return kTwoPi - std::fmod(-angle, kTwoPi);
}

bool testSegmentIntersect(const engine::Vec2& a1, const engine::Vec2& a2, const engine::Vec2& b1,
                          const engine::Vec2& b2, engine::Vec2& out)
{
    const float s1 = signedArea(a1, a2, b2);
    const float s2 = signedArea(a1, a2, b1);
    if (!(s1 * s2 < 0.0f)) {
        return false;
    }
    const float s3 = signedArea(b1, b2, a1);
    // The fourth area follows from the other three. For (0,0)-(2,2) against (0,2)-(2,0), s1 = -4,
    // s2 = 4, s3 = -4, s4 = 4, so t = 0.5 and the crossing is (1,1).
    const float s4 = s3 + s2 - s1;
    if (!(s3 * s4 < 0.0f)) {
        return false;
    }
    const float t = s3 / (s3 - s4);
    out = a1 + (a2 - a1) * t;
    return true;
}

} // namespace jqv
