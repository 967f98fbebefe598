#pragma once

#include <atomic>

namespace jqv::patcher {

using LogFunctionType = void (*)(const char* format, ...);

// The installed patcher log function; none by default, so the diagnostic lines are dropped.
extern std::atomic<LogFunctionType> LogFunction;

// Formats into a 16,384-byte buffer and hands the text to the installed log function.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace jqv::patcher
