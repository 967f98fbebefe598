/*
 * Checks how item ids are fetched in rounds from a peer, kept, and handed to a callback. A test
 * queues ids with the recorder callback, waits until the fixture has seen the expected number of
 * requests, then feeds an answer straight into the cache, and the finished id lists collect in
 * m_completed. Tests that need a request to go out log in first, because without a connection the
 * request id stays 0. The cache is one static instance created and terminated with the fixture, so
 * nothing cached in one test reaches the next.
 */
#include "item/ImaginaryItemCache.h"

#include "ImaginaryFixture.h"
#include "item/ItemImaginaryRequester.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

// Gives consecutive ids: idsFrom(10, 3) yields 10, 11 and 12, and a count of 0 an empty list.
std::vector<MultiID> idsFrom(std::uint32_t first, std::size_t count)
{
    std::vector<MultiID> ids;
    for (std::size_t at = 0; at < count; ++at) {
        ids.emplace_back(static_cast<std::uint32_t>(first + at));
    }
    return ids;
}

// Pairs each id with code 0, the same code answerRound uses for an id that comes with an item.
std::vector<std::pair<std::uint32_t, int>> allOk(const std::vector<std::uint32_t>& ids)
{
    std::vector<std::pair<std::uint32_t, int>> entries;
    entries.reserve(ids.size());
    for (const std::uint32_t id : ids) {
        entries.emplace_back(id, 0);
    }
    return entries;
}

// The base fixture is built before the cache is initialized and destroyed after the cache is
// terminated, so the cache lives entirely inside the fixture's environment.
class ImaginaryItemCacheTest : public itemtest::ImaginaryFixture {
protected:
    ImaginaryItemCacheTest() { ImaginaryItemCache::initialize(); }
    ~ImaginaryItemCacheTest() override { ImaginaryItemCache::terminate(); }

    ImaginaryItemCache& cache() { return *ImaginaryItemCache::getInstance(); }

    // The callback captures this, so it may not outlive the fixture; the destructor body
    // terminates the cache while m_completed still exists. A completion without items still
    // appends an empty list, which lets a test tell it from no completion.
    ImaginaryItemCache::Callback recorder()
    {
        return [this](const ImaginaryItemCache::Items& items) {
            std::vector<std::uint32_t> ids;
            for (const auto& pItem : items) {
                ids.push_back(pItem->src->id.getValue());
            }
            m_completed.push_back(ids);
        };
    }

    // Answers the round in flight with every asked id but those listed as missing.
    void answerRound(const std::vector<std::uint32_t>& missing = {})
    {
        // Taken by value, so it stays valid if the answer leads to a further request being
        // recorded.
        const itemtest::ImaginaryRequest round = requests().back();
        std::vector<std::pair<std::uint32_t, int>> entries;
        for (const std::uint32_t id : round.ids) {
            // With ids 1, 2, 3 in the round and {2} as missing, the codes become 0, 3, 0.
            entries.emplace_back(id, std::find(missing.begin(), missing.end(), id) == missing.end() ? 0 : 3);
        }
        cache().receiveItem(itemtest::answer(round.requestID, 0, entries));
    }

    // One entry per finished request, in the order of completion.
    std::vector<std::vector<std::uint32_t>> m_completed;
};

TEST_F(ImaginaryItemCacheTest, A45IdRequestIsServedInRoundsOf20_20And5)
{
    login();
    cache().requestItem(idsFrom(1, 45), recorder());
    std::vector<std::size_t> rounds;
    // The check for no completion stands after the request is out and before its answer, so it
    // shows that the callback waits for the last round: 45 ids make 20, 20 and 5.
    for (std::size_t round = 1; round <= 3; ++round) {
        ASSERT_TRUE(requested(round));
        EXPECT_TRUE(m_completed.empty());
        rounds.push_back(requests().back().ids.size());
        EXPECT_EQ(requests().back().requestID, cache().getRequestID());
        answerRound();
    }
    EXPECT_EQ(rounds, (std::vector<std::size_t>{20, 20, 5}));
    ASSERT_EQ(m_completed.size(), 1U);
    EXPECT_EQ(m_completed[0].size(), 45U);
    EXPECT_EQ(m_completed[0].front(), 1U);
    EXPECT_EQ(m_completed[0].back(), 45U);
    // The second round continues where the first stopped: ids 1 to 20, then 21 onwards.
    EXPECT_EQ(requests()[1].ids.front(), 21U);

    // All cached now: the callback runs before requestItem returns and nothing is sent.
    cache().requestItem(idsFrom(10, 3), recorder());
    ASSERT_EQ(m_completed.size(), 2U);
    EXPECT_EQ(m_completed[1], (std::vector<std::uint32_t>{10, 11, 12}));
    // Gives a wrongly queued request time to show up; the count must stay at the three rounds
    // above.
    m_harness.runFor(0.2);
    EXPECT_EQ(requests().size(), 3U);
}

