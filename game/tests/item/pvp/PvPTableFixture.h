/*
 * Gives the PvP set tests a logged-in game on demand, a table with known weapons, and tools to
 * script the server's side. A typical test calls goOnline(), acts on the table, uses waitSent() to
 * let the requests go out, reads their numbers from sent(), and passes a built answer to answer().
 * Events raised on the way pile up in a list that takeRaised() hands over and empties. A test that
 * skips goOnline() runs without a connection.
 */
#pragma once

#include "../../item_select/SelectPagesFixture.h"
#include "../ItemProcedures.h"
#include "PvPSetFixture.h"

#include "game/testing/login/LoggedInGame.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"
#include "item/pvp/PvPEquipmentSetNetworkClient.h"
#include "protocol/battle_quest/pvp_equipment.h"
#include "protocol/common/item_result.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A new PvP set table over owned weapons of known costs, the scripted game server and a record of
// the table's events.
namespace pvptest {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using Table = jqv::item::PvPEquipmentSetDataTable;

// One raised event: which, its outcome and the set's id, with the table's load state at that time.
struct Raised {
    std::string event;
    bool succeeded;
    std::uint32_t id;
    Table::LoadState state;

    friend bool operator==(const Raised& lhs, const Raised& rhs)
    {
        return lhs.event == rhs.event && lhs.succeeded == rhs.succeeded && lhs.id == rhs.id &&
               lhs.state == rhs.state;
    }
};

// Lets a failed comparison print the events in readable form. It has to stay in the namespace of
// Raised to be found.
inline std::ostream& operator<<(std::ostream& out, const Raised& raised)
{
    return out << raised.event << "(" << raised.succeeded << ", " << raised.id << ", "
               << static_cast<int>(raised.state) << ")";
}

inline GmClProto::pvp_equipment answerRecord(std::uint32_t index, const std::string& name, std::uint32_t job,
                                             const std::vector<jqv::uidItemUID>& weapons,
                                             std::uint64_t lastUpdate = 0)
{
    GmClProto::pvp_equipment record;
    record.index = index;
    record.name = name.c_str();
    record.job = job;
    // The time is sent as two 32-bit halves: 0x500000007 becomes 5 above and 7 below.
    record.last_update.upper = static_cast<unsigned int>(lastUpdate >> 32U);
    record.last_update.lower = static_cast<unsigned int>(lastUpdate & 0xFFFFFFFFU);
    for (const jqv::uidItemUID uid : weapons) {
        record.weapons.add(jqv::toProtocolItemUID(uid));
    }
    return record;
}

// The number must be the one read from the request, since the client matches answers by it.
inline std::string getAnswer(std::uint32_t number, int result, const GmClProto::pvp_equipment& record)
{
    return itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS_Response, number,
                               GmClProto::item_result(result), record);
}

inline std::string storeAnswer(std::uint32_t number, int result)
{
    return itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS_Response, number,
                               GmClProto::item_result(result));
}

class PvPTableFixture : public selecttest::SelectPagesFixture {
protected:
    static constexpr jqv::uidItemUID kWeapon = 1001;
    static constexpr jqv::uidItemUID kSpareWeapon = 1002;
    static constexpr jqv::uidItemUID kCostly = 1003;
    // No box is given this UID, so looking it up finds no item.
    static constexpr jqv::uidItemUID kNotOwned = 9999;

    PvPTableFixture()
    {
        startPages();
        auto pWeapon = equipmenttest::item(kWeapon, 101, 1);
        auto pSpare = equipmenttest::item(kSpareWeapon, 101, 2);
        auto pCostly = equipmenttest::item(kCostly, 101, 3);
        pWeapon->src->cost = 30;
        pWeapon->src->baseStatus.attack = 40;
        pSpare->src->cost = 70;
        // Two of these exceed 32 bits, which the cost tests rely on.
        pCostly->src->cost = 3000000000U;
        fill(jqv::ITEM_BOX_TYPE_WEAPON, {pWeapon});
        // These two are owned but lie outside the weapon box, so a set can hold weapons that are
        // not in it.
        fill(jqv::ITEM_BOX_TYPE_INVENTORY, {pSpare, pCostly});
        // The table must exist before its events can be connected. The log is cleared last so that
        // tests see only their own lines.
        Table::initialize();
        connectEvents();
        log().clear();
    }

