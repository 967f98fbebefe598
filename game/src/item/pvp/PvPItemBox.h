#pragma once

#include "item/ItemBoxType.h"
#include "item/ItemUID.h"
#include "item/status/BasicStatus.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv {
class ItemOne;
class ItemStatusCalculator;
} // namespace jqv

namespace jqv::item {

// The items of one box of a PvP set, by UID in slot order (the order the server keeps).
class PvPItemBox {
public:
    PvPItemBox() = default;
    PvPItemBox(e_ItemBoxType boxType, std::vector<uidItemUID> uids);
    PvPItemBox(const PvPItemBox&) = default;
    PvPItemBox(PvPItemBox&&) = default;
    PvPItemBox& operator=(const PvPItemBox&) = default;
    PvPItemBox& operator=(PvPItemBox&&) = default;
    virtual ~PvPItemBox() = default;

    // true when a slot holds the UID, false otherwise.
    bool exists(const uidItemUID& uid) const;
    // true when the slot was replaced, false when the index is out of range (asserted, nothing changes).
    bool changeItem(unsigned int index, const uidItemUID& uid);
    // One entry per UID, null where no owned box holds the item.
    std::vector<std::shared_ptr<ItemOne>> enumItems() const;
    // Summed in 64 bits and saturated, so a set far over any limit never reads as cheap.
    std::uint32_t getTotalEquipCost() const;
    common::gmcl::BasicStatus getTotalStatus(const ItemStatusCalculator& calculator) const;

    friend bool operator==(const PvPItemBox& lhs, const PvPItemBox& rhs)
    {
        return lhs.m_boxType == rhs.m_boxType && lhs.m_uids == rhs.m_uids;
    }
    friend bool operator!=(const PvPItemBox& lhs, const PvPItemBox& rhs) { return !(lhs == rhs); }

    e_ItemBoxType m_boxType = ITEM_BOX_TYPE_WEAPON;
    std::vector<uidItemUID> m_uids;
};

// The sum of two costs, saturated at the largest unsigned 32-bit value.
std::uint32_t addSaturated(std::uint32_t lhs, std::uint64_t rhs);

} // namespace jqv::item
