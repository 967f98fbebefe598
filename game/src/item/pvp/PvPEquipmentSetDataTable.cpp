/*
 * Caches the PvP sets in a vector sorted by id and keeps it in step with the server through a
 * network client. Loading requests each set by index, and each answer is stored and announced by
 * the reset event. Saving announces its beginning, sends the set only if it differs from the
 * stored one, and ends with the reset and ended-saving events. The announced set count must arrive
 * before the first load, because a count of 0 completes the load with nothing requested.
 */
#include "item/pvp/PvPEquipmentSetDataTable.h"

#include "base/logging/Log.h"
#include "item/pvp/PvPEquipmentSetNetworkClient.h"

#include <algorithm>

namespace jqv::item {
namespace {

// First set whose id is not less than `id`, or the end; store keeps the order this search needs.
auto lowerBound(const std::vector<PvPEquipmentSetData>& table, PvPEquipmentSetDataID id)
{
    return std::lower_bound(
        table.begin(), table.end(), id,
        [](const PvPEquipmentSetData& data, PvPEquipmentSetDataID key) { return data.m_id < key; });
}

} // namespace

std::shared_ptr<PvPEquipmentSetDataTable>& PvPEquipmentSetDataTable::holder()
{
    // Not constant-initialised: the holder is destroyed in the reverse order of first use.
    struct Holder {
        Holder() {
        } // NOLINT(modernize-use-equals-default): a defaulted constructor would be constant-initialised
        std::shared_ptr<PvPEquipmentSetDataTable> pTable;
    };
    static Holder s_instance;
    return s_instance.pTable;
}

void PvPEquipmentSetDataTable::initialize()
{
    // The old table is destroyed before the new one is built, so the two never exist together
    // through the holder alone.
    holder().reset();
    // Shared, not unique: an equipment set keeps a weak handle and commits only while the table lives.
    holder() = std::unique_ptr<PvPEquipmentSetDataTable>(new PvPEquipmentSetDataTable());
}

void PvPEquipmentSetDataTable::terminate()
{
    holder().reset();
}

std::shared_ptr<PvPEquipmentSetDataTable>& PvPEquipmentSetDataTable::getInstance()
{
    // Creates the table on first use, and again when it is asked for after terminate.
    if (!holder()) {
        initialize();
    }
    return holder();
}

// The client's callbacks capture `this`, which ties the client's life to the table's.
PvPEquipmentSetDataTable::PvPEquipmentSetDataTable()
    : m_pClient(std::make_unique<PvPEquipmentSetNetworkClient>(
          [this](bool succeeded, const PvPEquipmentSetData& data) { receiveStoreResponse(succeeded, data); },
          [this](bool succeeded, const PvPEquipmentSetData& data) { receiveGetResponse(succeeded, data); }))
{
    log::push(log::Item, log::Information, "create PvPEquipmentSetDataTable()");
}

PvPEquipmentSetDataTable::~PvPEquipmentSetDataTable()
{
    // Destroyed first, while the members its callbacks use are still alive.
    m_pClient.reset();
    log::push(log::Item, log::Information, "delete PvPEquipmentSetDataTable()");
}

void PvPEquipmentSetDataTable::loadFromServer()
{
    switch (m_loadState) {
    case LoadState::NotLoaded: {
        if (m_maxEquipmentSetSize == 0) {
            m_loadState = LoadState::Loaded;
            return;
        }
        // Caps the number of requests whatever count was announced; the sets beyond the cap are
        // not requested.
        const std::uint32_t count = std::min(m_maxEquipmentSetSize, kMaxPvPEquipmentSetCount);
        if (count < m_maxEquipmentSetSize) {
            log::push(log::Item, log::Warning, "[PvPEquipmentSet] %u sets announced, loading the first %u.",
                      m_maxEquipmentSetSize, count);
        }
        for (std::uint32_t index = 0; index < count; ++index) {
            m_pClient->requestGet(PvPEquipmentSetDataID{index});
        }
        m_loadState = LoadState::Loading;
        return;
    }
    case LoadState::Loaded:
        // Nothing is requested again: the stored sets are announced once more through the client's
        // queue, so a late caller gets the same events as after a real load.
        m_pClient->queue([this] { replay(); });
        return;
    case LoadState::Loading:
        // The answers still on their way will raise the events, so a second call adds no requests.
        return;
    }
}

void PvPEquipmentSetDataTable::replay()
{
    // Works on a copy, because each pass writes to the table and runs listeners that may change
    // it.
    const std::vector<PvPEquipmentSetData> stored = m_dataTable;
    for (const PvPEquipmentSetData& data : stored) {
        receiveGetResponse(true, data);
    }
}

void PvPEquipmentSetDataTable::saveToServer(const PvPEquipmentSetData& data)
{
    m_beganSavingDelegate(EventArgs{true, data});
    // Looked up after the began-saving event, since its listeners may have changed the table.
    const PvPEquipmentSetData* pStored = find(data.m_id);
    if (pStored != nullptr && *pStored == data) {
        // An unchanged set skips the request but still ends with the usual events, so waiting
        // commits are answered. The set is captured by copy because the reference may be gone when
        // the task runs.
        m_pClient->queue([this, data] { receiveStoreResponse(true, data); });
        return;
    }
    m_pClient->requestStore(data);
}

void PvPEquipmentSetDataTable::receiveMaxEquipmentSetSize(unsigned int size)
{
    log::push(log::Item, log::Information, "[PvPEquipmentSet] notify pvp equipment parameter. max_size: %u",
              size);
    // Only remembered here; it takes effect when loadFromServer runs in the not-loaded state.
    m_maxEquipmentSetSize = size;
}

void PvPEquipmentSetDataTable::receiveMaxTotalEquipCost(unsigned int cost)
{
    log::push(log::Item, log::Information,
              "[PvPEquipmentSet] notify pvp equipment parameter. max_total_equip_cost: %u", cost);
    if (cost == m_maxTotalEquipCost) {
        return;
    }
    m_maxTotalEquipCost = cost;
    std::vector<PvPEquipmentSetDataID> ids;
    ids.reserve(m_dataTable.size());
    for (PvPEquipmentSetData& data : m_dataTable) {
        // All the stored sets get the new limit before the first event, so no listener sees old
        // and new limits mixed.
        data.m_maxTotalEquipCost = cost;
        ids.push_back(data.m_id);
    }
    // Listeners may store sets meanwhile, so each set is looked up again.
    for (const PvPEquipmentSetDataID id : ids) {
        if (const PvPEquipmentSetData* pData = find(id)) {
            m_resetDelegate(EventArgs{true, *pData});
        }
    }
}

void PvPEquipmentSetDataTable::receiveGetResponse(bool succeeded, const PvPEquipmentSetData& data)
{
    PvPEquipmentSetData copy = data;
    // The limit arrives in its own notice, so the table's current value replaces whatever the
    // answer carries.
    copy.m_maxTotalEquipCost = m_maxTotalEquipCost;
    if (succeeded) {
        store(copy);
    }
    // Failed answers count too: the load is over once the client has none pending, even if some
    // sets are missing. The state changes before the event, so listeners already see it.
    if (!m_pClient->isLoading()) {
        m_loadState = LoadState::Loaded;
    }
    m_resetDelegate(EventArgs{succeeded, copy});
}

void PvPEquipmentSetDataTable::receiveStoreResponse(bool succeeded, const PvPEquipmentSetData& data)
{
    if (succeeded) {
        // Stored before the events, because an equipment set reloads its copy from the table when
        // the save ends. A failed save leaves the table as it was.
        store(data);
    }
    m_resetDelegate(EventArgs{succeeded, data});
    m_endedSavingDelegate(EventArgs{succeeded, data});
}

void PvPEquipmentSetDataTable::clear()
{
    log::push(log::Item, log::Information, "[PvPEquipmentSet] clear data table.");
    // No event is raised, and pointers from find become invalid.
    m_dataTable.clear();
}

const PvPEquipmentSetData* PvPEquipmentSetDataTable::find(PvPEquipmentSetDataID id) const
{
    const auto found = lowerBound(m_dataTable, id);
    return found != m_dataTable.end() && found->m_id == id ? &*found : nullptr;
}

void PvPEquipmentSetDataTable::store(const PvPEquipmentSetData& data)
{
    const auto found = lowerBound(m_dataTable, data.m_id);
    if (found != m_dataTable.end() && found->m_id == data.m_id) {
        // The search gives a const iterator, so the element is reached by its index to be
        // overwritten in place.
        m_dataTable[static_cast<std::size_t>(found - m_dataTable.begin())] = data;
        return;
    }
    // Keeps the ids sorted and unique; the insertion may move the sets, so a pointer from find
    // must not be kept across a store.
    m_dataTable.insert(found, data);
}

} // namespace jqv::item
