#pragma once

#include <cmath>
#include <functional>

namespace engine {

// Angles are in radians; "cross" is the z of the 3-D cross product.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}
    // The vector from `from` to `to`.
    constexpr Vec2(const Vec2& from, const Vec2& to) : x(to.x - from.x), y(to.y - from.y) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }
    // Ordered by x, then by y.
    constexpr bool operator<(const Vec2& o) const { return x == o.x ? y < o.y : x < o.x; }

    constexpr bool isZero() const { return x == 0.0f && y == 0.0f; }
    constexpr bool isOne() const { return x == 1.0f && y == 1.0f; }
    constexpr bool equals(const Vec2& o) const { return *this == o; }
    // Each coordinate within `variance` of the other's.
    bool fuzzyEquals(const Vec2& o, float variance) const;

    float length() const { return std::hypot(x, y); }
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    static constexpr float dot(const Vec2& a, const Vec2& b) { return a.dot(b); }
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // The unsigned angle between the two vectors.
    static float angle(const Vec2& a, const Vec2& b);

    void set(float xValue, float yValue)
    {
        x = xValue;
        y = yValue;
    }
    void set(const Vec2& o) { *this = o; }
    void set(const Vec2& from, const Vec2& to) { *this = Vec2(from, to); }
    void setPoint(float xValue, float yValue) { set(xValue, yValue); }
    void add(const Vec2& o) { *this += o; }
    static void add(const Vec2& a, const Vec2& b, Vec2* pResult);
    void subtract(const Vec2& o) { *this -= o; }
    static void subtract(const Vec2& a, const Vec2& b, Vec2* pResult);
    void scale(float s) { *this = *this * s; }
    void scale(const Vec2& s) { set(x * s.x, y * s.y); }
    void negate() { *this = -*this; }
    // A zero vector stays zero.
    void normalize();
    Vec2 getNormalized() const;
    void clamp(const Vec2& min, const Vec2& max);
    static void clamp(const Vec2& v, const Vec2& min, const Vec2& max, Vec2* pResult);
    // Turns about `point` by `angle`.
    void rotate(const Vec2& point, float angle);
    // Turns by the angle of `direction` (a complex product, scaled by its length).
    void rotate(const Vec2& direction);
    // Moves towards `target` by elapsed / (elapsed + response) of the way; no step for a time <= 0.
    void smooth(const Vec2& target, float elapsedTime, float responseTime);

    float getLength() const { return length(); }
    constexpr float getLengthSq() const { return lengthSquared(); }
    float getDistance(const Vec2& o) const { return distance(o); }
    constexpr float getDistanceSq(const Vec2& o) const { return distanceSquared(o); }
    // The direction's angle from the x axis.
    float getAngle() const { return std::atan2(y, x); }
    // The signed angle from this vector to `o`.
    float getAngle(const Vec2& o) const;
    constexpr Vec2 getPerp() const { return {-y, x}; }
    constexpr Vec2 getRPerp() const { return {y, -x}; }
    constexpr Vec2 getMidpoint(const Vec2& o) const { return {(x + o.x) / 2, (y + o.y) / 2}; }
    Vec2 getClampPoint(const Vec2& min, const Vec2& max) const;
    Vec2 compOp(const std::function<float(float)>& function) const;
    // This vector projected on `o`; zero on a zero vector.
    Vec2 project(const Vec2& o) const;
    constexpr Vec2 unrotate(const Vec2& o) const { return {x * o.x + y * o.y, y * o.x - x * o.y}; }
    constexpr Vec2 lerp(const Vec2& o, float alpha) const { return *this * (1.0f - alpha) + o * alpha; }
    Vec2 rotateByAngle(const Vec2& pivot, float angle) const;
    static Vec2 forAngle(float angle) { return {std::cos(angle), std::sin(angle)}; }

    // The lines through A-B and C-D. A point A + S (B - A) = C + T (D - C) where they cross;
    // parallel or overlapping lines do not cross, and a line of two equal points is none.
    static bool isLineIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D,
                                float* pS = nullptr, float* pT = nullptr);
    static bool isLineOverlap(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D);
    static bool isLineParallel(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D);
    // The segments lie on one line and share a stretch from *pStart to *pEnd.
    static bool isSegmentOverlap(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D,
                                 Vec2* pStart = nullptr, Vec2* pEnd = nullptr);
    static bool isSegmentIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D);
    // Zero when the lines do not cross.
    static Vec2 getIntersectPoint(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D);

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 UNIT_X;
    static const Vec2 UNIT_Y;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ONE{1.0f, 1.0f};
inline constexpr Vec2 Vec2::UNIT_X{1.0f, 0.0f};
inline constexpr Vec2 Vec2::UNIT_Y{0.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT{0.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT{1.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1.0f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0.0f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0.0f};

} // namespace engine
