/*
 * Formats an epoch second in the local time zone; a failed conversion or a text over 63 bytes
 * gives an empty string.
 */
#include "gift/GiftLocalTime.h"

#include <ctime>

namespace jqv::gift {

std::string formatLocalTime(std::int64_t seconds, const char* format)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (!localtime_r(&time, &parts)) {
        return {};
    }
    char text[64] = {};
    return std::strftime(text, sizeof(text), format, &parts) > 0 ? std::string(text) : std::string();
}

} // namespace jqv::gift
