#pragma once

#include <charconv>
#include <string>
#include <system_error>

namespace vardel {

// True, with `value` set, when the whole text is one decimal number of T's kind within its range:
// no sign for an unsigned T, no spaces, nothing after it; `value` stays as it was otherwise.
template <typename T> bool parseNumberText(const std::string& text, T& value)
{
    T parsed{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, parsed);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace vardel
