/*
 * Plain data of one item: its identity and display values, its status blocks and three separate
 * skill lists. Nothing here ties the blocks or lists to each other, so the code that fills an Item
 * must keep them consistent.
 */
#pragma once

#include "sixth_sense/SixthSenseTypes.h"
#include "sixth_sense/SkillInfo.h"

#include "item/status/BasicStatus.h"
#include "item/status/BasicStatusRatio.h"

#include <string>
#include <vector>

namespace jqv::sixth_sense {

// One concrete item of an item set; moved, never copied.
struct Item {
    Item() = default;
    // An accidental copy of the strings and skill vectors fails to compile; containers have to
    // take items by move.
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    Item(Item&&) = default;
    Item& operator=(Item&&) = default;
    ~Item() = default;

    MultiID id;
    std::string name;
    std::int32_t iconId = 0;
    std::int32_t category = 0;
    Element element = 0;
    std::int32_t rarity = 0;
    common::gmcl::BasicStatus baseStatus;
    common::gmcl::BasicStatus status;
    common::gmcl::BasicStatus passiveAdditionalStatus;
    common::gmcl::BasicStatusRatio passiveStatusRatio;
    common::gmcl::BasicStatus passiveTransformStatus;
    std::vector<SkillInfo> skills;
    std::vector<SkillInfo> nativeSkills;
    std::vector<SkillInfo> distributableSkills;
};

} // namespace jqv::sixth_sense
