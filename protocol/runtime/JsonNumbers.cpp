/*
 * Turns JSON numbers into the protocol's scalars: both integer readers fetch a double and clamp it
 * in one shared helper, and the byte is cut from the unsigned result.
 */
#include "protocol/runtime/JsonNumbers.h"

#include <cmath>
#include <limits>

namespace GmClProto::runtime {

namespace {

template <class Integer> Integer saturate(double number)
{
    if (std::isnan(number)) {
        return 0;
    }
    const double truncated = std::trunc(number);
    // The bounds are tested before the cast because casting an out-of-range double to an integer
    // is undefined. For unsigned int, -3.7 truncates to -3 and returns 0.
    if (truncated <= static_cast<double>(std::numeric_limits<Integer>::min())) {
        return std::numeric_limits<Integer>::min();
    }
    if (truncated >= static_cast<double>(std::numeric_limits<Integer>::max())) {
        return std::numeric_limits<Integer>::max();
    }
    return static_cast<Integer>(truncated);
}

} // namespace

int jsonToInt(const tavol::JSON::Value& value)
{
    return saturate<int>(value.getNumber<double>());
}

unsigned int jsonToUnsigned(const tavol::JSON::Value& value)
{
    return saturate<unsigned int>(value.getNumber<double>());
}

float jsonToFloat(const tavol::JSON::Value& value)
{
    return value.getNumber<float>();
}

unsigned char jsonToByte(const tavol::JSON::Value& value)
{
    // 300 gives 44, while 5e9 has already saturated to 0xFFFFFFFF and gives 255.
    return static_cast<unsigned char>(jsonToUnsigned(value) & 0xFFu);
}

} // namespace GmClProto::runtime
