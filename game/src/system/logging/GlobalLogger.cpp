/*
 * Defines the logger shared by the whole program, which Boost.Log builds on first use.
 */
#include "system/logging/GlobalLogger.h"

#include <boost/log/attributes/clock.hpp>
#include <boost/log/attributes/constant.hpp>
#include <boost/log/attributes/current_process_id.hpp>
#include <boost/log/attributes/current_thread_id.hpp>

namespace jqv::log {

BOOST_LOG_GLOBAL_LOGGER_INIT(glob_logger, GlobalLoggerType)
{
    namespace attrs = boost::log::attributes;
    GlobalLoggerType logger;
    logger.add_attribute("TimeStamp", attrs::local_clock());
    // Attributes are looked up by their exact name, so a reader of this one must use the same
    // spelling.
    logger.add_attribute("ProccessID", attrs::current_process_id());
    logger.add_attribute("ThreadID", attrs::current_thread_id());
    return logger;
}

} // namespace jqv::log
