#pragma once

#include "item/pvp/PvPEquipmentSetData.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace jqv::item {

// An editable copy of one set of the table. Only the end of a save of its own id reloads the copy
// from the table; loads, replays and limit changes leave it as it is.
class PvPEquipmentSet {
public:
    using Callback = std::function<void(const PvPEquipmentSetDataTable::EventArgs& args)>;

    PvPEquipmentSet(std::weak_ptr<PvPEquipmentSetDataTable> pTable, const PvPEquipmentSetDataID& id);
    PvPEquipmentSet(const PvPEquipmentSet&) = delete;
    PvPEquipmentSet& operator=(const PvPEquipmentSet&) = delete;
    virtual ~PvPEquipmentSet();

    // true when the set is being saved and `callback` gets the end of the save, false when the table
    // is gone.
    bool commit(const Callback& callback);
    // true when the copy was reloaded from the table, false when the table or its set is missing.
    bool reset();

    const PvPEquipmentSetData& getData() const { return m_data; }
    PvPEquipmentSetData& getData() { return m_data; }
    std::uint32_t getTotalEquipCost() const { return m_data.getTotalEquipCost(); }
    std::uint32_t getMaxTotalEquipCost() const { return m_data.m_maxTotalEquipCost; }

private:
    void onEndedSaving(const PvPEquipmentSetDataTable::EventArgs& args);

    std::weak_ptr<PvPEquipmentSetDataTable> m_table;
    PvPEquipmentSetData m_data;
    std::vector<Callback> m_commitCallbacks;
    boost::signals2::connection m_endedSavingConnection;
};

} // namespace jqv::item
