/*
 * Checks the path of draw and box list requests from the call to the bytes on the wire, and of the
 * answers back to their callbacks. Draw callbacks wait in a queue, and each arriving result first
 * raises drawResultEvent and then goes to the oldest one. That order matters to the box list
 * table, which lowers its counts on the event. Requests need a live connection, so the tests call
 * logIn() before them, except where the refusal itself is tested.
 */
#include "GachaFixture.h"

#include "network/port/FeaturePorts.h"
#include "network/port/GachaPort.h"

#include "protocol/shop_gift_avatar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gachatest {
namespace {

using jqv::BoxGachaItemList_Response;
using jqv::Gacha2LotResult_Response;

// Takes ints because a value such as 0xba in braces would be a narrowing error where char is
// signed.
std::string bytesOf(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// The draw result as the server encodes it.
std::string lotResultProcedure(int gachaID, const std::vector<GmClProto::gacha_result>& results, int code = 0,
                               const char* message = "")
{
    GmClProto::gacha_result_list list;
    for (const auto& result : results) {
        list.add(result);
    }
    // The arguments follow the wire order: result code, message, what was requested, gacha id, a
    // number fixed at 1, the results and a second list left empty. The casts to the protocol types
    // select the right encoding.
    return procedure(kLotResultId, GmClProto::e_GmClGachaLotResult(code), tavol::string(message),
                     GmClProto::gacha_requested_for(0), gachaID, 1, list, GmClProto::gacha_result_list());
}

// The answer has a serial but no gacha id, so the client must know from its own request which
// gacha the list belongs to.
std::string boxListProcedure(std::uint32_t serial, int result,
                             const GmClProto::box_gacha_item_groups_t& items)
{
    return procedure(kBoxItemListAnswerId, serial, GmClProto::item_result(result), items);
}

class GachaRpcOperationTest : public GachaFixture {};

TEST_F(GachaRpcOperationTest, StandsBehindTheNetworksGachaPort)
{
    startGacha();
    // Drops what start-up logged, so that the check below sees just the lines written by the two
    // port calls.
    log().clear();
    jqv::FeaturePorts::get<jqv::GachaPort>().receiveGachaLotResult(lotResult(1, {}));
    jqv::FeaturePorts::get<jqv::GachaPort>().receiveBoxGachaItemList(boxAnswer({}));
    EXPECT_FALSE(log().contains("not wired"));
}

// A refused request must leave no trace: it returns false, queues no callback and keeps the
// serial. A callback left behind would take the answer to a later draw, which the last call tests
// with a result for the same gacha 7.
TEST_F(GachaRpcOperationTest, SendsNothingAndQueuesNothingWithoutAConnection)
{
    startGacha();
    const std::uint32_t serial = jqv::GachaRpcOperation::getRequestSerial();
    bool called = false;
    EXPECT_FALSE(operation().requestDraw(7, 1, "OID", GmClProto::e_VarnisaClientType(2), "AT",
                                         [&](Gacha2LotResult_Response*) { called = true; }));
    EXPECT_FALSE(operation().requestDraw(7, 1, [&](Gacha2LotResult_Response*) { called = true; }));
    EXPECT_FALSE(operation().requestBoxGachaItemList(9, [&](BoxGachaItemList_Response*) { called = true; }));
    EXPECT_EQ(operation().getWaitingDrawCount(), 0u);
    EXPECT_EQ(operation().getWaitingBoxItemListCount(), 0u);
    EXPECT_EQ(jqv::GachaRpcOperation::getRequestSerial(), serial);
    operation().receiveGachaLotResult(lotResult(7, {}));
    EXPECT_FALSE(called);
}

TEST_F(GachaRpcOperationTest, SendsTheDrawAndTheBoxListByteForByteAndRaisesTheSerialAfterASentListOnly)
{
    startGacha();
    logIn();
    // Read before sending, because the list request carries the serial as it stands now and raises
    // it afterwards.
    const std::uint32_t serial = jqv::GachaRpcOperation::getRequestSerial();
    ASSERT_TRUE(operation().requestDraw(7, 1, "OID", GmClProto::e_VarnisaClientType(2), "AT", nullptr));
    ASSERT_TRUE(operation().requestBoxGachaItemList(9, nullptr));
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ, 1));

