#pragma once

#include "item/SkillOne.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv::accomplished_item_garage {
class AccomplishedItem;
}

namespace jqv::garage {

class WorkingGarageItemOne;

// The values the list filters and sorts read of a garage working item or an accomplished item;
// for an accomplished item they come from its item's master record and native skills.
struct GarageListValues {
    static GarageListValues of(const WorkingGarageItemOne& item);
    static GarageListValues of(const accomplished_item_garage::AccomplishedItem& item);

    std::uint32_t category = 0;
    std::int32_t element = 0;
    std::uint32_t jobMask = 0;
    std::int32_t rarity = 0;
    // Not owning: the item's native skills, valid while the item lives.
    const std::vector<SkillOne>* pNativeSkills = nullptr;
};

} // namespace jqv::garage
