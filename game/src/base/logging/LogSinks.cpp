/*
 * Builds the log's sinks, each made of a back end, a line format and a severity filter;
 * registering them with the core is left to the caller. The console sink writes on the thread that
 * logs, while the file sink queues records for a thread of its own. An empty pointer tells the
 * caller that there is no such sink.
 */
#include "base/logging/LogSinks.h"

#include "base/logging/AndroidLogcatSink.h"
#include "base/logging/GlobalLogger.h"
#include "base/logging/Log.h"
#include "base/logging/MidnightRotation.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/log/expressions.hpp>
#include <boost/log/sinks/async_frontend.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/sinks/text_file_backend.hpp>
#include <boost/log/support/date_time.hpp>
#include <boost/make_shared.hpp>

#include <ios>

namespace jqv::log {

namespace {

namespace expr = boost::log::expressions;
namespace keywords = boost::log::keywords;
namespace sinks = boost::log::sinks;

constexpr const char* kTimeStampFormat = "%Y-%m-%d %H:%M:%S";
// A file is closed at 64 KiB and the stored files may total 512 KiB, so about eight full ones are
// kept before the oldest are deleted.
constexpr unsigned kRotationSize = 64 * 1024;
constexpr unsigned kStoredFilesMaxSize = 512 * 1024;
// The collector also deletes old files when less than 100 MiB would stay free on the device.
constexpr unsigned long long kMinFreeSpace = 100ull * 1024 * 1024;

auto timeStamp()
{
    return expr::format_date_time<boost::posix_time::ptime>("TimeStamp", kTimeStampFormat);
}

auto thresholdFilter(SeverityLevel threshold)
{
    // A record without a severity is refused, so the comparison decides only for records that
    // carry one.
    return expr::has_attr(severity_key) && severity_key >= threshold;
}

} // namespace

SinkPointer initializeConsoleOutputLog(SeverityLevel threshold, const std::string& consoleOption)
{
    // The match is exact and case-sensitive: "On" gives no console sink.
    if (consoleOption != "on") {
        return SinkPointer();
    }
    auto sink = boost::make_shared<sinks::synchronous_sink<android_logcat_sink>>();
    sink->set_formatter(expr::format("[%1%][%2%][%3%] %4%") % timeStamp() % channel_key % severity_key %
                        expr::smessage);
    sink->set_filter(thresholdFilter(threshold));
    return sink;
}

SinkPointer initializeDebugOutputLog(SeverityLevel)
{
    return SinkPointer();
}

SinkPointer initializeFileLog(SeverityLevel threshold, const std::string& temporaryDirectory,
                              const engine::Clock& wallClock)
{
    const std::string directory = logDirectory(temporaryDirectory);
    if (directory.empty()) {
        return SinkPointer();
    }
    // %3N writes the file counter with three digits, which keeps several files of one day apart.
    // Append mode continues an existing file instead of truncating it. A new file starts at the
    // size limit or at midnight, whichever comes first.
    auto backend = boost::make_shared<sinks::text_file_backend>(
        keywords::file_name = directory + "/vardel_%Y-%m-%d.%3N.log",
        keywords::open_mode = std::ios_base::out | std::ios_base::app,
        keywords::rotation_size = kRotationSize, keywords::time_based_rotation = MidnightRotation(wallClock),
        keywords::auto_flush = true);
    // The target is the folder being written to, so finished files stay in place and only the
    // limits remove them.
    backend->set_file_collector(sinks::file::make_collector(keywords::target = directory,
                                                            keywords::max_size = kStoredFilesMaxSize,
                                                            keywords::min_free_space = kMinFreeSpace));
    // Needs the collector set above. It counts files left by earlier runs towards the limits, and
    // the true argument moves the file counter past theirs.
    backend->scan_for_files(sinks::file::scan_all, true);

    using FileSink = sinks::asynchronous_sink<sinks::text_file_backend, sinks::unbounded_fifo_queue>;
    // The queue has no upper bound, so logging threads do not wait for the disk, but a backlog
    // takes memory.
    auto sink = boost::make_shared<FileSink>(backend);
    sink->set_formatter(expr::format("%1%\t%2%\t%3%\t%4%") % timeStamp() % channel_key % severity_key %
                        expr::smessage);
    sink->set_filter(thresholdFilter(threshold));
    return sink;
}

} // namespace jqv::log
