#pragma once

#include <ostream>
#include <string>

namespace jqv::log {

// The numeric order is the filtering order; Warning sits below Information on purpose.
enum SeverityLevel : unsigned {
    Console = 0,
    Verbose = 1,
    Debug = 2,
    Warning = 3,
    Information = 4,
    Error = 5,
    Critical = 6,
};

std::ostream& operator<<(std::ostream& out, SeverityLevel severity);

// Matches the settings' names ("console" or "*", "verbose", ... "critical") without regard to case.
SeverityLevel toSeverityLevel(const std::string& name, SeverityLevel fallback);

int toAndroidLogLevel(SeverityLevel severity);

} // namespace jqv::log
