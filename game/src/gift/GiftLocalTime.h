#pragma once

#include <cstdint>
#include <string>

namespace jqv::gift {

// The local time of the second since the epoch in the strftime format; empty when it cannot be told.
std::string formatLocalTime(std::int64_t seconds, const char* format);

} // namespace jqv::gift
