#pragma once

#include "base/logging/SeverityLevel.h"

#include <boost/log/core/record_view.hpp>
#include <boost/log/sinks/basic_sink_backend.hpp>

#include <string>

namespace jqv::log {

// The Android log back end that colours lines by severity with terminal escapes; offered, but the
// client installs the plain one.
class colorized_android_logcat_sink
    : public boost::log::sinks::basic_formatted_sink_backend<char, boost::log::sinks::concurrent_feeding> {
public:
    void consume(const boost::log::record_view& record, const string_type& line);
};

// Writes "<colour><line>\033[0m\n"; a null colour writes none.
void log_print(SeverityLevel severity, const char* colour, const std::string& line);

// The escape sequence of a severity, or null for those shown uncoloured.
const char* colourOf(SeverityLevel severity);

} // namespace jqv::log
