/*
 * Exercises the source record cache against a scripted server: a request is split into batches,
 * each batch is answered or lost, and the callback gets one result for the whole request. The
 * recorder keeps each result as a status and a list of ids, which the tests compare with the order
 * asked for. Callbacks arrive on later frames, so the tests step the harness after the last answer
 * before they look. Request ids start at 1 in each test and rise by one with each batch, and
 * answers are matched by them.
 */
#include "sixth_sense/SrcCache.h"

#include "ModelRecords.h"
#include "SixthSenseNetworkFixture.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense {
namespace {

using sixthsensetest::hex;
using sixthsensetest::Ids;

constexpr std::uint32_t kBatch = Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES;
constexpr std::uint32_t kBatchAnswer = Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response;

// Gives consecutive ids: idsFrom(21, 20) is 21 to 40.
std::vector<ID> idsFrom(ID first, std::size_t count)
{
    std::vector<ID> ids;
    for (std::size_t at = 0; at < count; ++at) {
        ids.push_back(static_cast<ID>(first + at));
    }
    return ids;
}

GmClProto::sixth_senses_t records(const std::vector<ID>& ids)
{
    GmClProto::sixth_senses_t list;
    for (const ID id : ids) {
        list.add(sixthsensetest::source(id));
    }
    return list;
}

// The ids a batch asked for.
std::vector<ID> batchIds(const std::string& bytes)
{
    // Two words come before the ids: the request id, which is skipped, and the count, which sizes
    // the vector. The procedure id is not read here, so the reader must already stand past it.
    testkit::GameProcedureReader reader(bytes);
    reader.u32();
    std::vector<ID> ids(reader.u32());
    for (ID& id : ids) {
        id = reader.u32();
    }
    return ids;
}

class SrcCacheTest : public sixthsensetest::SixthSenseNetworkFixture {
protected:
    // The callback writes into this fixture's m_answers. It keeps repeated ids and their order, so
    // duplicates in a request can be checked.
    SrcCache::Callback recorder()
    {
        return [this](ResultStatus status, const SrcCache::SrcItems& items) {
            std::vector<ID> ids;
            for (const auto& pItem : items) {
                ids.push_back(pItem->getId());
            }
            m_answers.emplace_back(status, ids);
        };
    }

    // The request id picks the batch being answered. The tests pass result 0 for success, so the
    // failures they check come from missing records, not from the result code.
    void answerBatch(std::uint32_t requestId, int result, const std::vector<ID>& ids)
    {
        answer(kBatchAnswer, requestId, GmClProto::item_result(result), records(ids));
    }

