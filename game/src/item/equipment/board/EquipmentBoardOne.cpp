/*
 * Reads a row's item UID from its item info, with 0 when there is none.
 */
#include "item/equipment/board/EquipmentBoardOne.h"

#include "item/ShallowItemInfo.h"

namespace jqv {

uidItemUID EquipmentBoardOne::getItemUID() const
{
    return m_info ? m_info->uid : 0;
}

} // namespace jqv
