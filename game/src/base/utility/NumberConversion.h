#pragma once

#include <cmath>
#include <limits>

namespace jqv {

// Converts a double to T, saturating at T's limits where a plain cast would be undefined; NaN
// gives the fallback.
template <class T> T saturatingCast(double value, T fallback)
{
    if (std::isnan(value)) {
        return fallback;
    }
    const double lowest = static_cast<double>(std::numeric_limits<T>::lowest());
    const double highest = static_cast<double>(std::numeric_limits<T>::max());
    if (value <= lowest) {
        return std::numeric_limits<T>::lowest();
    }
    // Wide integer maxima round up to a power of two when taken as double, so >= stays in range.
    if (value >= highest) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

} // namespace jqv
