/*
 * Builds strings from printf-style arguments in two passes, measure then write, and from doubles
 * through a fixed stack buffer.
 */
#include "base/utility/Formatting.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace jqv::formatting {

std::string Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    // The measuring pass uses up its argument list, so it gets a copy and the original stays fresh
    // for writing.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text;
    if (length > 0) {
        // Written in place, its terminator over the string's own: a short text allocates nothing.
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    }
    va_end(arguments);
    return text;
}

} // namespace jqv::formatting

namespace jqv::formatting {

std::string FormatFixed(double value, int decimals)
{
    // The largest double has 309 integer digits, which with sign and point leaves room for 201
    // decimals; a longer result gives "".
    char buffer[512];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) {
        return std::string();
    }
    return std::string(buffer, result.ptr);
}

} // namespace jqv::formatting
