/*
 * Tests the requests that move items into and out of the garage, and the promise that each one
 * calls its callback once. The recorder turns every callback into a Heard entry, so m_heard shows
 * how many calls came, in what order and with what content. A request ends with the server's
 * answer or, if it is refused, times out, loses its connection or gets an oversized answer, with
 * the single result kServiceUnavailable.
 */
#include "GarageFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::garage::GarageItemID;
using jqv::garage::GarageRpcOperation;
using jqv::garage::ItemIDAndCount;
using testing::ElementsAre;
using testing::IsEmpty;

// What one callback heard: the results and the uids of its answer.
struct Heard {
    std::vector<int> results;
    std::vector<jqv::uidItemUID> uids;
};

class GarageRpcOperationTest : public GarageFixture {
protected:
    // The callback copies the values out, so nothing of the answer object is needed after it
    // returns. It holds the test's own pointer and must not outlive the test. The failed assertion
    // leaves only the lambda, so a wrong object shows up as a missing entry too.
    GarageRpcOperation::Callback recorder()
    {
        return [this](engine::Ref* pObject) {
            const auto* pResult = dynamic_cast<GarageRpcOperation::MoveResult*>(pObject);
            ASSERT_NE(pResult, nullptr);
            Heard heard;
            for (const GmClProto::item_result& result : pResult->results.get()) {
                heard.results.push_back(result.value);
            }
            heard.uids = pResult->uids;
            m_heard.push_back(heard);
        };
    }

    static GmClProto::item_results results(const std::vector<int>& values)
    {
        GmClProto::item_results list;
        for (const int value : values) {
            list.add(GmClProto::item_result(value));
        }
        return list;
    }

    std::vector<Heard> m_heard;
};

// Both directions draw their request ids from one counter, so the deposit gets 0 and the take-out
// 1, and an answer finds its request by that id.
TEST_F(GarageRpcOperationTest, SendsDepositsAndTakeOutsByteForByteUnderOneCounter)
{
    login();
    operation().requestMoveToGarage({jqv::toItemUID(GmClProto::t_ItemUID(1, 2))}, recorder());
    operation().requestMoveFromGarage({ItemIDAndCount(GarageItemID(jqv::MultiID(0x01020003), 0), 2)},
                                      recorder());
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE, 1));
    // After the leading word come request id 0, one uid in the list, and that uid as its two
    // halves, 1 and 2.
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE),
                ElementsAre("6383c852 00000000 01000000 01000000 02000000"));
    // Request id 1, one entry, then item 0x01020003 with its lowest byte first, step 0 and count
    // 2.
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE),
                ElementsAre("3594c8df 01000000 01000000 03000201 00000000 02000000"));
    EXPECT_TRUE(m_log.contains("[ garage ] request move to garage."));
    EXPECT_TRUE(m_log.contains("[ garage ] request move from garage."));

    // The take-out is answered first although it was sent second, so it becomes m_heard[0];
    // answers need not follow the order of the requests.
    deliver(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE_Response, 1u, results({kOk, kNotFound}),
            uidList({{0, 5}}));
    deliver(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE_Response, 0u, GmClProto::item_results(),
            GmClProto::item_uids());
    // Request 0 is already answered and id 8 was never given out, so neither answer may call a
    // callback and the number heard stays at 2.
    deliver(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE_Response, 0u, results({kOk}), GmClProto::item_uids());
    deliver(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE_Response, 8u, results({kOk}), GmClProto::item_uids());
    ASSERT_EQ(m_heard.size(), 2u);
    EXPECT_THAT(m_heard[0].results, ElementsAre(kOk, kNotFound));
    EXPECT_THAT(m_heard[0].uids, ElementsAre(jqv::toItemUID(GmClProto::t_ItemUID(0, 5))));
    EXPECT_THAT(m_heard[1].results, IsEmpty());
    EXPECT_THAT(m_heard[1].uids, IsEmpty());
    EXPECT_TRUE(m_log.contains("[ garage ] receive move to garage response."));
}

