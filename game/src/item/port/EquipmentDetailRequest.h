#pragma once

#include "quest/port/ItemSummary.h"

#include "item/equipment/icon/EquipmentIconInfo.h"

namespace jqv {

// Which status calculator the equipment detail window draws an item's values with.
enum class EquipmentDetailCalculator : int {
    // An item the player does not own (a prize or pickup fetched from the server).
    kGrow = 0,
    // An owned item, with its passive skills' enhancements.
    kPassiveSkillEnhancement = 1,
};

// One opening of the equipment detail window: the item shown (before; nothing after), the calculator,
// the view mode, the sex it is drawn for and the command buttons shown (0: none).
struct EquipmentDetailRequest {
    ItemSummary item;
    EquipmentDetailCalculator calculator = EquipmentDetailCalculator::kGrow;
    int viewMode = 1;
    int sex = EquipmentIconInfo::kSexMyself;
    unsigned buttonViewFlags = 0;
};

} // namespace jqv
