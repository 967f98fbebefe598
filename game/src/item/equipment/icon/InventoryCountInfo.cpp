/*
 * Counts the items in chosen working boxes and reads the inventory box's capacity.
 */
#include "item/equipment/icon/InventoryCountInfo.h"

#include "item/WorkingItemInventory.h"

namespace jqv::item {

InventoryCountInfo::InventoryCountInfo(const WorkingItemInventory& inventory)
    : InventoryCountInfo(inventory, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_UNNAMED})
{
}

InventoryCountInfo::InventoryCountInfo(const WorkingItemInventory& inventory,
                                       std::initializer_list<e_ItemBoxType> types)
{
    // The capacity comes from this box even when types does not list it.
    if (const auto pInventory = inventory.getWorkingItemBox(ITEM_BOX_TYPE_INVENTORY)) {
        m_capacity = pInventory->getCapacity();
    }
    for (const e_ItemBoxType type : types) {
        // A missing box adds nothing, and a type listed twice is counted twice.
        if (const auto pBox = inventory.getWorkingItemBox(type)) {
            m_count += static_cast<unsigned int>(pBox->getInfos().size());
        }
    }
}

} // namespace jqv::item
