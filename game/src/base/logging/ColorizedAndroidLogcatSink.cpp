/*
 * Writes log lines to the Android log between a colour escape and a reset. consume reads the
 * record's severity, colourOf turns it into an escape, and log_print joins the pieces.
 */
#include "base/logging/ColorizedAndroidLogcatSink.h"

#include "base/logging/GlobalLogger.h"

#include "standin/android/AndroidLog.h"

namespace jqv::log {

const char* colourOf(SeverityLevel severity)
{
    switch (severity) {
    case Debug:
        return "\033[0;32m";
    case Warning:
        return "\033[1;33m";
    case Information:
        return "\033[1;36m";
    case Error:
        return "\033[1;31m";
    case Critical:
        return "\033[1;41m";
    // Console and Verbose end here, as does a value outside the enum.
    default:
        return nullptr;
    }
}

void log_print(SeverityLevel severity, const char* colour, const std::string& line)
{
    // The line is an argument and not the format, so a percent sign in it prints unchanged.
    standin::androidLogPrint(toAndroidLogLevel(severity), "vardel", "%s%s\033[0m\n",
                             colour != nullptr ? colour : "", line.c_str());
}

void colorized_android_logcat_sink::consume(const boost::log::record_view& record, const string_type& line)
{
    const auto severity = record[severity_key];
    if (!severity) {
        log_print(Console, nullptr, line);
        return;
    }
    log_print(*severity, colourOf(*severity), line);
}

} // namespace jqv::log
