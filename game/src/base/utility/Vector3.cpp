/*
 * Supplies a three-component vector's shared constants, in-place sign changes, extremes, tolerant
 * comparison and text form.
 */
#include "base/utility/Vector3.h"

#include "base/utility/Formatting.h"

#include <algorithm>
#include <cmath>

namespace jqv {

const Vector3 Vector3::zero(0.0f, 0.0f, 0.0f);
const Vector3 Vector3::unit(1.0f, 1.0f, 1.0f);

void Vector3::inverse()
{
    // Flips the signs and takes no reciprocals: (1, -2, 3) becomes (-1, 2, -3).
    x = -x;
    y = -y;
    z = -z;
}

void Vector3::abs()
{
    x = std::fabs(x);
    y = std::fabs(y);
    z = std::fabs(z);
}

float Vector3::maximum() const
{
    return std::max({x, y, z});
}

float Vector3::minimmum() const
{
    return std::min({x, y, z});
}

bool Vector3::equals(const Vector3& other, float epsilon) const
{
    // Each axis is held to the tolerance separately, bound included; a NaN component makes the
    // result false.
    return std::fabs(x - other.x) <= epsilon && std::fabs(y - other.y) <= epsilon &&
           std::fabs(z - other.z) <= epsilon;
}

std::string Vector3::toString() const
{
    return "(" + formatting::FormatFixed(x, 2) + ", " + formatting::FormatFixed(y, 2) + ", " +
           formatting::FormatFixed(z, 2) + ")";
}

} // namespace jqv