    ~PvPTableFixture() override
    {
        // The connected functions capture this fixture, and a plain connection does not end by
        // itself, so they are cut before the fixture goes away.
        for (auto& connection : m_connections) {
            connection.disconnect();
        }
        Table::terminate();
    }

    static Table& table() { return *Table::getInstance(); }

    void connectEvents()
    {
        // Builds one listener per event, each with its own name. The load state is read while the
        // event is being raised, which lets tests check the order of state and event.
        const auto record = [this](const char* name) {
            return [this, name](const Table::EventArgs& args) {
                m_raised.push_back(
                    {name, args.m_succeeded, args.m_data.m_id.m_index, table().getLoadState()});
                // Overwritten by each event of any kind, so it holds the data of the latest one
                // only.
                m_lastData = args.m_data;
            };
        };
        m_connections.push_back(table().getResetEvent().connect(record("reset")));
        m_connections.push_back(table().getBeganSavingEvent().connect(record("began")));
        m_connections.push_back(table().getEndedSavingEvent().connect(record("ended")));
    }

    // Takes the list and leaves it empty, so the next check sees only what came after.
    std::vector<Raised> takeRaised() { return std::exchange(m_raised, {}); }

    void goOnline()
    {
        m_game.login();
        log().clear();
    }

    // What the client sent since the login.
    std::vector<std::string> sent() const { return m_game.sentAfterLogin(); }

    void waitSent(std::size_t count)
    {
        // Waits for at least this many messages, then runs a little longer so that surplus ones
        // also arrive and a check of the exact count can catch them.
        EXPECT_TRUE(harness().runUntil([&] { return sent().size() >= count; }, 600));
        harness().runFor(0.2);
    }

    void answer(const std::string& bytes)
    {
        m_game.peer().sendGameProcedure(bytes);
        // Time passes here so that the answer has reached the client on return. It also counts
        // toward the timeout of other open requests.
        harness().runFor(0.3);
    }

    static std::vector<jqv::uidItemUID> uids(testkit::GameProcedureReader& reader)
    {
        std::vector<jqv::uidItemUID> read;
        const std::uint32_t count = reader.u32();
        for (std::uint32_t at = 0; at < count; ++at) {
            const auto high = static_cast<std::uint32_t>(reader.i32());
            const auto low = static_cast<std::uint32_t>(reader.i32());
            // Each half is made unsigned before it is widened. A low half of 0xFFFFFFFF read as -1
            // would otherwise spread its sign over the upper half and destroy it.
            read.push_back((static_cast<jqv::uidItemUID>(high) << 32U) | low);
        }
        return read;
    }

    // A stored set, as a successful get leaves it.
    static void stored(std::uint32_t id, const std::string& name, std::int32_t job,
                       const std::vector<jqv::uidItemUID>& weapons)
    {
        jqv::item::PvPEquipmentSetData data(jqv::item::PvPEquipmentSetDataID{id});
        data.m_name = name;
        data.m_jobID = job;
        data.createItemBox(jqv::ITEM_BOX_TYPE_WEAPON, weapons);
        // Goes straight to the handler for answers, with no request or connection needed. It
        // raises a reset event, so tests discard that before comparing. With no load running it
        // also leaves the table Loaded.
        table().receiveGetResponse(true, data);
    }

    std::vector<Raised> m_raised;
    jqv::item::PvPEquipmentSetData m_lastData;
    std::vector<boost::signals2::connection> m_connections;
    testkit::LoggedInGame m_game{harness(), testkit::LoggedInGame::NetworkStart::kAtLogin};
};

} // namespace pvptest
