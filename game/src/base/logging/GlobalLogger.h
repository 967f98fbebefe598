#pragma once

#include "base/logging/Channel.h"
#include "base/logging/SeverityLevel.h"

#include <boost/log/expressions/keyword.hpp>
#include <boost/log/sources/global_logger_storage.hpp>
#include <boost/log/sources/severity_channel_logger.hpp>

namespace jqv::log {

BOOST_LOG_ATTRIBUTE_KEYWORD(severity_key, "Severity", SeverityLevel)
BOOST_LOG_ATTRIBUTE_KEYWORD(channel_key, "Channel", Channel)

using GlobalLoggerType = boost::log::sources::severity_channel_logger_mt<SeverityLevel, Channel>;

// Made on first use; it stamps every record with the time, the process and the thread.
BOOST_LOG_GLOBAL_LOGGER(glob_logger, GlobalLoggerType)

} // namespace jqv::log
