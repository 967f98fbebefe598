#pragma once

#include "item/FilterEquipment.h"
#include "item/SkillOne.h"
#include "item/category/ID.h"
#include "quest/port/ItemElementType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv {

class WorkingItemInventory;

// The context a filter type is built in: the base item of a fusion, the job, the inventory.
struct FilterParam {
    FilterParam(std::vector<SkillOne> skills, std::int32_t job,
                std::shared_ptr<WorkingItemInventory> pInventory, std::uint32_t baseFusionGroupID,
                std::int32_t baseRarity, ItemElementType baseElement,
                std::vector<item::category::ID> categories, std::int32_t baseLevelCapStep,
                FilterEquipedKindType equipKind)
        : skills(std::move(skills)), job(job), pInventory(std::move(pInventory)),
          baseFusionGroupID(baseFusionGroupID), baseRarity(baseRarity), baseElement(baseElement),
          categories(std::move(categories)), baseLevelCapStep(baseLevelCapStep), equipKind(equipKind)
    {
    }

    // The first category doubles as the base category; none gives 0.
    item::category::ID baseCategory() const { return categories.empty() ? 0 : categories.front(); }

    std::vector<SkillOne> skills;
    std::int32_t job;
    std::shared_ptr<WorkingItemInventory> pInventory;
    std::uint32_t baseFusionGroupID;
    std::int32_t baseRarity;
    ItemElementType baseElement;
    std::vector<item::category::ID> categories;
    std::int32_t baseLevelCapStep;
    FilterEquipedKindType equipKind;
};

} // namespace jqv
