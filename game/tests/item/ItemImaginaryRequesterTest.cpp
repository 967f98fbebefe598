/*
 * Drives the item requester through its static functions: a test sends a request, then hands in an
 * answer with recv() or lets time run, and compares the recorded callback results and the notices
 * shown. Answers are matched by request ID, so the tests read the pending ID back from the
 * requester before they build one. Counter and pending request are static and outlive a test,
 * which is why the fixture resets the one before a test and clears the other after it.
 */
#include "item/ItemImaginaryRequester.h"

#include "ImaginaryFixture.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using item::ItemImaginaryRequester;

std::vector<MultiID> idsFrom(std::uint32_t first, std::size_t count)
{
    std::vector<MultiID> ids;
    for (std::size_t at = 0; at < count; ++at) {
        ids.emplace_back(static_cast<std::uint32_t>(first + at));
    }
    return ids;
}

class ItemImaginaryRequesterTest : public itemtest::ImaginaryFixture {
protected:
    // Without this the static counter would carry on from whatever test ran before.
    ItemImaginaryRequesterTest() { ItemImaginaryRequester::resetCounter(); }
    // A callback still pending holds this fixture's address, so it has to be dropped here, before
    // m_answers and the base fixture are destroyed.
    ~ItemImaginaryRequesterTest() override { ItemImaginaryRequester::clear(); }

    // Records the result code of an answer, or -1 for a null response, so a test can tell "not
    // called" (empty list) from "called without an answer". The lambda captures this and must not
    // be run after the fixture is gone.
    ItemImaginaryRequester::Callback recorder()
    {
        return [this](GetItems_Response* pResponse) {
            m_answers.push_back(pResponse != nullptr ? static_cast<int>(pResponse->result.value) : -1);
        };
    }

    std::vector<int> m_answers;
};

TEST(ItemImaginaryRequestIDTest, NumbersRunFromOneAndSkipZeroAndTheLastValue)
{
    ItemImaginaryRequester::resetCounter();
    EXPECT_EQ(ItemImaginaryRequester::issueRequestID(), 1U);
    EXPECT_EQ(ItemImaginaryRequester::issueRequestID(), 2U);
    std::uint32_t last = 0;
    for (int at = 0; at < 100000; ++at) {
        last = ItemImaginaryRequester::issueRequestID();
        ASSERT_NE(last, 0U);
    }
    // Two IDs were taken before the loop, so 100000 more end at 100002.
    EXPECT_EQ(last, 100002U);
    // 4294967294 is the highest ID handed out. The next number up, 4294967295, is skipped along
    // with zero, so the count goes on at 1.
    ItemImaginaryRequester::resetCounter(4294967294U);
    EXPECT_EQ(ItemImaginaryRequester::issueRequestID(), 4294967294U);
    EXPECT_EQ(ItemImaginaryRequester::issueRequestID(), 1U);
    // This test has no fixture, so it puts the static counter back itself.
    ItemImaginaryRequester::resetCounter();
}

TEST_F(ItemImaginaryRequesterTest, RefusesNoIdsTooManyIdsAPendingRequestAndNoConnection)
{
    // Refused for the missing connection alone, as one ID is a valid count; that is why it comes
    // before login().
    EXPECT_FALSE(ItemImaginaryRequester::request(idsFrom(1, 1), recorder()));
    login();
    EXPECT_FALSE(ItemImaginaryRequester::request({}, recorder()));
    // One above the limit: 100 IDs are accepted further down.
    EXPECT_FALSE(ItemImaginaryRequester::request(idsFrom(1, 101), recorder()));
    EXPECT_TRUE(m_log.contains("imaginary item request of 101 ids refused"));
    // Zero means that nothing is pending, which works because zero is never issued as an ID.
    EXPECT_EQ(ItemImaginaryRequester::getPendingRequestID(), 0U);
    ASSERT_TRUE(ItemImaginaryRequester::request(idsFrom(1, 100), recorder()));
    // The request of 100 IDs is still unanswered, and only one may be pending at a time.
    EXPECT_FALSE(ItemImaginaryRequester::request(idsFrom(1, 1), recorder()));
    ASSERT_TRUE(requested(1));
    const itemtest::ImaginaryRequest sent = requests()[0];
    EXPECT_EQ(sent.requestID, ItemImaginaryRequester::getPendingRequestID());
    EXPECT_EQ(sent.ids.size(), 100U);
    EXPECT_EQ(sent.ids.front(), 1U);
    EXPECT_TRUE(sent.withPassive);
}

