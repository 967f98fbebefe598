/*
 * Tests the container that refreshes stale item sets through status queries to the game server. A
 * request sends one query for each set marked for refresh, up to 30 at a time, and calls back with
 * one combined result when the last of them has ended. Answers are matched by request id; a
 * success fills its set and clears the mark, while a failure leaves the set stale. Refusal,
 * timeout, disconnection and a dropped container must each leave no listener behind.
 */
#include "sixth_sense/ItemContainer.h"

#include "ModelRecords.h"
#include "SixthSenseNetworkFixture.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense {
namespace {

using sixthsensetest::hex;
using sixthsensetest::Ids;

constexpr std::uint32_t kStatus = Ids::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS;
constexpr std::uint32_t kStatusAnswer = Ids::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS_Response;

class ItemContainerTest : public sixthsensetest::SixthSenseNetworkFixture {
protected:
    ItemContainer::Callback recorder()
    {
        // Keeps the number of sets handed over, which counts those that failed to refresh too.
        return [this](ResultStatus status, const ItemContainer::ItemSets& sets) {
            m_answers.emplace_back(status, sets.size());
        };
    }

    // With the list left out, a result of 0 is a success with no items, which still clears the
    // set's refresh mark.
    void answerStatus(std::uint32_t requestId, int result,
                      const GmClProto::sixth_sense_status_list& list = {})
    {
        answer(kStatusAnswer, requestId, GmClProto::item_result(result), list);
    }

    static std::size_t allStatusListeners()
    {
        return QueryState::countListening(ReceiveEventType::C_GMCL_GET_SIXTH_SENSE_STATUS_Response);
    }

    // The queries' listeners, without those that were there before the test.
    std::size_t statusListeners() const { return allStatusListeners() - m_otherListeners; }

    // Read while the fixture is being built, after its base class and before the test body, so
    // that listeners registered by then are not taken for queries.
    const std::size_t m_otherListeners = allStatusListeners();

