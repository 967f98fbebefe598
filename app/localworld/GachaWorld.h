#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// The gacha's game server answers: one gacha for payment points on sale for a day, its banner named
// after it, with one weapon among its pickups.
class GachaWorld {
public:
    static constexpr int kGachaID = 7;
    static constexpr const char* kBanner = "hunters";

    static void serve(testkit::LocalLoginWorld& world);
};

} // namespace vardel::localworld
