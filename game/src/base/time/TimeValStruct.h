#pragma once

#include <cstdint>

namespace jqv {

// A time of day as the POSIX time value has it.
struct TimeValStruct {
    std::int32_t seconds = 0;
    std::int32_t microseconds = 0;
};

} // namespace jqv
