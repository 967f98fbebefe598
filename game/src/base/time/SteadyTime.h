#pragma once

#include "engine/time/Clock.h"

#include <cstdint>

namespace jqv {

// Milliseconds of the engine's monotonic clock: durations measured on it survive a change of the
// device's wall clock.
inline std::uint64_t steadyMilliseconds()
{
    return static_cast<std::uint64_t>(engine::Clock::current().monotonicNanoseconds() / 1000000);
}

} // namespace jqv
