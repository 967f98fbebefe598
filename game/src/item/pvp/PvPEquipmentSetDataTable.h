#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"
#include "item/pvp/PvPEquipmentSetData.h"
#include "item/pvp/PvPEquipmentSetDataID.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv::item {

class PvPEquipmentSetNetworkClient;

// The process-wide mirror of the player's PvP equipment sets on the server, with the server's two
// limits: the number of sets and the maximum total equip cost of one set.
class PvPEquipmentSetDataTable {
public:
    enum class LoadState { NotLoaded = 0, Loaded = 1, Loading = 2 };

    struct EventArgs {
        bool m_succeeded = false;
        PvPEquipmentSetData m_data;
    };
    using EventDelegate = event::Delegate<void(const EventArgs&)>;
    using Event = event::Event<EventDelegate>;

    // The server's number of sets is unchecked; no more than this are loaded or listed.
    static constexpr std::uint32_t kMaxPvPEquipmentSetCount = 64;

    // Drops the current table and makes a new empty one (limits 0, not loaded).
    static void initialize();
    static void terminate();
    // The singleton holder; makes the table on first use.
    static std::shared_ptr<PvPEquipmentSetDataTable>& getInstance();

    PvPEquipmentSetDataTable(const PvPEquipmentSetDataTable&) = delete;
    PvPEquipmentSetDataTable& operator=(const PvPEquipmentSetDataTable&) = delete;

    // Not loaded: gets every set (none when the server allows none); loaded: replays the stored sets
    // as reset events at the next frame; loading: nothing.
    void loadFromServer();
    // Raises the began-saving event and stores the set, or answers at the next frame without a
    // store when the set equals its stored version.
    void saveToServer(const PvPEquipmentSetData& data);
    void receiveMaxEquipmentSetSize(unsigned int size);
    void receiveMaxTotalEquipCost(unsigned int cost);
    void receiveGetResponse(bool succeeded, const PvPEquipmentSetData& data);
    void receiveStoreResponse(bool succeeded, const PvPEquipmentSetData& data);
    // Forgets the stored sets; the state and the limits stay.
    void clear();

    // The stored set of that id; null when there is none.
    const PvPEquipmentSetData* find(PvPEquipmentSetDataID id) const;
    const std::vector<PvPEquipmentSetData>& getDataTable() const { return m_dataTable; }
    LoadState getLoadState() const { return m_loadState; }
    unsigned int getMaxEquipmentSetSize() const { return m_maxEquipmentSetSize; }
    unsigned int getMaxTotalEquipCost() const { return m_maxTotalEquipCost; }
    const PvPEquipmentSetNetworkClient& getNetworkClient() const { return *m_pClient; }

    Event& getResetEvent() { return m_resetEvent; }
    Event& getBeganSavingEvent() { return m_beganSavingEvent; }
    Event& getEndedSavingEvent() { return m_endedSavingEvent; }

private:
    // Only the holder makes and ends the table; it is born in a unique_ptr and shared from there.
    friend struct std::default_delete<PvPEquipmentSetDataTable>;

    PvPEquipmentSetDataTable();
    ~PvPEquipmentSetDataTable();

    // The holder is made at first use, after the network's receive events, so a table still held
    // at exit goes before them.
    static std::shared_ptr<PvPEquipmentSetDataTable>& holder();

    void store(const PvPEquipmentSetData& data);
    void replay();

    // Sorted by id.
    std::vector<PvPEquipmentSetData> m_dataTable;
    LoadState m_loadState = LoadState::NotLoaded;
    unsigned int m_maxEquipmentSetSize = 0;
    unsigned int m_maxTotalEquipCost = 0;
    EventDelegate m_resetDelegate;
    EventDelegate m_beganSavingDelegate;
    EventDelegate m_endedSavingDelegate;
    Event m_resetEvent{m_resetDelegate};
    Event m_beganSavingEvent{m_beganSavingDelegate};
    Event m_endedSavingEvent{m_endedSavingDelegate};
    std::unique_ptr<PvPEquipmentSetNetworkClient> m_pClient;
};

} // namespace jqv::item
