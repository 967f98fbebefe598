/*
 * Runs the log's life cycle and the path of a record. initialize sets thresholds and clock,
 * registers the sinks with the Boost.Log core and raises the flag last; push formats its text and
 * passes it to emit, which opens, fills and pushes a record; terminate undoes the setup. The flag,
 * the thresholds and the clock pointer are atomic because any thread may push. The list of sinks
 * is a plain vector, so initialize, terminate, pause and resume must not overlap.
 */
#include "base/logging/Log.h"

#include "base/logging/ExceptionHandler.h"
#include "base/logging/GlobalLogger.h"
#include "base/logging/LogSinks.h"

#include "engine/time/SystemClock.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/format.hpp>
#include <boost/log/core/core.hpp>
#include <boost/log/sources/record_ostream.hpp>
#include <boost/log/utility/exception_handler.hpp>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <new>
#include <vector>

namespace jqv::log {

namespace {

// The sinks get copies of the thresholds when they are built, so changing these later would affect
// the verify functions but not the filters.
std::atomic<SeverityLevel> s_consoleThreshold{Information};
std::atomic<SeverityLevel> s_fileThreshold{Information};
std::atomic<bool> s_initialized{false};
std::vector<SinkPointer> s_sinks;
// Not owned; null selects the system clock.
std::atomic<const engine::Clock*> s_pWallClock{nullptr};

const engine::Clock& systemClock()
{
    static const engine::SystemClock s_clock;
    return s_clock;
}

// One name sets both thresholds, two set console and file in that order: "debug:error" gives Debug
// for the console and Error for the file. An unknown name keeps the current threshold, and three
// or more parts change nothing.
void applyFilterLogLevel(const std::string& value)
{
    if (value.empty()) {
        return;
    }
    std::vector<std::string> parts;
    boost::algorithm::split(parts, value, boost::algorithm::is_any_of(": "),
                            boost::algorithm::token_compress_off);
    if (parts.size() == 1) {
        const SeverityLevel both = toSeverityLevel(parts[0], s_consoleThreshold);
        s_consoleThreshold = both;
        s_fileThreshold = both;
    } else if (parts.size() == 2) {
        s_consoleThreshold = toSeverityLevel(parts[0], s_consoleThreshold);
        s_fileThreshold = toSeverityLevel(parts[1], s_fileThreshold);
    }
}

// An empty pointer means the sink is not wanted. The others are also remembered here for flushing
// and removal.
void install(const SinkPointer& sink)
{
    if (sink) {
        boost::log::core::get()->add_sink(sink);
        s_sinks.push_back(sink);
    }
}

void flushAll()
{
    for (const SinkPointer& sink : s_sinks) {
        sink->flush();
    }
}

void emit(Channel channel, SeverityLevel severity, const char* text)
{
    GlobalLoggerType& logger = glob_logger::get();
    boost::log::record record = logger.open_record(
        (boost::log::keywords::channel = channel, boost::log::keywords::severity = severity));
    // The record is empty when logging is disabled or no sink's filter accepts it, and the text is
    // then not streamed.
    if (record) {
        boost::log::record_ostream stream(record);
        stream << text;
        // The stream buffers, so the text must be flushed into the record before the record is
        // pushed.
        stream.flush();
        logger.push_record(std::move(record));
    }
}

} // namespace

void push(Channel channel, SeverityLevel severity, const char* format, ...)
{
    if (!isInitialized()) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    // vsnprintf uses up the list it is given, so the measuring pass works on a copy and the
    // original remains for the real one.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // The extra byte holds the terminator: a text of 5 characters needs 6. An empty or failed
    // result leaves a single zero byte, which is logged as an empty text.
    std::vector<char> buffer(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
    if (length > 0) {
        std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    }
    va_end(arguments);
    emit(channel, severity, buffer.data());
}

void push(Channel channel, SeverityLevel severity, const std::string& text)
{
    if (isInitialized()) {
        emit(channel, severity, text.c_str());
    }
}

void push(Channel channel, SeverityLevel severity, const boost::format& format)
{
    if (isInitialized()) {
        emit(channel, severity, format.str().c_str());
    }
}

void initialize(const LogOptions& options)
{
    // Reset first, so that a second start does not inherit the thresholds of the one before.
    s_consoleThreshold = Information;
    s_fileThreshold = Information;
    applyFilterLogLevel(options.filterLogLevel);
    // Must precede the file sink, which is given the result of wallClock() below.
    s_pWallClock = options.pWallClock;
    // With std::nothrow, exceptions not derived from std::exception go to the handler's form
    // without arguments instead of reaching the caller of push.
    boost::log::core::get()->set_exception_handler(
        boost::log::make_exception_handler<std::exception>(exception_handler(), std::nothrow));
    install(initializeConsoleOutputLog(s_consoleThreshold, options.console));
    install(initializeDebugOutputLog(s_consoleThreshold));
    install(initializeFileLog(s_fileThreshold, options.temporaryDirectory, wallClock()));
    // A core without sinks prints every record through the library's own default sink.
    boost::log::core::get()->set_logging_enabled(!s_sinks.empty());
    // Made before the flag is set: threads that first log at the same time would otherwise race
    // through the logger's lazy construction, whose check is not synchronised.
    glob_logger::get();
    s_initialized = true;
}

void terminate()
{
    // Lowered first, so that later pushes return before they touch the core.
    s_initialized = false;
    boost::log::core::get()->set_logging_enabled(false);
    for (const SinkPointer& sink : s_sinks) {
        boost::log::core::get()->remove_sink(sink);
        // Flushed after its removal, so no new records arrive while the queued ones are written.
        sink->flush();
    }
    s_sinks.clear();
    s_pWallClock = nullptr;
}

void pause()
{
    flushAll();
}

void resume()
{
    flushAll();
}

bool isInitialized()
{
    return s_initialized;
}

const engine::Clock& wallClock()
{
    const engine::Clock* pClock = s_pWallClock;
    return pClock != nullptr ? *pClock : systemClock();
}

bool verifyConsoleLogLevel(SeverityLevel severity)
{
    return severity >= s_consoleThreshold;
}

bool verifyFileLogLevel(SeverityLevel severity)
{
    return severity >= s_fileThreshold;
}

std::string logDirectory(const std::string& temporaryDirectory)
{
    if (temporaryDirectory.empty()) {
        return std::string();
    }
    // Both "/tmp" and "/tmp/" give "/tmp/log".
    const bool endsWithSeparator = temporaryDirectory.back() == '/';
    return temporaryDirectory + (endsWithSeparator ? "log" : "/log");
}

} // namespace jqv::log
