/*
 * Holds the boxes of a set in a vector sorted by box type, with at most one box per type as long
 * as they are added through createItemBox. Lookups and insertions share one binary search, while
 * cost, status and membership are gathered by walking the boxes.
 */
#include "item/pvp/PvPEquipmentSetData.h"

#include "item/ItemPvPEquipmentStatusCalculator.h"

#include <algorithm>

namespace jqv::item {

using common::gmcl::BasicStatus;

namespace {

// First box whose type is not less than `type`, or the end. It is a template so that const and
// mutable vectors both work; the result is meaningful only while the boxes are sorted.
template <class Boxes> auto lowerBound(Boxes& boxes, e_ItemBoxType type)
{
    return std::lower_bound(boxes.begin(), boxes.end(), type,
                            [](const PvPItemBox& box, e_ItemBoxType key) { return box.m_boxType < key; });
}

} // namespace

PvPEquipmentSetData::PvPEquipmentSetData() : m_itemBoxes{PvPItemBox(ITEM_BOX_TYPE_WEAPON, {})}
{
}

PvPEquipmentSetData::PvPEquipmentSetData(PvPEquipmentSetDataID id) : PvPEquipmentSetData()
{
    m_id = id;
}

const PvPItemBox* PvPEquipmentSetData::getItemBox(e_ItemBoxType type) const
{
    const auto found = lowerBound(m_itemBoxes, type);
    // The search may stop at a box of a higher type, so the type is compared before the box counts
    // as found.
    return found != m_itemBoxes.end() && found->m_boxType == type ? &*found : nullptr;
}

PvPItemBox* PvPEquipmentSetData::getItemBox(e_ItemBoxType type)
{
    const auto found = lowerBound(m_itemBoxes, type);
    return found != m_itemBoxes.end() && found->m_boxType == type ? &*found : nullptr;
}

bool PvPEquipmentSetData::createItemBox(e_ItemBoxType type, const std::vector<uidItemUID>& uids)
{
    const auto found = lowerBound(m_itemBoxes, type);
    if (found != m_itemBoxes.end() && found->m_boxType == type) {
        found->m_uids = uids;
        return false;
    }
    // Inserting at the search position keeps the order. It can move the boxes, so pointers from an
    // earlier getItemBox are no longer valid.
    m_itemBoxes.insert(found, PvPItemBox(type, uids));
    return true;
}

bool PvPEquipmentSetData::exists(const uidItemUID& uid) const
{
    return std::any_of(m_itemBoxes.begin(), m_itemBoxes.end(),
                       [&uid](const PvPItemBox& box) { return box.exists(uid); });
}

std::uint32_t PvPEquipmentSetData::getTotalEquipCost() const
{
    std::uint32_t total = 0;
    for (const PvPItemBox& box : m_itemBoxes) {
        // A plain sum could wrap: 4294967295 + 1 would become 0 and pass as within the limit.
        total = addSaturated(total, box.getTotalEquipCost());
    }
    return total;
}

bool PvPEquipmentSetData::isOverCost() const
{
    // With a limit of 100, a total of 100 is still allowed and 101 is over.
    return getTotalEquipCost() > m_maxTotalEquipCost;
}

BasicStatus PvPEquipmentSetData::getTotalStatus() const
{
    BasicStatus total;
    for (const PvPItemBox& box : m_itemBoxes) {
        total += box.getTotalStatus(ItemPvPEquipmentStatusCalculator(m_jobID));
    }
    return total;
}

bool operator==(const PvPEquipmentSetData& lhs, const PvPEquipmentSetData& rhs)
{
    // The limit and the last update count as well, so two sets with the same items can differ.
    // saveToServer relies on this to decide whether a request is needed.
    return lhs.m_id == rhs.m_id && lhs.m_name == rhs.m_name && lhs.m_jobID == rhs.m_jobID &&
           lhs.m_maxTotalEquipCost == rhs.m_maxTotalEquipCost && lhs.m_lastUpdate == rhs.m_lastUpdate &&
           lhs.m_itemBoxes == rhs.m_itemBoxes;
}

} // namespace jqv::item
