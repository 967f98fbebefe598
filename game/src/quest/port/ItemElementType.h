#pragma once

namespace jqv {

// The client's element numbering, which differs from the protocol's (0 neutral, 1 fire, 2 water,
// 3 wind, 4 earth, 5 light, 6 dark, 7 all); the item model converts between the two.
enum class ItemElementType : int {
    kNeutral = 0,
    kDark = 1,
    kLight = 2,
    kEarth = 3,
    kFire = 4,
    kWater = 5,
    kWind = 6,
    kAll = 7,
};

} // namespace jqv
