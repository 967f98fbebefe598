#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// The monthly cards the game's web API lists: one card of a month's stones, which the monthly card
// page shows.
class MonthlyCardWorld {
public:
    static constexpr int kCardId = 1;
    static constexpr const char* kCardDescription =
        "300 stones at once, then 30 stones every day for 30 days.";

    static void serve(testkit::LocalLoginWorld& world);
};

} // namespace vardel::localworld
