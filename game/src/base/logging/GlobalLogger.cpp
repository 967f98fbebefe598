/*
 * Builds the single logger that the log writes through and attaches the attributes its records
 * carry. The initialiser runs once, while recordTime runs again for each record, so every record
 * gets its own time.
 */
#include "base/logging/GlobalLogger.h"

#include "base/logging/Log.h"

#include "engine/time/Clock.h"

#include <boost/date_time/c_local_time_adjustor.hpp>
#include <boost/date_time/posix_time/conversion.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/log/attributes/constant.hpp>
#include <boost/log/attributes/current_process_id.hpp>
#include <boost/log/attributes/current_thread_id.hpp>
#include <boost/log/attributes/function.hpp>

#include <cstdint>
#include <ctime>

namespace jqv::log {

namespace {

// The log's wall-clock time in local time.
boost::posix_time::ptime recordTime()
{
    namespace time = boost::posix_time;
    // from_time_t takes whole seconds, so the rest is added separately: 1500000 microseconds
    // become 1 second plus 500000 microseconds.
    const std::int64_t microseconds = wallClock().wallMicroseconds();
    const time::ptime utc = time::from_time_t(static_cast<std::time_t>(microseconds / 1000000)) +
                            time::microseconds(microseconds % 1000000);
    return boost::date_time::c_local_adjustor<time::ptime>::utc_to_local(utc);
}

} // namespace

BOOST_LOG_GLOBAL_LOGGER_INIT(glob_logger, GlobalLoggerType)
{
    namespace attrs = boost::log::attributes;
    GlobalLoggerType logger;
    // The formatters in LogSinks.cpp look this attribute up by name and type, so both must stay
    // the same there and here.
    logger.add_attribute("TimeStamp", attrs::make_function(&recordTime));
    logger.add_attribute("ProccessID", attrs::current_process_id());
    logger.add_attribute("ThreadID", attrs::current_thread_id());
    return logger;
}

} // namespace jqv::log
