#pragma once

#include "localworld/PaymentPoints.h"

#include "testing/login/LocalLoginWorld.h"

#include <memory>

namespace vardel::localworld {

// The shop's in-app purchase service: one stone product on sale and nothing spent this month. The stone
// shop opens the publisher's payment screen as soon as it has the products, and the desktop publisher
// takes the payment: the product's stones are the character's when the game server next reads them.
class ShopWorld {
public:
    static constexpr const char* kProductId = "jqv.point.300";
    static constexpr int kProductPoints = 300;

    static void serve(testkit::LocalLoginWorld& world, const std::shared_ptr<PaymentPoints>& pPoints);
};

} // namespace vardel::localworld
