/*
 * Reads a leading decimal number after optional white space and one sign, stopping at the first
 * other character: -12abc gives -12, and text without leading digits gives 0.
 */
#include "billing/DecimalText.h"

#include <algorithm>
#include <limits>

namespace jqv::billing {

std::int32_t DecimalText::toInt(const std::string& text)
{
    // One past the maximum, so that -2147483648 stays exact; capping at each digit keeps long
    // input from overflowing.
    constexpr std::int64_t kBeyond = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    std::size_t at = text.find_first_not_of(" \t\n\r\f\v");
    if (at == std::string::npos) {
        return 0;
    }
    const bool negative = text[at] == '-';
    at += (text[at] == '-' || text[at] == '+') ? 1 : 0;
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), kBeyond);
    }
    value = negative ? -value : value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace jqv::billing
