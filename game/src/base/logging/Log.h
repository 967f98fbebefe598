#pragma once

#include "base/logging/Channel.h"
#include "base/logging/SeverityLevel.h"

#include <boost/format/format_fwd.hpp>

#include <string>

namespace engine {
class Clock;
}

namespace jqv::log {

// What the log reads at start: the developer options "console" and "filter_log_level" and the
// application's temporary directory, below which the files go.
struct LogOptions {
    std::string console = "on";
    std::string filterLogLevel;
    std::string temporaryDirectory;
    // The wall clock of the records' times and of the files' midnight rotation; null for the
    // system's. It must answer from any thread while the log is up.
    const engine::Clock* pWallClock = nullptr;
};

// Every form does nothing while the log is not initialised; any thread may push.
void push(Channel channel, SeverityLevel severity, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void push(Channel channel, SeverityLevel severity, const std::string& text);
void push(Channel channel, SeverityLevel severity, const boost::format& format);

void initialize(const LogOptions& options);
void terminate();
// Flush every sink, for instance before the application enters the background.
void pause();
void resume();
bool isInitialized();
// The clock that `initialize` was given, or the system's.
const engine::Clock& wallClock();

bool verifyConsoleLogLevel(SeverityLevel severity);
bool verifyFileLogLevel(SeverityLevel severity);

// The folder the file sink writes to: always the "log" child of the temporary directory, and
// empty (no file sink) while that directory is unknown.
std::string logDirectory(const std::string& temporaryDirectory);

} // namespace jqv::log
