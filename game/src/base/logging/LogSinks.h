#pragma once

#include "base/logging/SeverityLevel.h"

#include <boost/log/sinks/sink.hpp>
#include <boost/smart_ptr/shared_ptr.hpp>

#include <string>

namespace engine {
class Clock;
}

namespace jqv::log {

using SinkPointer = boost::shared_ptr<boost::log::sinks::sink>;

// Each gives a ready sink with its format and filter, or an empty pointer.
SinkPointer initializeConsoleOutputLog(SeverityLevel threshold, const std::string& consoleOption);
// There is no debugger output on this platform.
SinkPointer initializeDebugOutputLog(SeverityLevel threshold);
// A new file is started at every local midnight of `wallClock`, which the sink keeps using.
SinkPointer initializeFileLog(SeverityLevel threshold, const std::string& temporaryDirectory,
                              const engine::Clock& wallClock);

} // namespace jqv::log
