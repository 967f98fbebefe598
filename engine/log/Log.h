#pragma once

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

// The engine's own log output, printf style; one call is one line.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Hands a finished line to the sink as it is.
void logLine(const std::string& line);

// Replaces where lines go (stderr by default); tests capture them. An empty sink restores stderr.
void setLogSink(LogSink sink);

} // namespace engine
