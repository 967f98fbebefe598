#pragma once

#include "garage/GarageItemID.h"

namespace jqv::garage {

// One kind of item stored in the garage and how many pieces of it.
struct GarageItemOne {
    unsigned int stockCount = 0;
    GarageItemID id{MultiID(), 0};
};

} // namespace jqv::garage
