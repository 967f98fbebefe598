#pragma once

#include <string>

namespace jqv {

// The name of a received enum value for a log line; a value the enum does not list shows as its
// number, so a log line never throws.
template <class Enum> std::string receivedEnumName(const Enum& value)
{
    if (value.value >= 0 && value.value < Enum::kCount) {
        return Enum::kNames[value.value];
    }
    return std::to_string(value.value);
}

} // namespace jqv