TEST_F(ImaginaryItemCacheTest, IdsAnsweredWithoutAnItemAreDroppedAndAnErrorCompletesWithTheCached)
{
    login();
    cache().requestItem(idsFrom(1, 3), recorder());
    ASSERT_TRUE(requested(1));
    answerRound({2});
    ASSERT_EQ(m_completed.size(), 1U);
    EXPECT_EQ(m_completed[0], (std::vector<std::uint32_t>{1, 3}));

    // Asks for 3, 4 and 5. Id 3 is already cached from the first request, so only 4 and 5 go out.
    cache().requestItem(idsFrom(3, 3), recorder());
    ASSERT_TRUE(requested(2));
    EXPECT_EQ(requests().back().ids, (std::vector<std::uint32_t>{4, 5}));
    // The nonzero overall result with no entries fails the round, yet the callback still runs,
    // with what was cached.
    cache().receiveItem(itemtest::answer(cache().getRequestID(), 4, {}));
    ASSERT_EQ(m_completed.size(), 2U);
    EXPECT_EQ(m_completed[1], (std::vector<std::uint32_t>{3}));
}

TEST_F(ImaginaryItemCacheTest, TheCacheAndTheOneShotRequesterTakeOnlyTheirOwnAnswers)
{
    login();
    cache().requestItem(idsFrom(1, 2), recorder());
    ASSERT_TRUE(item::ItemImaginaryRequester::request(idsFrom(7, 1), [](GetItems_Response*) {}));
    const std::uint32_t requesterID = item::ItemImaginaryRequester::getPendingRequestID();
    EXPECT_NE(requesterID, cache().getRequestID());
    // Carries the very ids the cache waits for, but under the requester's id, so it may neither
    // complete the request nor fill the cache.
    cache().receiveItem(itemtest::answer(requesterID, 0, allOk({1, 2})));
    EXPECT_TRUE(m_completed.empty());
    EXPECT_FALSE(cache().isCachedItems(idsFrom(1, 1)));
    // The same check the other way round: the cache's answer must leave the requester's request
    // pending.
    item::ItemImaginaryRequester::recv(itemtest::answer(cache().getRequestID(), 0, {}));
    EXPECT_EQ(item::ItemImaginaryRequester::getPendingRequestID(), requesterID);
    // The pending request is static state, so it is dropped here instead of being left to a later
    // test.
    item::ItemImaginaryRequester::clear();
}

TEST_F(ImaginaryItemCacheTest, ASilentPeerCompletesTheRoundAfter15SecondsAndTheNextRequestStarts)
{
    login();
    cache().requestItem(idsFrom(1, 2), recorder());
    cache().requestItem(idsFrom(50, 1), recorder());
    ASSERT_TRUE(requested(1));
    // 14.5 s is just short of the 15 s limit; the further second brings the total to 15.5 s.
    m_harness.runFor(14.5);
    EXPECT_TRUE(m_completed.empty());
    m_harness.runFor(1.0);
    ASSERT_EQ(m_completed.size(), 1U);
    EXPECT_TRUE(m_completed[0].empty());
    // The request for 50 was queued from the start but goes out only once the silent round has
    // ended.
    ASSERT_TRUE(requested(2));
    EXPECT_EQ(requests().back().ids, (std::vector<std::uint32_t>{50}));
    answerRound();
    ASSERT_EQ(m_completed.size(), 2U);
    EXPECT_EQ(m_completed[1], (std::vector<std::uint32_t>{50}));
}

TEST_F(ImaginaryItemCacheTest, WithoutAConnectionTheFrontRequestCompletesAfter15Seconds)
{
    cache().requestItem(idsFrom(1, 2), recorder());
    EXPECT_EQ(cache().getRequestID(), 0U);
    m_harness.runFor(15.5);
    ASSERT_EQ(m_completed.size(), 1U);
    EXPECT_TRUE(m_completed[0].empty());
}

TEST_F(ImaginaryItemCacheTest, ResetEmptiesTheItemsAndTheQueue)
{
    login();
    cache().requestItem(idsFrom(1, 1), recorder());
    ASSERT_TRUE(requested(1));
    answerRound();
    cache().requestItem(idsFrom(2, 1), recorder());
    cache().reset();
    EXPECT_FALSE(cache().isCachedItems(idsFrom(1, 1)));
    // An empty id list counts as cached, even in an empty cache.
    EXPECT_TRUE(cache().isCachedItems({}));
    // Longer than the 15 s limit, so a request that survived the reset would have completed by
    // now; the single completion is the one from before it.
    m_harness.runFor(16.0);
    EXPECT_EQ(m_completed.size(), 1U);
}

} // namespace
} // namespace jqv
