#pragma once

#include "engine/log/Log.h"

#include <string>

namespace fuzzsupport {

// Drops every log line from now on, the game's too (they reach the engine's sink): no target reads
// them, and kept for a run of millions of inputs they would only grow. Called after whatever installs
// a capturing sink of its own.
inline void quietLog()
{
    engine::setLogSink([](const std::string&) {});
}

} // namespace fuzzsupport
