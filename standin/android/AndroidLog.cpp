/*
 * Formats Android-style log calls into single lines and hands them to the engine log; the printf
 * form expands its arguments first and then goes through the plain write.
 */
#include "standin/android/AndroidLog.h"

#include "engine/log/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace standin {

std::string androidLogLine(int priority, const char* tag, const char* text)
{
    // A null tag becomes empty and a null text "(null)"; priority 4, tag "net" and text "up" give
    // "[4][net] up".
    return "[" + std::to_string(priority) + "][" + (tag ? tag : "") + "] " + (text ? text : "(null)");
}

int androidLogWrite(int priority, const char* tag, const char* text)
{
    engine::logLine(androidLogLine(priority, tag, text));
    return 1;
}

int androidLogPrint(int priority, const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    // Measuring uses up a va_list, so it works on a copy and the original stays good for the real
    // formatting.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::vector<char> text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
    if (length > 0) {
        std::vsnprintf(text.data(), text.size(), format, args);
    }
    va_end(args);
    return androidLogWrite(priority, tag, text.data());
}

} // namespace standin
