#pragma once

#include "item/port/PvPEquipmentSetData.h"

#include <cstdint>
#include <functional>

namespace jqv::item {

// One PvP equipment set as the cost widget reads it. Until the PvP sets are wired a set is empty:
// job -1, no boxes, cost 0 against a limit of 0, and it cannot be committed.
class PvPEquipmentSet {
public:
    PvPEquipmentSet() = default;
    explicit PvPEquipmentSet(PvPEquipmentSetData data) : m_data(std::move(data)) {}
    virtual ~PvPEquipmentSet() = default;

    using Committed = std::function<void(bool success)>;

    const PvPEquipmentSetData& getData() const { return m_data; }
    PvPEquipmentSetData& getData() { return m_data; }
    std::uint32_t getTotalEquipCost() const { return m_data.totalCost; }
    std::uint32_t getMaxTotalEquipCost() const { return m_data.costLimit; }
    // true when the set is being saved and `committed` will get the outcome, false when it cannot be
    // (always, until the PvP sets are wired).
    virtual bool commit(const Committed& committed);

private:
    PvPEquipmentSetData m_data;
};

} // namespace jqv::item
