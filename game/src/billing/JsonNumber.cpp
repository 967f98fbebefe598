/*
 * Range-checks a JSON number in double before casting, since casting a value outside the target
 * type is undefined behaviour.
 */
#include "billing/JsonNumber.h"

#include "base/json11/Json.h"

#include <cmath>
#include <limits>

namespace jqv::billing {

namespace {

template <class T> T checked(const json11::Json& value, T fallback)
{
    if (!value.is_number()) {
        return fallback;
    }
    const double number = value.number_value();
    // The maximum plus one is a power of two, exact as a double.
    const double limit = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    // The upper bound is exclusive: for int, 2147483647.9 passes and is cut to 2147483647, while
    // 2147483648 gives the fallback.
    if (!std::isfinite(number) || number < static_cast<double>(std::numeric_limits<T>::lowest()) ||
        number >= limit) {
        return fallback;
    }
    return static_cast<T>(number);
}

} // namespace

int JsonNumber::toInt(const json11::Json& value, int fallback)
{
    return checked<int>(value, fallback);
}

std::int64_t JsonNumber::toInt64(const json11::Json& value, std::int64_t fallback)
{
    return checked<std::int64_t>(value, fallback);
}

} // namespace jqv::billing
