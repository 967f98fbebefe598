/*
 * Implements the vector operations that need branches or trigonometry, and the tests on lines and
 * segments. The line tests rest on cross products compared with exactly zero, so nearly parallel
 * lines still count as crossing. The segment tests build on the line tests: first the crossing
 * parameters, then, for lines without a single crossing, the shared stretch. Output pointers may
 * be null and are written only on success.
 */
#include "engine/math/Vec2.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The coordinate along which a line's points are ordered: y for an upright line, else x.
float along(const Vec2& p, bool upright)
{
    return upright ? p.y : p.x;
}

} // namespace

bool Vec2::fuzzyEquals(const Vec2& o, float variance) const
{
    return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
}

float Vec2::angle(const Vec2& a, const Vec2& b)
{
    // Both arguments scale with the two lengths, so neither vector needs to be normalised. The
    // absolute value keeps the result within 0 to pi: (1, 0) and (0, -2) give atan2(2, 0), a
    // quarter turn.
    return std::atan2(std::fabs(a.cross(b)), a.dot(b));
}

void Vec2::add(const Vec2& a, const Vec2& b, Vec2* pResult)
{
    if (pResult) {
        *pResult = a + b;
    }
}

void Vec2::subtract(const Vec2& a, const Vec2& b, Vec2* pResult)
{
    if (pResult) {
        *pResult = a - b;
    }
}

void Vec2::normalize()
{
    const float n = length();
    if (n > 0.0f) {
        *this = *this / n;
    }
}

Vec2 Vec2::getNormalized() const
{
    Vec2 v = *this;
    v.normalize();
    return v;
}

void Vec2::clamp(const Vec2& min, const Vec2& max)
{
    // std::clamp needs its low bound first, so the bounds are sorted for each axis and the corners
    // may come in either order: x = 9 between 8 and 2 becomes 8.
    x = std::clamp(x, std::min(min.x, max.x), std::max(min.x, max.x));
    y = std::clamp(y, std::min(min.y, max.y), std::max(min.y, max.y));
}

void Vec2::clamp(const Vec2& v, const Vec2& min, const Vec2& max, Vec2* pResult)
{
    if (pResult) {
        *pResult = v.getClampPoint(min, max);
    }
}

void Vec2::rotate(const Vec2& point, float angle)
{
    *this = rotateByAngle(point, angle);
}

// Both coordinates are computed before set() stores either. (1, 0) turned by (0, 2) becomes (0,
// 2): a quarter turn, twice as long.
void Vec2::rotate(const Vec2& direction)
{
    set(x * direction.x - y * direction.y, x * direction.y + y * direction.x);
}

void Vec2::smooth(const Vec2& target, float elapsedTime, float responseTime)
{
    // With a response time of zero or more the fraction never exceeds 1, so the target is not
    // overshot: 1 elapsed with a response of 3 covers a quarter of the way.
    if (elapsedTime > 0.0f) {
        *this += (target - *this) * (elapsedTime / (elapsedTime + responseTime));
    }
}

float Vec2::getAngle(const Vec2& o) const
{
    const Vec2 a = getNormalized();
    const Vec2 b = o.getNormalized();
    return std::atan2(a.cross(b), a.dot(b));
}

Vec2 Vec2::getClampPoint(const Vec2& min, const Vec2& max) const
{
    Vec2 v = *this;
    v.clamp(min, max);
    return v;
}

Vec2 Vec2::compOp(const std::function<float(float)>& function) const
{
    // Calling an empty std::function would throw, so the vector comes back unchanged.
    if (!function) {
        return *this;
    }
    return {function(x), function(y)};
}

Vec2 Vec2::project(const Vec2& o) const
{
    const float n = o.lengthSquared();
    // Dividing by the squared length spares normalising `o`: (3, 4) on (2, 0) is (2, 0) * 6 / 4 =
    // (3, 0).
    return n > 0.0f ? o * (dot(o) / n) : ZERO;
}

Vec2 Vec2::rotateByAngle(const Vec2& pivot, float angle) const
{
    Vec2 v = *this - pivot;
    v.rotate(forAngle(angle));
    return pivot + v;
}

bool Vec2::isLineIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D, float* pS, float* pT)
{
    const Vec2 ab = B - A;
    const Vec2 cd = D - C;
    // Crossing A + s ab = C + t cd with cd removes t, and crossing it with ab removes s; both
    // leave this denominator. For (0, 0)-(4, 0) and (1, -1)-(1, 1) it is 8, which gives s = 2 / 8
    // and t = 4 / 8.
    const float denominator = ab.cross(cd);
    if (ab.isZero() || cd.isZero() || denominator == 0.0f) {
        return false;
    }
    const Vec2 ac = C - A;
    if (pS) {
        *pS = ac.cross(cd) / denominator;
    }
    if (pT) {
        *pT = ac.cross(ab) / denominator;
    }
    return true;
}

bool Vec2::isLineOverlap(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D)
{
    const Vec2 ab = B - A;
    // Parallel, and C lies on the line through A and B. C and D may coincide, which asks whether
    // that point is on the line; A and B may not.
    return !ab.isZero() && ab.cross(D - C) == 0.0f && ab.cross(C - A) == 0.0f;
}

bool Vec2::isLineParallel(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D)
{
    const Vec2 ab = B - A;
    const Vec2 cd = D - C;
    return !ab.isZero() && !cd.isZero() && ab.cross(cd) == 0.0f && !isLineOverlap(A, B, C, D);
}

bool Vec2::isSegmentOverlap(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D, Vec2* pStart,
                            Vec2* pEnd)
{
    if (!isLineOverlap(A, B, C, D)) {
        return false;
    }
    // On an upright line x is the same everywhere and cannot order the points.
    const bool upright = A.x == B.x;
    auto ordered = [upright](Vec2 p, Vec2 q) {
        return along(p, upright) <= along(q, upright) ? std::pair{p, q} : std::pair{q, p};
    };
    const auto [abStart, abEnd] = ordered(A, B);
    const auto [cdStart, cdEnd] = ordered(C, D);
    // The shared stretch runs from the later start to the earlier end: 0..4 and 6..2, sorted to
    // 2..6, share 2..4. Segments that only touch share one point, and start equals end.
    const Vec2 start = along(abStart, upright) >= along(cdStart, upright) ? abStart : cdStart;
    const Vec2 end = along(abEnd, upright) <= along(cdEnd, upright) ? abEnd : cdEnd;
    if (along(start, upright) > along(end, upright)) {
        return false;
    }
    if (pStart) {
        *pStart = start;
    }
    if (pEnd) {
        *pEnd = end;
    }
    return true;
}

bool Vec2::isSegmentIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D)
{
    float s = 0.0f;
    float t = 0.0f;
    if (isLineIntersect(A, B, C, D, &s, &t)) {
        return s >= 0.0f && s <= 1.0f && t >= 0.0f && t <= 1.0f;
    }
    // Reached when the lines have no single crossing, where collinear segments may still share
    // points.
    return isSegmentOverlap(A, B, C, D);
}

Vec2 Vec2::getIntersectPoint(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D)
{
    float s = 0.0f;
    if (!isLineIntersect(A, B, C, D, &s)) {
        // A real crossing at the origin gives the same value; isLineIntersect() tells the two
        // apart.
        return ZERO;
    }
    return A + (B - A) * s;
}

} // namespace engine
