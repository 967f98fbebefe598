/*
 * Gives garage tests two garages, a scripted game server, and helpers that build protocol values
 * and read what was sent. The constructor starts both garages and the RPC operation and hooks a
 * recorder to each garage; a test then calls login() and drives the client by sending server
 * procedures through the peer. What the client sends is read as hex text, and what the garages
 * raise is read from the recorders as strings. A delivery waits for the log line of a numbered
 * marker, so a test can check state straight after it.
 */
#pragma once

#include "../item/ItemProcedures.h"
#include "../resource/ResourceManagerFixture.h"

#include "garage/GarageManager.h"
#include "garage/GarageRpcOperation.h"
#include "garage/accomplished/AccomplishedItemGarage.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace garagetest {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

constexpr int kOk = 0;
constexpr int kNotFound = 3;
constexpr int kServiceUnavailable = 5;
constexpr int kNotReady = 6;
// 15 s of the manual clock.
constexpr int kTimeoutFrames = 900;

// Bytes as hex words of four bytes.
inline std::string hex(const std::string& bytes)
{
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (at > 0 && at % 4 == 0) {
            // The space goes in front of a new word, so none is left at the end: bytes 1 to 5 give
            // "01020304 05".
            text += ' ';
        }
        char digits[3];
        // The cast stops a negative char from being widened with its sign: 0x80 would print as
        // ffffff80 and be cut to "ff" by the buffer, which holds two digits and the terminator.
        std::snprintf(digits, sizeof(digits), "%02x", static_cast<unsigned char>(bytes[at]));
        text += digits;
    }
    return text;
}

// The procedures of one id the client sent to `peer`, in order, as hex words.
inline std::vector<std::string> sentAsHex(const testkit::ScriptedPeer& peer, std::uint32_t procedureId)
{
    std::vector<std::string> found;
    for (const std::string& bytes : peer.receivedGameProcedures(procedureId)) {
        found.push_back(hex(bytes));
    }
    return found;
}

inline GmClProto::imaginary_item_t imaginaryItem(unsigned itemId, unsigned levelCapStep, unsigned stack = 1)
{
    GmClProto::imaginary_item_t item;
    item.id = static_cast<int>(itemId);
    item.level_cap_step = levelCapStep;
    item.ulStack = stack;
    return item;
}

// The result belongs to this one entry and is separate from the result of the response that
// carries the block, so a test can put failed kinds into a successful response.
inline GmClProto::imaginary_item_with_result withResult(const GmClProto::imaginary_item_t& item,
                                                        int result = kOk)
{
    GmClProto::imaginary_item_with_result entry;
    entry.result = GmClProto::item_result(result);
    entry.item = item;
    return entry;
}

inline GmClProto::imaginary_items_with_result
block(const std::vector<GmClProto::imaginary_item_with_result>& entries)
{
    GmClProto::imaginary_items_with_result list;
    for (const auto& entry : entries) {
        list.add(entry);
    }
    return list;
}

inline GmClProto::item_uids uidList(const std::vector<std::pair<int, int>>& halves)
{
    GmClProto::item_uids list;
    for (const auto& [high, low] : halves) {
        list.add(GmClProto::t_ItemUID(high, low));
    }
    return list;
}

// Every event a copy raised, as text, in order.
template <class Handler, class Item> class EventRecorder : public Handler {
public:
    void onGarageInitialized(unsigned uniqueItemCapacity, unsigned sameItemCapacity) override
    {
        events.push_back("initialized " + std::to_string(uniqueItemCapacity) + " " +
                         std::to_string(sameItemCapacity));
    }
    void onGarageReady() override { events.push_back("ready"); }
    void onGarageSyncError() override { events.push_back("error"); }
    void onGarageItemModified(const Item& item) override { events.push_back("modified " + name(item)); }
    void onGarageItemAdded(const Item& item) override { events.push_back("added " + name(item)); }
    void onGarageItemRemoved(const Item& item) override { events.push_back("removed " + name(item)); }

    std::vector<std::string> events;

private:
    // Only the item ID is written, so events for two entries that share an ID read the same.
    static std::string name(const Item& item) { return item.id.getItemID().toString(); }
};

using GarageEvents = EventRecorder<jqv::garage::GarageEventHandler, jqv::garage::GarageItemOne>;
using AccomplishedEvents = EventRecorder<jqv::accomplished_item_garage::EventHandler,
                                         jqv::accomplished_item_garage::AccomplishedItem>;

