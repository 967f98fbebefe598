#pragma once

#include "item/ItemBoxType.h"
#include "item/ItemUID.h"
#include "item/pvp/PvPEquipmentSetDataID.h"
#include "item/pvp/PvPItemBox.h"
#include "item/status/BasicStatus.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv::item {

// One PvP equipment set as the server keeps it: a job, a name, the last update and its boxes (a set
// from the server holds only the weapon box), measured against a total equip cost limit.
class PvPEquipmentSetData {
public:
    // Holds the empty weapon box.
    PvPEquipmentSetData();
    explicit PvPEquipmentSetData(PvPEquipmentSetDataID id);
    PvPEquipmentSetData(const PvPEquipmentSetData&) = default;
    PvPEquipmentSetData(PvPEquipmentSetData&&) = default;
    PvPEquipmentSetData& operator=(const PvPEquipmentSetData&) = default;
    PvPEquipmentSetData& operator=(PvPEquipmentSetData&&) = default;
    virtual ~PvPEquipmentSetData() = default;

    // The box of that type; null when the set has none.
    const PvPItemBox* getItemBox(e_ItemBoxType type) const;
    PvPItemBox* getItemBox(e_ItemBoxType type);
    // true when a box was added, false when the UIDs of the existing box of that type were replaced.
    bool createItemBox(e_ItemBoxType type, const std::vector<uidItemUID>& uids);
    // true when a box of the set holds the UID, false otherwise.
    bool exists(const uidItemUID& uid) const;
    // The saturated sum of the boxes' costs.
    std::uint32_t getTotalEquipCost() const;
    // true when the total is strictly greater than the limit, false when it is within it.
    bool isOverCost() const;
    // The boxes' sums by the PvP calculator of the set's job.
    common::gmcl::BasicStatus getTotalStatus() const;

    friend bool operator==(const PvPEquipmentSetData& lhs, const PvPEquipmentSetData& rhs);
    friend bool operator!=(const PvPEquipmentSetData& lhs, const PvPEquipmentSetData& rhs)
    {
        return !(lhs == rhs);
    }

    PvPEquipmentSetDataID m_id;
    // Empty when the set has no name of its own.
    std::string m_name;
    std::int32_t m_jobID = -1;
    std::uint32_t m_maxTotalEquipCost = 0;
    // The server's value, carried unchanged between its answer and a store.
    std::uint64_t m_lastUpdate = 0;
    // Sorted by box type.
    std::vector<PvPItemBox> m_itemBoxes;
};

} // namespace jqv::item
