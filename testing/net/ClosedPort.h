#pragma once

#include <cstdint>

namespace testkit {

// A loopback port that nothing listens on: one the system handed out and took back at once.
uint16_t closedLoopbackPort();

} // namespace testkit
