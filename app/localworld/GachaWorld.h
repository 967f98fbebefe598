#pragma once

#include "localworld/GiftWorld.h"
#include "localworld/PaymentPoints.h"

#include "testing/login/LocalLoginWorld.h"

#include <memory>

namespace vardel::localworld {

// The gacha's game server answers: one gacha for payment points on sale for ten years, its banner
// named after it, with one weapon among its pickups. A draw the character's stones pay for gives that
// sword, sent to the gift box; one they do not is refused with the server's message.
class GachaWorld {
public:
    static constexpr int kGachaID = 7;
    static constexpr const char* kBanner = "hunters";
    // The pickup: a sword, its icon and category.
    static constexpr int kPickupItem = 0x01000010;
    static constexpr int kPickupIcon = 100;
    static constexpr int kPickupCategory = 10001;
    static constexpr int kPickupRarity = 3;
    static constexpr int kDrawPrice = 300;

    static void serve(testkit::LocalLoginWorld& world, const std::shared_ptr<PaymentPoints>& pPoints,
                      const std::shared_ptr<GiftWorld>& pGifts);
};

} // namespace vardel::localworld
