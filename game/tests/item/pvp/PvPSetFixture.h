#pragma once

#include "item/ItemBoxType.h"
#include "item/ItemUID.h"
#include "item/pvp/PvPEquipmentSet.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pvptest {

// An editable set 0 of the current table holding these weapons, measured against `limit`.
inline std::shared_ptr<jqv::item::PvPEquipmentSet> editedSet(const std::vector<jqv::uidItemUID>& weapons = {},
                                                             std::uint32_t limit = 0)
{
    auto pSet = std::make_shared<jqv::item::PvPEquipmentSet>(
        jqv::item::PvPEquipmentSetDataTable::getInstance(), jqv::item::PvPEquipmentSetDataID{0});
    pSet->getData().createItemBox(jqv::ITEM_BOX_TYPE_WEAPON, weapons);
    pSet->getData().m_maxTotalEquipCost = limit;
    return pSet;
}

} // namespace pvptest
