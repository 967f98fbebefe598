#pragma once

#include "item/ItemBoxType.h"

#include <initializer_list>

namespace jqv {
class WorkingItemInventory;
}

namespace jqv::item {

// The count of items against the inventory's capacity that item list headers show.
class InventoryCountInfo {
public:
    // Both 0.
    InventoryCountInfo() = default;
    // The inventory box and the unnamed box 20104.
    explicit InventoryCountInfo(const WorkingItemInventory& inventory);
    // capacity: that of the working box 100 (0 without one); count: the infos of the listed boxes.
    InventoryCountInfo(const WorkingItemInventory& inventory, std::initializer_list<e_ItemBoxType> types);

    unsigned int getCount() const { return m_count; }
    unsigned int getCapacity() const { return m_capacity; }

private:
    unsigned int m_count = 0;
    unsigned int m_capacity = 0;
};

} // namespace jqv::item
