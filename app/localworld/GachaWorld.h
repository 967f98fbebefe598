#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// The gacha's game server answers: one gacha for payment points on sale for ten years, its banner
// named after it, with one weapon among its pickups.
class GachaWorld {
public:
    static constexpr int kGachaID = 7;
    static constexpr const char* kBanner = "hunters";
    // The pickup: a sword, its icon and category.
    static constexpr int kPickupItem = 0x01000010;
    static constexpr int kPickupIcon = 100;
    static constexpr int kPickupCategory = 10001;

    static void serve(testkit::LocalLoginWorld& world);
};

} // namespace vardel::localworld
