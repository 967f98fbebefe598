/*
 * Passes each formatted log line on to the engine log with a numeric Android priority in front.
 */
#include "system/logging/AndroidLogcatSink.h"

#include "system/logging/GlobalLogger.h"

#include "engine/log/Log.h"

namespace jqv::log {

namespace {

constexpr int kVerbose = 2;

} // namespace

void android_logcat_sink::consume(const boost::log::record_view& record, const string_type& line)
{
    const auto severity = record[severity_key];
    // A record without a severity attribute gets the verbose level.
    const int priority = severity ? toAndroidLogLevel(*severity) : kVerbose;
    engine::log("[%d][vardel] %s", priority, line.c_str());
}

} // namespace jqv::log
