/*
 * Plain three-float vector with two kinds of comparison: operators compare components exactly,
 * while equals and the zero and unit checks built on it take an epsilon.
 */
#pragma once

#include <string>

namespace jqv {

class Vector3 {
public:
    static const Vector3 zero;
    static const Vector3 unit;

    Vector3() = default;
    Vector3(float x, float y, float z) : x(x), y(y), z(z) {}

    void inverse();
    void abs();

    float lengthSq() const { return x * x + y * y + z * z; }
    float maximum() const;
    float minimmum() const;

    // Exact, so a NaN component makes a vector unequal even to itself; values that come out of
    // arithmetic are better compared through equals.
    bool operator==(const Vector3& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(const Vector3& other) const { return !(*this == other); }
    bool equals(const Vector3& other, float epsilon) const;
    bool notequals(const Vector3& other, float epsilon) const { return !equals(other, epsilon); }
    bool isZero() const { return equals(zero, 0.000001f); }
    // All three components 1, not unit length.
    bool isUnit() const { return equals(unit, 0.000001f); }

    // "(%.2f, %.2f, %.2f)"
    std::string toString() const;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

} // namespace jqv
