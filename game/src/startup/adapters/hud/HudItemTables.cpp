/*
 * Gives the HUD access to item tables through ints, optionals and slots without arguments. PvP set
 * listeners are tracked by number: connecting returns an ID for the later disconnect, and the
 * destructor cuts those that remain.
 */
#include "startup/adapters/hud/HudItemTables.h"

#include "item/category/CategoryTable.h"
#include "item/job/JobInfoDictionary.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"

#include <utility>

namespace jqv {

HudItemTables::~HudItemTables()
{
    // Plain signals2 connections stay connected when destroyed, so the map's own cleanup would not
    // be enough.
    for (auto& [id, connection] : m_connections) {
        connection.disconnect();
    }
}

void HudItemTables::waitForCategoryTable(const std::function<void(int status)>& callback)
{
    item::category::CategoryTable::waitForInitialize([callback](item::category::TableStatus status) {
        if (callback) {
            callback(static_cast<int>(status));
        }
    });
}

int HudItemTables::connectPvPSetChanged(SetChangedSlot slot)
{
    // IDs start at 1 and are not reused: after 1 and 2, disconnecting 2 still makes the next one
    // 3, so an old ID cannot hit a newer slot.
    const int id = ++m_lastSlotID;
    m_connections[id] = item::PvPEquipmentSetDataTable::getInstance()->getResetEvent().connect(
        [slot = std::move(slot)](const item::PvPEquipmentSetDataTable::EventArgs& /*args*/) { slot(); });
    return id;
}

void HudItemTables::disconnectPvPSetChanged(int id)
{
    // An unknown or already removed ID is ignored.
    const auto found = m_connections.find(id);
    if (found == m_connections.end()) {
        return;
    }
    found->second.disconnect();
    m_connections.erase(found);
}

void HudItemTables::loadPvPSetsFromServer()
{
    item::PvPEquipmentSetDataTable::getInstance()->loadFromServer();
}

int HudItemTables::getPvPSetLoadState() const
{
    return static_cast<int>(item::PvPEquipmentSetDataTable::getInstance()->getLoadState());
}

std::optional<int> HudItemTables::findJobLevel(int jobID) const
{
    const JobInfo* pJob = JobInfoDictionary::find(jobID);
    // An unknown job gives no value, which keeps it apart from any real level.
    return pJob ? std::optional<int>(pJob->getLevel()) : std::nullopt;
}

} // namespace jqv