    std::vector<std::pair<ResultStatus, std::size_t>> m_answers;
};

TEST_F(ItemContainerTest, WithNothingToRefreshItAnswersOnTheSecondFrame)
{
    login();
    // Visiting even an empty list clears the refresh mark that touch left, so the request finds
    // nothing to send.
    getItemContainer().touch(4, 2, 0, 0)->visit({});
    getItemContainer().request(recorder());
    // The callback must not run inside request or on the first frame, even though the result is
    // already certain.
    m_harness.step();
    EXPECT_TRUE(m_answers.empty());
    m_harness.step();
    ASSERT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(m_answers[0], std::make_pair(ResultStatus::Success, std::size_t{1}));
    EXPECT_TRUE(sent(kStatus).empty());
}

TEST_F(ItemContainerTest, ThirtyQueriesFlyAndTheThirtyFirstFollowsTheFirstAnswer)
{
    login();
    // The level is kept two above the id, so that swapped fields would show in the bytes.
    for (ID id = 1; id <= 31; ++id) {
        getItemContainer().touch(id, id + 2, 0, 0);
    }
    getItemContainer().request(recorder());
    ASSERT_TRUE(waitSent(kStatus, 30));
    // Extra frames in which a wrongly sent 31st query would show up.
    m_harness.step(5);
    const auto first = sent(kStatus);
    ASSERT_EQ(first.size(), 30U);
    EXPECT_EQ(hex(first[0]), "8b7d4c8d 01000000 01000000 03000000");
    // The last three words are request id, set id and level, little-endian: 1e is 30, and 20 is
    // level 32.
    EXPECT_EQ(hex(first[29]), "8b7d4c8d 1e000000 1e000000 20000000");

    // Another request's answer changes nothing.
    answerStatus(99, 0);
    EXPECT_EQ(sent(kStatus).size(), 30U);

    // Ending one query frees a place, and the waiting one goes out with request id 31 (1f) and
    // level 33 (21).
    GmClProto::sixth_sense_status_list list;
    list.add(sixthsensetest::status(500, 1));
    answerStatus(1, 0, list);
    ASSERT_TRUE(waitSent(kStatus, 31));
    EXPECT_EQ(hex(sent(kStatus)[30]), "8b7d4c8d 1f000000 1f000000 21000000");
    EXPECT_FALSE(getItemContainer().find(1)->isRefreshNeeded());
    EXPECT_TRUE(getItemContainer().find(1)->find(500));

    for (std::uint32_t requestId = 2; requestId <= 30; ++requestId) {
        answerStatus(requestId, 0);
    }
    m_harness.step(3);
    // 30 of 31 answers are in, and the callback still has to wait for the last.
    EXPECT_TRUE(m_answers.empty());
    answerStatus(31, 0);
    m_harness.step(2);
    ASSERT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(m_answers[0], std::make_pair(ResultStatus::Success, std::size_t{31}));
    EXPECT_TRUE(m_log.contains("Receive sixth sense status data. (31 / 31)"));
}

TEST_F(ItemContainerTest, ARefusedQueryFailsTheRequestAndKeepsTheSetStale)
{
    login();
    getItemContainer().touch(5, 3, 0, 0);
    getItemContainer().touch(6, 1, 0, 0);
    getItemContainer().request(recorder());
    ASSERT_TRUE(waitSent(kStatus, 2));
    // Set 5 is refused and set 6 is filled. One failure decides the status of the whole request,
    // but the successful set keeps its fresh data, and the log counts 1 of 2.
    answerStatus(1, 3);
    answerStatus(2, 0);
    m_harness.step(2);
    ASSERT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(m_answers[0].first, ResultStatus::Failure);
    EXPECT_TRUE(getItemContainer().find(5)->isRefreshNeeded());
    EXPECT_FALSE(getItemContainer().find(6)->isRefreshNeeded());
    EXPECT_TRUE(m_log.contains("Receive sixth sense status data. (1 / 2)"));
}

TEST_F(ItemContainerTest, WithoutAConnectionEveryQueryFailsAtOnce)
{
    // There is no login here, so both queries fail without being sent. The callback still comes
    // over the frames and still hands over both sets.
    getItemContainer().touch(5, 3, 0, 0);
    getItemContainer().touch(6, 1, 0, 0);
    getItemContainer().request(recorder());
    m_harness.step(2);
    ASSERT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(m_answers[0], std::make_pair(ResultStatus::Failure, std::size_t{2}));
    EXPECT_TRUE(getItemContainer().find(5)->isRefreshNeeded());
    EXPECT_TRUE(m_log.contains("Receive sixth sense status data. (0 / 2)"));
    EXPECT_EQ(statusListeners(), 0U);
}

TEST_F(ItemContainerTest, AnUnansweredQueryFailsAfterNineHundredFrames)
{
    login();
    getItemContainer().touch(5, 3, 0, 0);
    getItemContainer().request(recorder());
    ASSERT_TRUE(waitSent(kStatus, 1));
    // The limit is 900 frames: 890 stay below it, and 902 are past it.
    m_harness.step(890);
    EXPECT_TRUE(m_answers.empty());
    EXPECT_EQ(statusListeners(), 1U);
    m_harness.step(12);
    ASSERT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(m_answers[0].first, ResultStatus::Failure);
    EXPECT_TRUE(m_log.contains("Sixth sense request timed out. id:1"));
    EXPECT_EQ(statusListeners(), 0U);
    // The late answer finds nobody.
    m_game.peer().sendGameProcedure(itemtest::procedure(kStatusAnswer, 1U, GmClProto::item_result(0),
                                                        GmClProto::sixth_sense_status_list()));
    m_harness.step(10);
    EXPECT_EQ(m_answers.size(), 1U);
    EXPECT_TRUE(getItemContainer().find(5)->isRefreshNeeded());
}

TEST_F(ItemContainerTest, ADisconnectionFailsEveryQueryInFlight)
{
    login();
    getItemContainer().touch(5, 3, 0, 0);
    getItemContainer().touch(6, 3, 0, 0);
    getItemContainer().request(recorder());
    ASSERT_TRUE(waitSent(kStatus, 2));
    // Both queries end with the connection, yet they make one callback, not two.
    m_game.network().close();
    m_harness.step(2);
    ASSERT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(m_answers[0].first, ResultStatus::Failure);
    EXPECT_EQ(statusListeners(), 0U);
}

// What the model asked for belongs to its session: once a relogin or the game's end drops it, its
// container calls back nothing, started or queued, and goes once its query has ended.
TEST_F(ItemContainerTest, ADroppedContainerDeliversNothingItStartedOrQueued)
{
    login();
    getItemContainer().touch(5, 3, 0, 0);
    // A weak pointer watches the container's lifetime without prolonging it.
    const std::weak_ptr<ItemContainer> pDropped = getSharedItemContainer();
    getItemContainer().request(recorder());
    ASSERT_TRUE(waitSent(kStatus, 1));
    // The first request is still in flight, so this one is queued behind it.
    getItemContainer().request(recorder());
    // Replaces the model and with it the current container, while the old one still has a query
    // out.
    initialize();
    // The answer ends that query, and with it goes the last thing that kept the old container
    // alive, as the expired pointer shows below.
    answerStatus(1, 0);
    m_harness.step(3);
    EXPECT_TRUE(m_answers.empty());
    EXPECT_EQ(sent(kStatus).size(), 1U) << "the queued request never went out";
    EXPECT_EQ(statusListeners(), 0U);
    EXPECT_TRUE(pDropped.expired());
}

} // namespace
} // namespace jqv::sixth_sense