// A refused request must not call back from inside the call itself, so a caller can finish its own
// work before it hears of the failure.
TEST_F(GarageRpcOperationTest, ARefusedRequestSendsNothingAndAnswersFailedOnTheNextFrame)
{
    const struct {
        const char* what;
        bool connected;
        std::size_t uids;
    } cases[] = {{"no connection", false, 1}, {"101 uids", true, 101}};
    // The case without a connection has to run first, because the login for the second case stays
    // in force.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        if (one.connected && jqv::NetworkManager::getGmCl() == nullptr) {
            login();
        }
        m_heard.clear();
        const std::uint32_t next = operation().getNextRequestId();
        operation().requestMoveToGarage(std::vector<jqv::uidItemUID>(one.uids, 1), recorder());
        EXPECT_THAT(m_heard, IsEmpty());
        // A refusal uses up no request id.
        EXPECT_EQ(operation().getNextRequestId(), next);
        m_harness.step(2);
        ASSERT_EQ(m_heard.size(), 1u);
        EXPECT_THAT(m_heard[0].results, ElementsAre(kServiceUnavailable));
        EXPECT_TRUE(m_log.contains("[ garage ][ error ] move request refused."));
    }
    // A list of 100 uids is the longest accepted. It takes id 0, since the refused requests used
    // none, and so the counter ends at 1.
    operation().requestMoveToGarage(std::vector<jqv::uidItemUID>(100, 1), recorder());
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE, 1));
    EXPECT_EQ(operation().getNextRequestId(), 1u);
}

TEST_F(GarageRpcOperationTest, AnUnansweredRequestFailsAfter900FramesAndALateAnswerFindsNothing)
{
    login();
    operation().requestMoveToGarage({1}, recorder());
    m_harness.step(kTimeoutFrames - 1);
    EXPECT_THAT(m_heard, IsEmpty());
    m_harness.step(1);
    ASSERT_EQ(m_heard.size(), 1u);
    EXPECT_THAT(m_heard[0].results, ElementsAre(kServiceUnavailable));
    EXPECT_TRUE(m_log.contains("[ garage ][ error ] move request timed out. request id:0"));
    // The request was dropped when it timed out, so even a good answer with its id must not call
    // the callback a second time.
    deliver(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE_Response, 0u, results({kOk}), GmClProto::item_uids());
    EXPECT_EQ(m_heard.size(), 1u);
}

// One request of each direction is pending, and both have to fail without waiting for the
// time-out.
TEST_F(GarageRpcOperationTest, ADisconnectionFailsEveryPendingRequestAtOnce)
{
    login();
    operation().requestMoveToGarage({1}, recorder());
    operation().requestMoveFromGarage({ItemIDAndCount(GarageItemID(jqv::MultiID(3), 0), 1)}, recorder());
    m_game.peer().closeClient();
    ASSERT_TRUE(m_harness.runUntil([&] { return m_heard.size() == 2; }, 2000));
    EXPECT_THAT(m_heard[1].results, ElementsAre(kServiceUnavailable));
    EXPECT_TRUE(m_log.contains("[ garage ][ error ] move request lost. request id:1"));
    EXPECT_EQ(operation().getPendingCount(), 0u);
}

// The 101 results are all kOk, yet the list is refused as a whole; the request fails on arrival of
// the answer instead of staying pending until it times out.
TEST_F(GarageRpcOperationTest, AnAnswerOverItsMaximumFailsItsRequest)
{
    login();
    operation().requestMoveToGarage({1}, recorder());
    deliver(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE_Response, 0u, results(std::vector<int>(101, kOk)),
            GmClProto::item_uids());
    ASSERT_EQ(m_heard.size(), 1u);
    EXPECT_THAT(m_heard[0].results, ElementsAre(kServiceUnavailable));
    EXPECT_TRUE(m_log.contains("[ garage ][ error ] list over its maximum. item_results"));
}

} // namespace
} // namespace garagetest
