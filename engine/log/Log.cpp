/*
 * Formats printf-style messages and passes each line to the installed sink, or to stderr while the
 * sink is empty. `log` formats before any lock is taken. `logLine` and `setLogSink` share one
 * mutex, so a sink is not replaced while it runs.
 */
#include "engine/log/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex& sinkMutex()
{
    // Guards currentSink().
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink()
{
    static LogSink sink;
    return sink;
}

std::string formatLine(const char* format, va_list args)
{
    // Measuring uses up an argument list, so it works on a copy and leaves `args` for the second
    // pass.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // Negative means a formatting error, zero an empty message; both give an empty line.
    if (length <= 0) {
        return std::string();
    }
    // One more for the terminator: "abc" measures 3 and needs 4.
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

} // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    logLine(line);
}

void logLine(const std::string& line)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink()) {
        // Runs with the mutex held, and that mutex is not recursive: a sink must not log or set a
        // sink itself.
        currentSink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(LogSink sink)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    currentSink() = std::move(sink);
}

} // namespace engine
