#pragma once

#include <cstdint>

namespace jqv {

// The battle's one random source for pop-up angles and drop jitters: 31-bit draws from a seedable
// generator, seeded once at start (tests seed it to replay a sequence). Main thread only.
class BattleRandom {
public:
    BattleRandom() = delete;

    static void seed(std::uint32_t value);
    // A 31-bit draw over 2^31: uniform in [0, 1).
    static double uniform();
    // A uniform value in [low, high).
    static float uniform(float low, float high);
};

} // namespace jqv
