#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// The gift box's game server answers: one page holding one gift of money from the staff for the
// character, until the character accepts it; then the page is empty.
class GiftWorld {
public:
    static constexpr int kGiftMoney = 500;

    static void serve(testkit::LocalLoginWorld& world);
};

} // namespace vardel::localworld
