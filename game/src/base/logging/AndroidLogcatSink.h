#pragma once

#include <boost/log/core/record_view.hpp>
#include <boost/log/sinks/basic_sink_backend.hpp>

#include <string>

namespace jqv::log {

// Writes each formatted line to the Android log under the tag "vardel", at the priority of the
// record's severity (verbose for a record without one).
class android_logcat_sink
    : public boost::log::sinks::basic_formatted_sink_backend<char, boost::log::sinks::concurrent_feeding> {
public:
    void consume(const boost::log::record_view& record, const string_type& line);
};

} // namespace jqv::log
