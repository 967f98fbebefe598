#pragma once

#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// The shop's in-app purchase service: one stone product on sale and nothing spent this month.
class ShopWorld {
public:
    static constexpr const char* kProductId = "jqv.point.300";
    static constexpr int kProductPoints = 300;

    static void serve(testkit::LocalLoginWorld& world);
};

} // namespace vardel::localworld
