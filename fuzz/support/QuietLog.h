#pragma once

#include "base/logging/Log.h"

#include "engine/log/Log.h"

#include <string>

namespace fuzzsupport {

// Stops the game's log and drops every engine log line from now on: no target reads them, formatting
// them costs time on every input, and kept for a run of millions of inputs they would only grow.
// Called after whatever starts a capturing log of its own.
inline void quietLog()
{
    jqv::log::terminate();
    engine::setLogSink([](const std::string&) {});
}

} // namespace fuzzsupport