TEST_F(ItemImaginaryRequesterTest, AnAnswerShowsOneNoticePerFailureThenCallsBackOnce)
{
    login();
    ASSERT_TRUE(ItemImaginaryRequester::request(idsFrom(1, 4), recorder()));
    const std::uint32_t pending = ItemImaginaryRequester::getPendingRequestID();
    // Another request's answer is not this one's.
    ItemImaginaryRequester::recv(itemtest::answer(pending + 1, 0, {}));
    EXPECT_TRUE(m_answers.empty());
    // Item 1 has result 0 and shows nothing; 3, 4 and 9 give one notice each, in the order of the
    // answer, and 9 falls back to a text with its number. The callback still gets 0, the result of
    // the whole answer, not of its items.
    ItemImaginaryRequester::recv(itemtest::answer(pending, 0, {{1, 0}, {2, 3}, {3, 4}, {4, 9}}));
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Not found", "Server trouble", "Unknown 9"}));
    EXPECT_EQ(m_answers, (std::vector<int>{0}));
    EXPECT_EQ(ItemImaginaryRequester::getPendingRequestID(), 0U);
    // The first answer ended the request, so a repeat finds nothing pending and the callback does
    // not run again.
    ItemImaginaryRequester::recv(itemtest::answer(pending, 0, {}));
    EXPECT_EQ(m_answers.size(), 1U);

    ASSERT_TRUE(ItemImaginaryRequester::request(idsFrom(1, 1), recorder()));
    // A result other than zero for the whole answer shows a notice even with no items listed, and
    // the callback gets the same code.
    ItemImaginaryRequester::recv(itemtest::answer(ItemImaginaryRequester::getPendingRequestID(), 4, {}));
    EXPECT_EQ(m_shown.back(), "Error 4");
    EXPECT_EQ(m_answers, (std::vector<int>{0, 4}));
}

TEST_F(ItemImaginaryRequesterTest, ASilentPeerEndsTheRequestAfter15SecondsAsUnavailable)
{
    login();
    ASSERT_TRUE(ItemImaginaryRequester::request(idsFrom(1, 2), recorder()));
    m_harness.runFor(14.5);
    EXPECT_TRUE(m_answers.empty());
    // The total is now 15.5 seconds, just past the limit that 14.5 had not reached.
    m_harness.runFor(1.0);
    EXPECT_EQ(m_answers, (std::vector<int>{5}));
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Error 5"}));
    // The timeout also frees the pending slot; otherwise a silent peer would block later requests.
    EXPECT_TRUE(ItemImaginaryRequester::request(idsFrom(1, 2), recorder()));
}

TEST_F(ItemImaginaryRequesterTest, ClearingForgetsTheCallback)
{
    login();
    ASSERT_TRUE(ItemImaginaryRequester::request(idsFrom(1, 2), recorder()));
    const std::uint32_t pending = ItemImaginaryRequester::getPendingRequestID();
    ItemImaginaryRequester::clear();
    ItemImaginaryRequester::recv(itemtest::answer(pending, 0, {}));
    // Running past the 15-second limit shows that clear() stops the timeout as well as the late
    // answer from reaching the callback.
    m_harness.runFor(16.0);
    EXPECT_TRUE(m_answers.empty());
}

} // namespace
} // namespace jqv
