#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include <array>

namespace engine {

// A 4 x 4 matrix in column-major order: element 4 * column + row, the translation in 12, 13, 14.
class Mat4 {
public:
    // The identity.
    Mat4();
    explicit Mat4(const std::array<float, 16>& elements) : m(elements) {}

    static Mat4 translation(float x, float y, float z = 0.0f);
    static Mat4 scaling(float x, float y, float z = 1.0f);
    // Turns counter-clockwise by `radians` about the z axis (x to the right, y up).
    static Mat4 rotationZ(float radians);

    Mat4 operator*(const Mat4& other) const;
    bool operator==(const Mat4& other) const { return m == other.m; }

    Vec2 transformPoint(const Vec2& point) const;
    // With w = 1; the bottom row is left out.
    Vec3 transformPoint(const Vec3& point) const;
    // The axis-aligned box around the transformed corners.
    Rect transformRect(const Rect& rect) const;
    // The identity when the matrix is singular.
    Mat4 inverse() const;

    std::array<float, 16> m;
};

} // namespace engine