    // Numbers are four bytes, lowest byte first, and strings a four-byte length without a
    // terminator. After the procedure id come gacha 7, the 1 from the call, length 3 and "OID",
    // client type 2, length 2 and "AT".
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ)[0],
              bytesOf({0x25, 0x22, 0xba, 0x2f, 0x07, 0, 0, 0, 0x01, 0, 0, 0, 0x03, 0,   0,
                       0,    0x4f, 0x49, 0x44, 0x02, 0, 0, 0, 0x02, 0, 0, 0, 0x41, 0x54}));
    std::string list = bytesOf({0x44, 0xb8, 0x6d, 0x87});
    list += std::string(reinterpret_cast<const char*>(&serial), 4);
    list += bytesOf({0x09, 0, 0, 0});
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ)[0], list);
    // Two requests were sent but the serial grew by one, so the draw does not use it up.
    EXPECT_EQ(jqv::GachaRpcOperation::getRequestSerial(), serial + 1);
}

TEST_F(GachaRpcOperationTest, HandsEachAnswerOfTheDispatcherToTheOldestCallbackAfterTheDrawResultEvent)
{
    startGacha();
    logIn();
    std::vector<std::string> calls;
    // Declared after calls, so it disconnects before the vector that its slot writes to is
    // destroyed.
    boost::signals2::scoped_connection slot =
        operation().drawResultEvent.connect([&](Gacha2LotResult_Response* pResult) {
            calls.push_back("event " + std::to_string(pResult->gacha_id));
        });
    // The name is captured by value, since the returned callback outlives this call; calls is
    // captured by reference and lives as long as the test.
    const auto pushes = [&](const char* name) {
        return [&calls, name](Gacha2LotResult_Response* pResult) {
            calls.push_back(std::string(name) + " " + std::to_string(pResult->gacha_id));
        };
    };
    ASSERT_TRUE(
        operation().requestDraw(7, 1, "OID", GmClProto::e_VarnisaClientType(2), "AT", pushes("first")));
    ASSERT_TRUE(
        operation().requestDraw(8, 9, "OID", GmClProto::e_VarnisaClientType(2), "AT", pushes("second")));
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 2));

    // Answers are taken by order, whatever their gacha ids; a third finds no callback but still raises the
    // event.
    m_game.peer().sendGameProcedure(lotResultProcedure(8, {drawn(0)}));
    // A failed draw, here code 1 with a message, also uses up a callback; otherwise the next
    // answer would go to the wrong one.
    m_game.peer().sendGameProcedure(lotResultProcedure(7, {drawn(0)}, 1, "Sold out"));
    m_game.peer().sendGameProcedure(lotResultProcedure(5, {}));
    ASSERT_TRUE(harness().runUntil([&] { return calls.size() >= 5; }));
    // The draws were for 7 and then 8, the answers come for 8 and then 7, and still "first" gets
    // 8. Each event stands before its callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"event 8", "first 8", "event 7", "second 7", "event 5"}));
    EXPECT_EQ(operation().getWaitingDrawCount(), 0u);
}

