#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace engine {
namespace lua {

// Turns a Lua number into an integer parameter of a generated binding: truncated toward zero and
// taken modulo 2^32, so 4294967295 is the all-bits mask and any script value (huge, negative, NaN)
// converts to a defined integer instead of an out-of-range cast.
template <class T> T toluaInteger(double value)
{
    static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(std::uint32_t));
    if (!std::isfinite(value)) {
        return T(0);
    }
    constexpr double kModulus = 4294967296.0;
    double wrapped = std::fmod(std::trunc(value), kModulus);
    if (wrapped < 0) {
        wrapped += kModulus;
    }
    return static_cast<T>(static_cast<std::uint32_t>(wrapped));
}

} // namespace lua
} // namespace engine
