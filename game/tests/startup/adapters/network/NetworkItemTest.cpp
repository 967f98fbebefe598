/*
 * Checks that item messages from a scripted game server end up in the client's item boxes and
 * tables. Each test logs in, has the peer send encoded procedures, and runs the client until they
 * are dispatched through the item port; only then does it read the static managers. One test sends
 * a whole box transfer in order, from the boxes through their contents to the lookup tables. The
 * other goes both ways: the client asks for a skill's detail, and the peer's one answer serves two
 * waiting callers.
 */
#include "startup/adapters/network/NetworkItem.h"

#include "../../../item/ItemProcedures.h"
#include "../../../network/NetworkTestLog.h"
#include "item/ImaginaryItemCache.h"
#include "item/ItemBoxManager.h"
#include "item/ItemDeriveRatioTable.h"
#include "item/ItemExpTable.h"
#include "item/ItemSkillDetailTable.h"
#include "network/NetworkManager.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryParser.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jqv {
namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// Builds a single unstacked item. The tests pass 0 as the high half, so the low half alone, such
// as 1001, is what getItemByUID() finds it by.
GmClProto::t_ItemInfoOne record(int high, int low)
{
    GmClProto::t_ItemInfoOne item;
    item.uid = GmClProto::t_ItemUID(high, low);
    item.id = 700;
    item.ulStack = 1;
    item.ulMaxStack = 1;
    item.strName = "Blade";
    return item;
}

// Wraps the value that frames a divided item transfer: the test sends 0 before the items and 1
// after them.
GmClProto::e_ItemInfoDevideSendParam marker(int value)
{
    GmClProto::e_ItemInfoDevideSendParam param;
    param.value = value;
    return param;
}

// The server's item messages from the scripted peer, through the dispatcher and the item port, into
// the boxes and tables.
class NetworkItemTest : public ::testing::Test {
protected:
    // The members are built before this body runs, but no login has happened yet, so the managers
    // are ready before the peer sends an item message.
    NetworkItemTest()
    {
        ItemBoxManager::initialize();
        ImaginaryItemCache::initialize();
    }
    // Ends the managers in the reverse of their start order, while the port and the connection
    // still exist.
    ~NetworkItemTest() override
    {
        ImaginaryItemCache::terminate();
        ItemBoxManager::terminate();
    }

    // Kept out of the constructor so that a test can prepare further tables before the connection
    // starts.
    void login() { m_game.login(); }

    // Declared first because the log and the login both take it when they are built, and destroyed
    // last for the same reason.
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    testkit::ScopedPort<ItemPort> items{std::make_unique<NetworkItem>()};
    testkit::LoggedInGame m_game{harness};
};

// The order of sending matters: the box list comes first, since the capacity and the items name
// box 20100, and the items travel between the two markers.
TEST_F(NetworkItemTest, BoxTransferCapacitiesWeaponOrderAndTablesReachTheItemModel)
{
    login();
    GmClProto::t_CUID cuid(0, 7);
    GmClProto::t_arrItemBoxInfoOne boxes;
    for (const unsigned type : {100U, 20100U}) {
        GmClProto::t_ItemBoxInfoOne box;
        box.iBoxType = type;
        boxes.add(box);
    }
    GmClProto::t_arrItemInfoOne weapons;
    weapons.add(record(0, 1001));
    weapons.add(record(0, 1002));
    // The order is the reverse of the order in which the weapons are added, so the {1002, 1001}
    // read back can only come from this message.
    GmClProto::weapon_order order;
    order.add(GmClProto::t_ItemUID(0, 1002));
    order.add(GmClProto::t_ItemUID(0, 1001));
    GmClProto::item_exp2level_table exp;
    for (const std::uint32_t value : {0U, 100U, 250U}) {
        exp.add(value);
    }
    GmClProto::skill_deriving_ratio_table ratios;
    GmClProto::skill_deriving_ratio ratio;
    ratio.rarelity = 4;
    // The table gives whole percents: 0.255 is read back as 25, without the remaining half.
    ratio.ratio = 0.255F;
    ratios.add(ratio);

    m_game.peer().sendGameProcedure(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_BOX_INFO, cuid, boxes));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_BOX_CAPACITY, 20100U, 5U, 8U));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_INFO_DEVIDE_SEND_PARAM, cuid, 20100, marker(0)));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_INFO, cuid, 20100, weapons));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_INFO_DEVIDE_SEND_PARAM, cuid, 20100, marker(1)));
    m_game.peer().sendGameProcedure(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_LOAD_WEAPON_ORDER, order));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_ITEM_EXP2LEVEL_TABLE, exp));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_SKILL_DERIVING_RATIO_TABLE, ratios));

    // The tables outlive the test, so the wait is for the messages' dispatch, not for their values.
    ASSERT_TRUE(m_game.awaitDispatch());
    EXPECT_EQ(ItemDeriveRatioTable::getInstance().getRatio(4), 25);
    const ItemBox* pWeapons = ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON);
    ASSERT_NE(pWeapons, nullptr);
    EXPECT_NE(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY), nullptr);
    EXPECT_EQ(pWeapons->getCapacity(), 5U);
    EXPECT_EQ(pWeapons->getMaxCapacity(), 8U);
    // The box reaches this state with the transfer complete, after the items and the closing
    // marker.
    EXPECT_EQ(static_cast<int>(pWeapons->getState()), 2);
    ASSERT_NE(pWeapons->getItemByUID(1001), nullptr);
    EXPECT_EQ(pWeapons->getItemByUID(1002)->src->name, "Blade");
    EXPECT_EQ(pWeapons->getOrder(), (std::vector<uidItemUID>{1002, 1001}));
    EXPECT_EQ(ItemExpTable::getInstance().getExpTable(), (std::vector<std::uint32_t>{0, 100, 250}));
    EXPECT_FALSE(log.contains("ItemPort::"));
}

// Two owners ask for the same skill before any answer arrives. The table has to send one request
// and hand its answer to both.
TEST_F(NetworkItemTest, ASkillDetailAnswerReachesTheTableAndEveryWaitingParty)
{
    ItemSkillDetailTable::initialize();
    login();
    std::vector<std::string> heard;
    // Only the addresses of these two count: they make the requests come from different owners.
    int first = 0;
    int second = 0;
    for (int* pOwner : {&first, &second}) {
        ItemSkillDetailTable::instance().request(
            MultiID(321U), pOwner, [&heard](const ItemSkillDetailTable::Result& result) {
                // A failed answer, or one without a detail, would be recorded as "failed" and
                // break the comparison with the two names.
                heard.push_back(result.success && result.detail ? result.detail->name : "failed");
            });
    }
    const auto asked = [&] {
        return m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_SKILL_DETAIL_REQ).size();
    };
    // The answer is sent only after the request has reached the peer, so it meets callers that are
    // already waiting.
    ASSERT_TRUE(harness.runUntil([&] { return asked() == 1U; }));
    GmClProto::t_SkillDetail detail;
    detail.iSkillID = 321;
    detail.strName = "Gale";
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SKILL_DETAIL_REQ_Response, 0, 321, true, detail));
    ASSERT_TRUE(harness.runUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"Gale", "Gale"}));
    // Counted again after both callers were served: the second one caused no request of its own.
    EXPECT_EQ(asked(), 1U);
    // The callbacks hold a reference to heard, so the table ends before that vector goes out of
    // scope.
    ItemSkillDetailTable::terminate();
}

} // namespace
} // namespace jqv
