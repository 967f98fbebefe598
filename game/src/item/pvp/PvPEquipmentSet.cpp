/*
 * Keeps a private copy of one table set that can be edited freely and then committed or reset. A
 * commit hands the copy to the table and parks its callback; the table's ended-saving event brings
 * the outcome back, reloads the copy and then runs the parked callbacks. The table is held weakly,
 * so each use locks it first.
 */
#include "item/pvp/PvPEquipmentSet.h"

#include "base/logging/Log.h"

#include <utility>

namespace jqv::item {

PvPEquipmentSet::PvPEquipmentSet(std::weak_ptr<PvPEquipmentSetDataTable> pTable,
                                 const PvPEquipmentSetDataID& id)
    : m_table(std::move(pTable)), m_data(id)
{
    const std::shared_ptr<PvPEquipmentSetDataTable> pLocked = m_table.lock();
    if (!pLocked) {
        return;
    }
    // A set the table doesn't hold yet keeps the given id with empty contents, but still gets the
    // current limit.
    m_data.m_maxTotalEquipCost = pLocked->getMaxTotalEquipCost();
    if (const PvPEquipmentSetData* pStored = pLocked->find(id)) {
        m_data = *pStored;
    }
    m_endedSavingConnection =
        pLocked->getEndedSavingEvent().connect([this](const auto& args) { onEndedSaving(args); });
}

PvPEquipmentSet::~PvPEquipmentSet()
{
    if (!m_table.expired()) {
        // The connected slot captures `this`, so it must not outlive the object.
        m_endedSavingConnection.disconnect();
    }
}

bool PvPEquipmentSet::commit(const Callback& callback)
{
    const std::shared_ptr<PvPEquipmentSetDataTable> pTable = m_table.lock();
    if (!pTable) {
        log::push(log::Item, log::Error, "[PvPEquipmentSet] Can't commit favorite set.");
        return false;
    }
    if (callback) {
        // Parked before the save starts, so that the callback is already waiting when the save
        // ends.
        m_commitCallbacks.push_back(callback);
    } else {
        log::push(log::Item, log::Warning, "[PvPEquipmentSet] Null pointer callback.");
    }
    pTable->saveToServer(m_data);
    return true;
}

bool PvPEquipmentSet::reset()
{
    const std::shared_ptr<PvPEquipmentSetDataTable> pTable = m_table.lock();
    const PvPEquipmentSetData* pStored = pTable ? pTable->find(m_data.m_id) : nullptr;
    if (pStored == nullptr) {
        log::push(log::Item, log::Error, "[PvPEquipmentSet] Can't reset favorite set.");
        return false;
    }
    m_data = *pStored;
    return true;
}

void PvPEquipmentSet::onEndedSaving(const PvPEquipmentSetDataTable::EventArgs& args)
{
    if (args.m_data.m_id != m_data.m_id) {
        return;
    }
    // Runs for failed saves too: the copy then falls back to what the table holds and the edits
    // are dropped.
    reset();
    // The list is emptied before the calls, so a callback that commits again is parked for the
    // next save instead of changing the list being walked.
    const std::vector<Callback> waiting = std::move(m_commitCallbacks);
    m_commitCallbacks.clear();
    for (const Callback& callback : waiting) {
        callback(args);
    }
}

} // namespace jqv::item
