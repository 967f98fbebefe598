#pragma once

#include "item/ItemBoxType.h"
#include "item/ItemUID.h"

#include <cstdint>
#include <map>
#include <vector>

namespace jqv {

// One PvP equipment set's items by box, its job and its cost against the limit.
struct PvPEquipmentSetData {
    // true when one of the set's boxes holds the id, false otherwise.
    bool exists(const uidItemUID& uid) const;
    bool isOverCost() const { return totalCost > costLimit; }

    std::int32_t job = -1;
    std::map<e_ItemBoxType, std::vector<uidItemUID>> boxes;
    std::uint32_t totalCost = 0;
    std::uint32_t costLimit = 0;
};

} // namespace jqv
