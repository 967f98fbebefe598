#pragma once

#include "base/utility/MultiID.h"
#include "quest/port/ItemModelPort.h"

#include <cstdint>
#include <string>

namespace jqv {

// What the quest screens read of one item of the item model: the owned item's own values and those
// of its master record.
struct ItemSummary {
    std::uint64_t uid = 0;
    MultiID itemID;
    int level = 0;
    int levelCap = 0;
    int levelCapStep = 0;
    std::string name;
    std::string description;
    int iconID = 0;
    int category = 0;
    ItemElementType element = ItemElementType::kNeutral;
    int rarity = 0;
    int equipCost = 0;
};

} // namespace jqv
