/*
 * Converts severities to printed names and Android priorities, and setting texts to severities.
 * The three tables are indexed by the severity's value, so their order must follow the enum.
 */
#include "base/logging/SeverityLevel.h"

#include <boost/algorithm/string/predicate.hpp>

#include <array>

namespace jqv::log {

namespace {

constexpr std::array<const char*, 7> kPrintedNames = {"Console",     "Verbose", "Debug",   "Warning",
                                                      "Information", "Error",   "Critical"};

constexpr std::array<const char*, 7> kSettingNames = {"console",     "verbose", "debug",   "warning",
                                                      "information", "error",   "critical"};

// Warning, at index 3, has priority 5 and Information, at index 4, has 4, so priorities do not
// simply rise with the index.
constexpr std::array<int, 7> kAndroidPriorities = {2, 2, 3, 5, 4, 6, 7};

constexpr int kAndroidSilent = 8;

} // namespace

std::ostream& operator<<(std::ostream& out, SeverityLevel severity)
{
    if (severity < kPrintedNames.size()) {
        return out << kPrintedNames[severity];
    }
    return out << static_cast<unsigned>(severity);
}

SeverityLevel toSeverityLevel(const std::string& name, SeverityLevel fallback)
{
    // As a threshold, Console is the lowest level, so "*" lets every severity through.
    if (name == "*") {
        return Console;
    }
    for (unsigned level = 0; level < kSettingNames.size(); ++level) {
        // Case is ignored: "Error" and "error" both give Error.
        if (boost::algorithm::iequals(name, kSettingNames[level])) {
            return static_cast<SeverityLevel>(level);
        }
    }
    return fallback;
}

int toAndroidLogLevel(SeverityLevel severity)
{
    // A value outside the table gets the silent priority instead of reading past the end.
    return severity < kAndroidPriorities.size() ? kAndroidPriorities[severity] : kAndroidSilent;
}

} // namespace jqv::log
