#pragma once

namespace jqv::indicator {

// Whether the client waits for an answer of the server.
enum class WaitResponding { kNotWaiting, kWaiting };

} // namespace jqv::indicator