// The callback of the first draw requests another while its own answer is being handled. The queue
// then holds the second and the third, so the three answers call first, second, third. The queue
// must therefore stay usable while a callback runs.
TEST_F(GachaRpcOperationTest, QueuesARequestMadeInsideACallbackBehindTheWaitingOnes)
{
    startGacha();
    logIn();
    std::vector<std::string> calls;
    ASSERT_TRUE(operation().requestDraw(1, 1, [&](Gacha2LotResult_Response*) {
        calls.push_back("first");
        EXPECT_TRUE(
            operation().requestDraw(3, 1, [&](Gacha2LotResult_Response*) { calls.push_back("third"); }));
    }));
    ASSERT_TRUE(operation().requestDraw(2, 1, [&](Gacha2LotResult_Response*) { calls.push_back("second"); }));
    for (int at = 0; at < 3; ++at) {
        operation().receiveGachaLotResult(lotResult(at, {}));
    }
    // A null result must be accepted, and it adds no call.
    operation().receiveGachaLotResult(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(GachaRpcOperationTest, EmptiesBothQueuesWhenTheConnectionIsLostAndAtTheRelogin)
{
    startGacha();
    logIn();
    int calls = 0;
    ASSERT_TRUE(operation().requestDraw(7, 1, [&](Gacha2LotResult_Response*) { ++calls; }));
    ASSERT_TRUE(operation().requestBoxGachaItemList(9, [&](BoxGachaItemList_Response*) { ++calls; }));
    m_game.peer().closeClient();
    ASSERT_TRUE(harness().runUntil([] { return jqv::NetworkManager::getGmCl() == nullptr; }));
    // Waited for separately, because the connection may be gone a little before the queues are
    // emptied.
    ASSERT_TRUE(harness().runUntil([] { return operation().getWaitingDrawCount() == 0; }));
    EXPECT_EQ(operation().getWaitingBoxItemListCount(), 0u);

    // After the relogin a new draw's answer reaches the new callback only.
    logIn();
    // Adding 10 instead of 1 tells the callbacks apart: an old draw callback still in the queue
    // would take this answer and leave calls at 1.
    ASSERT_TRUE(operation().requestDraw(7, 1, [&](Gacha2LotResult_Response*) { calls += 10; }));
    m_game.peer().sendGameProcedure(lotResultProcedure(7, {}));
    ASSERT_TRUE(harness().runUntil([&] { return calls != 0; }));
    EXPECT_EQ(calls, 10);

    ASSERT_TRUE(operation().requestDraw(7, 1, nullptr));
    // Clears the queue without a lost connection; the request before it also shows that a null
    // callback is allowed.
    operation().reset();
    EXPECT_EQ(operation().getWaitingDrawCount(), 0u);
}

TEST_F(GachaRpcOperationTest, CachesTheDispatchedBoxListUnderTheRequestedGachaAndLowersItByDraws)
{
    startGacha();
    logIn();
    std::vector<std::shared_ptr<jqv::BoxGachaItemGroupList>> lists;
    const auto keep = [&](const std::shared_ptr<jqv::BoxGachaItemGroupList>& pList) {
        lists.push_back(pList);
    };
    // Two requests for the same gacha before an answer share one procedure on the wire, and both
    // callbacks receive the same list object.
    table().requestList(9, keep);
    table().requestList(9, keep);
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ, 1));
    m_game.peer().sendGameProcedure(
        boxListProcedure(0, 0, groups({group(1, 1, 1, 0), group(2, 5, 2, 1), group(3, 3, 0, 2)})));
    ASSERT_TRUE(harness().runUntil([&] { return lists.size() == 2; }));
    ASSERT_NE(lists[0], nullptr);
    EXPECT_EQ(lists[0], lists[1]);
    EXPECT_EQ(lists[0]->getGachaID(), 9);
    // The total adds up the maximum counts, 1 + 5 + 3 = 9, and the remainder what is left, 1 + 2 +
    // 0 = 3.
    EXPECT_EQ(lists[0]->getTotalCount(), 9);
    EXPECT_EQ(lists[0]->getRemainCount(), 3);
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ).size(), 1u);

    // The draw-result event lowers the counts before the draw's own callback looks.
    int remainSeen = -1;
    ASSERT_TRUE(operation().requestDraw(
        9, 1, "OID", GmClProto::e_VarnisaClientType(2), "AT",
        [&](Gacha2LotResult_Response*) { remainSeen = table().getCachedList(9)->getRemainCount(); }));
    m_game.peer().sendGameProcedure(lotResultProcedure(9, {drawn(2)}));
    ASSERT_TRUE(harness().runUntil([&] { return remainSeen != -1; }));
    // The draw took one prize from group 2, so the group goes from 2 to 1 and the whole list from
    // 3 to 2. The list handed out earlier shows the change too, so it is updated in place.
    EXPECT_EQ(remainSeen, 2);
    EXPECT_EQ(lists[0]->getItemGroupByIndex(2)->getRemainCount(), 1);
}

} // namespace
} // namespace gachatest
