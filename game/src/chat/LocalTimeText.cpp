/*
 * Turns a count of seconds into local time text, giving up with the empty text at each step that
 * cannot represent it.
 */
#include "chat/LocalTimeText.h"

#include <ctime>
#include <limits>

namespace jqv::chat {

namespace {

constexpr int kLastYear = 9999;
constexpr int kTmYearBase = 1900;
constexpr std::size_t kTextSize = 64;

} // namespace

std::string formatLocalTime(std::uint64_t seconds, const char* format)
{
    // Compared while still unsigned, because the cast could turn a larger value negative.
    if (seconds > static_cast<std::uint64_t>(std::numeric_limits<std::time_t>::max())) {
        return {};
    }
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // tm_year counts from 1900, so the highest value accepted is 9999 - 1900 = 8099.
    if (!localtime_r(&time, &local) || local.tm_year > kLastYear - kTmYearBase) {
        return {};
    }
    char text[kTextSize];
    // strftime returns 0 when the result and its terminator exceed the 64 bytes, which yields the
    // empty text.
    const std::size_t length = std::strftime(text, sizeof(text), format, &local);
    return std::string(text, length);
}

} // namespace jqv::chat