// Both garages brought up as start-up does, with the network that a test logs in to a scripted
// game server on loopback.
class GarageFixture : public resourcetest::ResourceManagerFixture {
protected:
    GarageFixture()
    {
        jqv::garage::GarageManager::initialize();
        jqv::accomplished_item_garage::initialize();
        jqv::garage::GarageRpcOperation::initialize();
        // The accessors dereference the instance pointers, so handlers can be added only after the
        // initialize calls above. The recorders are members and are already built when this body
        // runs.
        garage().addEventHandler(&m_events);
        accomplished().addEventHandler(&m_accomplishedEvents);
    }

    ~GarageFixture() override
    {
        // Undoes the constructor in reverse: the recorders come off while both garages still
        // exist, then the three are terminated last to first. Members are destroyed after this
        // body, so the recorders outlive their registration.
        accomplished().removeEventHandler(&m_accomplishedEvents);
        garage().removeEventHandler(&m_events);
        jqv::garage::GarageRpcOperation::terminate();
        jqv::accomplished_item_garage::terminate();
        jqv::garage::GarageManager::terminate();
    }

    static jqv::garage::GarageManager& garage() { return *jqv::garage::GarageManager::getInstance(); }
    static jqv::accomplished_item_garage::AccomplishedItemGarage& accomplished()
    {
        return jqv::accomplished_item_garage::Garage();
    }
    static jqv::garage::GarageRpcOperation& operation()
    {
        return *jqv::garage::GarageRpcOperation::getInstance();
    }

    void login() { m_game.login(); }

    std::vector<std::string> sent(std::uint32_t procedureId) const
    {
        return sentAsHex(m_game.peer(), procedureId);
    }

    bool waitSent(std::uint32_t procedureId, std::size_t count)
    {
        // Counts everything sent() returns, not just what is new since the call, so a test waiting
        // for a second request with the same ID passes 2.
        return m_harness.runUntil([&] { return sent(procedureId).size() >= count; }, 2000);
    }

    // Sends a procedure from the server, then a size notice of the other garage as a marker, and
    // runs frames until the marker has arrived: the procedure before it has then been taken in.
    template <class... Arguments> void deliver(std::uint32_t procedureId, const Arguments&... arguments)
    {
        deliverTo(false, procedureId, arguments...);
    }
    template <class... Arguments>
    void deliverAccomplished(std::uint32_t procedureId, const Arguments&... arguments)
    {
        deliverTo(true, procedureId, arguments...);
    }

    // A whole exchange of one block with these kinds, ending ready.
    void fillGarage(const std::vector<GmClProto::imaginary_item_with_result>& kinds)
    {
        // The exchange is opened before any response is sent. Each deliver() then waits for its
        // marker before the next response goes out, so the garage takes the steps in one at a
        // time.
        garage().syncItemListWithServer();
        deliver(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT_Response, 0u, GmClProto::item_result(kOk),
                7u, 1u);
        deliver(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT_Response, 0u, GmClProto::item_result(kOk),
                block(kinds));
        deliver(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT_Response, 0u,
                GmClProto::item_result(kOk));
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(garage().isReady());
    }

    testkit::LoggedInGame m_game{m_harness};
    GarageEvents m_events;
    AccomplishedEvents m_accomplishedEvents;

private:
    template <class... Arguments>
    void deliverTo(bool accomplishedGarage, std::uint32_t procedureId, const Arguments&... arguments)
    {
        // Raised before use, so markers run 90001, 90002 and so on. The log can still hold lines
        // of earlier deliveries, and a number used once does not match them.
        ++m_marker;
        const std::string marker = std::to_string(m_marker);
        m_game.peer().sendGameProcedure(itemtest::procedure(procedureId, arguments...));
        // The marker goes to the garage that is not being tested, so the tested one receives
        // nothing but the procedure. The other garage is told a new size with each delivery, which
        // a test that watches both has to expect.
        if (accomplishedGarage) {
            m_game.peer().sendGameProcedure(itemtest::procedure(
                Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GARAGE_SIZE, 90000u + m_marker, 0u, 0u, 0u));
            m_harness.runUntil(
                [&] {
                    return m_log.contains("[ garage ] receive max garage size. cap_uniq:" +
                                          std::to_string(90000u + m_marker) + " cap_same:");
                },
                2000);
            return;
        }
        m_game.peer().sendGameProcedure(itemtest::procedure(
            Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_ACCOMPLISHED_ITEM_GARAGE_SIZE, 90000u + m_marker, 0u, 0u, 0u));
        m_harness.runUntil(
            [&] {
                // Matching on through "cap_same:" makes the number end there, so 90001 is not
                // found inside a longer number such as 900010.
                return m_log.contains("[ accomplished_item ] receive max garage size. cap_uniq:" +
                                      std::to_string(90000u + m_marker) + " cap_same:");
            },
            2000);
    }

    unsigned m_marker = 0;
};

} // namespace garagetest
