#pragma once

#include <cstdint>

namespace jqv {

// The event notices' own 64-bit Mersenne twister, seeded once at start-up (tests seed it to replay
// a sequence). Main thread only.
class EventRandom {
public:
    EventRandom() = delete;

    static void seed(std::uint64_t value);
    // A uniform integer in [0, n - 1] in the manner of the standard uniform integer distribution:
    // the draws above the largest multiple of n are thrown away. 0 for n = 0.
    static std::uint64_t uniform(std::uint64_t n);
};

} // namespace jqv
