#pragma once

#include "garage/GarageItemID.h"

#include <cstdint>

namespace jqv::garage {

// One take-out entry: count items of the kind.
struct ItemIDAndCount {
    ItemIDAndCount(const GarageItemID& id, std::uint32_t count) : id(id), count(count) {}

    GarageItemID id;
    std::uint32_t count = 0;
};

} // namespace jqv::garage
