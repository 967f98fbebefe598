#pragma once

#include <cstdint>
#include <string>

namespace jqv::chat {

// A server time in seconds since 1970 as local time in the strftime format; the empty text when the
// time is beyond the platform's range or its year above 9999.
std::string formatLocalTime(std::uint64_t seconds, const char* format);

} // namespace jqv::chat
