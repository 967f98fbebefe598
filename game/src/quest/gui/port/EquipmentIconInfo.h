#pragma once

#include "quest/port/ItemModelPort.h"

#include <climits>

namespace jqv {

// What an equipment icon draws of an item. Core details and skills belong to the equipment screens;
// the quest screens only say whether the item carries them.
struct EquipmentIconInfo {
    // Stands for the own character's sex.
    static constexpr int kSexMyself = INT_MAX;

    int sex = kSexMyself;
    int iconID = 0;
    int category = 0;
    ItemElementType element = ItemElementType::kNeutral;
    int rarity = 0;
    int level = 0;
    int levelCap = 0;
    int levelCapStep = 0;
    int equipCost = 0;
    bool hasCores = false;
    bool hasSkills = false;
};

} // namespace jqv
