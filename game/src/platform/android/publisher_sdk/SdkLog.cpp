#include "platform/android/publisher_sdk/SdkLog.h"

#include "standin/android/AndroidLog.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace QZ {

namespace {

constexpr std::size_t kShownIdCharacters = 4;

void write(int priority, const char* tag, const char* format, va_list arguments)
{
    va_list measure;
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::vector<char> text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
    if (length > 0) {
        std::vsnprintf(text.data(), text.size(), format, arguments);
    }
    standin::androidLogWrite(priority, tag, text.data());
}

} // namespace

void SdkLog::glue(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    write(kGluePriority, kTag, format, arguments);
    va_end(arguments);
}

void SdkLog::print(int priority, const char* tag, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    write(priority, tag, format, arguments);
    va_end(arguments);
}

std::string SdkLog::token(const std::string& value)
{
    return "<redacted " + std::to_string(value.size()) + " chars>";
}

std::string SdkLog::id(const std::string& value)
{
    if (value.empty()) {
        return value;
    }
    if (value.size() <= kShownIdCharacters) {
        return "****";
    }
    return "****" + value.substr(value.size() - kShownIdCharacters);
}

} // namespace QZ
