#pragma once

#include "garage/GarageItemID.h"

#include <cstdint>
#include <memory>

namespace jqv {
class ItemOne;
}

namespace jqv::garage {

// One stored item kind: how many the garage holds and the item as the server described it.
struct GarageItemOne {
    std::uint32_t count = 0;
    GarageItemID id;
    std::shared_ptr<ItemOne> pItem;
};

} // namespace jqv::garage