    std::vector<std::pair<ResultStatus, std::vector<ID>>> m_answers;
};

TEST_F(SrcCacheTest, FortyFiveIdsGoOutInBatchesOfTwentyTwentyAndFive)
{
    login();
    const std::vector<ID> ids = idsFrom(1, 45);
    // A copy is passed because ids is compared with the answer at the end.
    EXPECT_TRUE(getSrcCache().request(std::vector<ID>(ids), recorder()));
    ASSERT_TRUE(waitSent(kBatch, 3));
    const auto batches = sent(kBatch);
    ASSERT_EQ(batches.size(), 3U);
    EXPECT_EQ(batchIds(batches[0]), idsFrom(1, 20));
    EXPECT_EQ(batchIds(batches[1]), idsFrom(21, 20));
    EXPECT_EQ(batchIds(batches[2]), idsFrom(41, 5));
    // The three leading words are the procedure id, request id 3 and count 5, each number with its
    // lowest byte first.
    EXPECT_EQ(hex(batches[2].substr(0, 12)), "a9e2bd91 03000000 05000000");
    answerBatch(1, 0, idsFrom(1, 20));
    // Batch 3 is answered before batch 2. The callback still runs once, after the last batch, and
    // the ids come back as 1 to 45, not in order of arrival.
    answerBatch(3, 0, idsFrom(41, 5));
    answerBatch(2, 0, idsFrom(21, 20));
    m_harness.step(2);
    ASSERT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(m_answers[0].first, ResultStatus::Success);
    EXPECT_EQ(m_answers[0].second, ids);
    EXPECT_TRUE(getSrcCache().hasCache(45));
    EXPECT_TRUE(m_log.contains("Receive sixth sense src data. (45 / 45)"));
}

TEST_F(SrcCacheTest, CachedIdsAreAnsweredInTheAskedOrderWithoutSending)
{
    login();
    getSrcCache().request({5, 6}, recorder());
    ASSERT_TRUE(waitSent(kBatch, 1));
    EXPECT_EQ(hex(sent(kBatch)[0]), "a9e2bd91 01000000 02000000 05000000 06000000");
    // The records arrive as 6, 5, so the server's order differs from the request.
    answerBatch(1, 0, {6, 5});
    m_harness.step(2);
    // Every id is cached by now, and the repeated 6 must appear twice in the answer.
    getSrcCache().request({6, 5, 6}, recorder());
    m_harness.step(1);
    // Even a fully cached request is not answered on the first frame; the callback comes on the
    // second.
    EXPECT_TRUE(m_answers.size() == 1U);
    m_harness.step(1);
    ASSERT_EQ(m_answers.size(), 2U);
    EXPECT_EQ(m_answers[1], std::make_pair(ResultStatus::Success, std::vector<ID>{6, 5, 6}));
    EXPECT_EQ(sent(kBatch).size(), 1U);
}

TEST_F(SrcCacheTest, ARepeatedUncachedIdIsSentOnceAndAnsweredTwice)
{
    login();
    getSrcCache().request({5, 5}, recorder());
    ASSERT_TRUE(waitSent(kBatch, 1));
    // The two equal ids are merged for sending only; the answer below still holds 5 twice, to
    // match the request.
    EXPECT_EQ(batchIds(sent(kBatch)[0]), std::vector<ID>{5});
    answerBatch(1, 0, {5});
    m_harness.step(2);
    ASSERT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(m_answers[0], std::make_pair(ResultStatus::Success, std::vector<ID>{5, 5}));
}

TEST_F(SrcCacheTest, ABatchMissingAnAskedRecordFailsAndNothingIsCached)
{
    login();
    // 21 ids make one batch of 20 and a second that holds only id 21.
    getSrcCache().request(idsFrom(1, 21), recorder());
    ASSERT_TRUE(waitSent(kBatch, 2));
    answerBatch(1, 0, idsFrom(1, 20));
    // A repeated record cannot stand in for the missing one.
    answerBatch(2, 0, {1});
    m_harness.step(2);
    ASSERT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(m_answers[0], std::make_pair(ResultStatus::Failure, std::vector<ID>{}));
    // Batch 1 was complete, but its records are not cached because the request as a whole failed.
    // Asking for id 1 therefore sends a third batch.
    EXPECT_FALSE(getSrcCache().hasCache(1));
    getSrcCache().request({1}, recorder());
    ASSERT_TRUE(waitSent(kBatch, 3));
    EXPECT_EQ(batchIds(sent(kBatch)[2]), std::vector<ID>{1});
}

TEST_F(SrcCacheTest, ARepeatedRecordDoesNotCompleteABatch)
{
    login();
    getSrcCache().request({5, 6}, recorder());
    ASSERT_TRUE(waitSent(kBatch, 1));
    // Two records come back for two ids, so the count alone looks right, but 6 is missing and the
    // batch fails.
    answerBatch(1, 0, {5, 5});
    m_harness.step(2);
    ASSERT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(m_answers[0].first, ResultStatus::Failure);
}

TEST_F(SrcCacheTest, SilenceAndDisconnectionFailTheBatches)
{
    login();
    getSrcCache().request({5}, recorder());
    ASSERT_TRUE(waitSent(kBatch, 1));
    // No answer is sent, so the request is left to run out of time, which happens within these 902
    // frames.
    m_harness.step(902);
    ASSERT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(m_answers[0].first, ResultStatus::Failure);
    EXPECT_TRUE(m_log.contains("Sixth sense request timed out. id:1"));

    getSrcCache().request({6}, recorder());
    ASSERT_TRUE(waitSent(kBatch, 2));
    // Closing the connection fails the pending batch within two frames instead of after the full
    // wait, though it logs the same timeout message.
    m_game.network().close();
    m_harness.step(2);
    ASSERT_EQ(m_answers.size(), 2U);
    EXPECT_EQ(m_answers[1].first, ResultStatus::Failure);
    EXPECT_TRUE(m_log.contains("Sixth sense request timed out. id:2"));
}

TEST_F(SrcCacheTest, WithoutAConnectionTheRequestFailsWithTheCachedRecords)
{
    // There is no login here, so the batch has no connection to go out on. The callback still
    // runs, with Failure and an empty list, since id 5 was not cached.
    getSrcCache().request({5}, recorder());
    m_harness.step(2);
    ASSERT_EQ(m_answers.size(), 1U);
    EXPECT_EQ(m_answers[0], std::make_pair(ResultStatus::Failure, std::vector<ID>{}));
    EXPECT_TRUE(m_log.contains("Receive sixth sense src data. (0 / 1)"));
}

} // namespace
} // namespace jqv::sixth_sense
