/*
 * Hands lines already formatted by the sink front end to the Android log, keeping no state between
 * calls, as suits the concurrent feeding its base declares.
 */
#include "base/logging/AndroidLogcatSink.h"

#include "base/logging/GlobalLogger.h"

#include "standin/android/AndroidLog.h"

namespace jqv::log {

void android_logcat_sink::consume(const boost::log::record_view& record, const string_type& line)
{
    const auto severity = record[severity_key];
    const int priority = severity ? toAndroidLogLevel(*severity) : standin::kAndroidLogVerbose;
    standin::androidLogWrite(priority, "vardel", line.c_str());
}

} // namespace jqv::log
