/*
 * Builds, multiplies, applies and inverts 4 x 4 transforms. Elements are stored column by column,
 * so row r of column c is at 4 * c + r and a translation sits in elements 12 to 14. Points are
 * treated as column vectors, which means the right-hand matrix of a product acts first. The
 * factory functions start from the identity made by the default constructor and overwrite only the
 * elements they need.
 */
#include "engine/math/Mat4.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mat4::Mat4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}
{
}

Mat4 Mat4::translation(float x, float y, float z)
{
    Mat4 result;
    result.m[12] = x;
    result.m[13] = y;
    result.m[14] = z;
    return result;
}

Mat4 Mat4::scaling(float x, float y, float z)
{
    Mat4 result;
    result.m[0] = x;
    result.m[5] = y;
    result.m[10] = z;
    return result;
}

// Positive angles turn the x axis toward the y axis: a quarter turn takes (1, 0) to about (0, 1).
Mat4 Mat4::rotationZ(float radians)
{
    Mat4 result;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    result.m[0] = c;
    result.m[1] = s;
    result.m[4] = -s;
    result.m[5] = c;
    return result;
}

// The result applies `other` first and this matrix second: translation(10, 0, 0) * scaling(2, 2,
// 1) takes the point (3, 0) to 6 and then to 16.
Mat4 Mat4::operator*(const Mat4& other) const
{
    Mat4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Row `row` of this matrix times column `column` of the other.
                sum += m[4 * k + row] * other.m[4 * column + k];
            }
            result.m[4 * column + row] = sum;
        }
    }
    return result;
}

// Treats the point as lying at z = 0 and drops the resulting z. The bottom row is not used, so
// there is no perspective divide.
Vec2 Mat4::transformPoint(const Vec2& point) const
{
    return {m[0] * point.x + m[4] * point.y + m[12], m[1] * point.x + m[5] * point.y + m[13]};
}

Vec3 Mat4::transformPoint(const Vec3& point) const
{
    return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
            m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
            m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
}

// Gives the upright box around the four transformed corners. A quarter turn of {0, 0, 4, 2} spans
// x from -2 to 0 and y from 0 to 4, so the result is about {-2, 0, 2, 4}. At other angles the box
// is larger than the turned shape.
Rect Mat4::transformRect(const Rect& rect) const
{
    const Vec2 corners[4] = {
        transformPoint({rect.getMinX(), rect.getMinY()}), transformPoint({rect.getMaxX(), rect.getMinY()}),
        transformPoint({rect.getMinX(), rect.getMaxY()}), transformPoint({rect.getMaxX(), rect.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Returns the identity when the matrix cannot be inverted, as with scaling(0, 1, 1), so a caller
// that must know has to test for that itself.
Mat4 Mat4::inverse() const
{
    // Cofactor expansion of the general 4 x 4 inverse.
    const auto& a = m;
    // Filled with the undivided cofactors, already transposed into their final places. It is
    // separate from `m` because each entry reads the original elements.
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first column times the matching cofactors, reusing the values above. For scaling(2, 4,
    // 1), `inv[0]` is 4 and the determinant 2 * 4 = 8.
    const float determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The finite test also catches NaN, which does not compare equal to zero.
    if (determinant == 0.0f || !std::isfinite(determinant)) {
        return Mat4();
    }
    for (float& value : inv) {
        // Continuing the example, 4 / 8 gives 0.5, the inverse of the x scale 2.
        value /= determinant;
    }
    return Mat4(inv);
}

} // namespace engine
