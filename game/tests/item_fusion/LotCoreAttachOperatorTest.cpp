/*
 * Runs the same three scenarios for both exchanges: refusals and foreign answers, a successful
 * draw up to its window's close, and a draw that is never answered. Each follows the callbacks
 * through m_calls, where a draw leaves at most one response entry and one end entry, in that
 * order.
 */
#include "LotCoreAttachFixture.h"

#include <gtest/gtest.h>

namespace {

template <class Exchange>
class LotCoreAttachOperatorTest : public fusiontest::LotCoreAttachFixture<Exchange> {
};

using Exchanges = testing::Types<fusiontest::ExtendAttachExchange, fusiontest::OptionAttachExchange>;
TYPED_TEST_SUITE(LotCoreAttachOperatorTest, Exchanges);

// The refusals come in a fixed order: the first needs the session absent, the second needs it
// present, and the third needs a draw under way.
TYPED_TEST(LotCoreAttachOperatorTest, RefusalsSendNothingAndAForeignAnswerChangesNothing)
{
    using Operator = typename TypeParam::Operator;
    this->startFusion();
    EXPECT_FALSE(this->request(this->item(false))) << "no contract";
    this->login();
    EXPECT_FALSE(this->request(this->item(true))) << "the item has an option already";
    ASSERT_TRUE(this->request(this->item(false)));
    const std::uint32_t id = this->sentRequestId();
    ASSERT_NE(id, 0U);
    EXPECT_FALSE(this->request(this->item(false))) << "one in flight";
    // Gives a wrongly accepted second request time to reach the session before the count.
    this->harness().step(5);
    EXPECT_EQ(this->lotCoreRequests().size(), 1U);

    // The number is one off, so the draw must stay pending even though the result says success.
    this->answer(id + 1, 0);
    EXPECT_TRUE(Operator::isPending());
    EXPECT_TRUE(this->m_calls.empty());

    // An error answer: the response callback, then the end, once each.
    this->answer(id, 3);
    EXPECT_FALSE(Operator::isPending());
    EXPECT_EQ(this->m_calls, (std::vector<std::string>{"response 3", "end"}));
    this->answer(id, 3);
    EXPECT_EQ(this->m_calls.size(), 2U);
}

TYPED_TEST(LotCoreAttachOperatorTest, AnOkAnswerOpensTheWindowAndEndsAtItsClose)
{
    using Window = typename TypeParam::Window;
    this->startFusion();
    this->login();
    ASSERT_TRUE(this->request(this->item(false)));
    // Success reports the response at once but holds the end back until the window closes.
    this->answer(this->sentRequestId(), 0);
    EXPECT_EQ(this->m_calls, (std::vector<std::string>{"response 0"}));
    this->settle();
    const auto pWindow = this->template stacked<Window>();
    ASSERT_TRUE(pWindow);
    this->harness().step(60);
    EXPECT_EQ(this->m_calls.size(), 1U) << "no end before the window closes";
    TypeParam::close(*pWindow);
    this->harness().step(TypeParam::kCloseFrames);
    EXPECT_FALSE(this->template stacked<Window>());
    EXPECT_EQ(this->m_calls, (std::vector<std::string>{"response 0", "end"}));
    EXPECT_TRUE(this->request(this->item(false))) << "idle again";
}

TYPED_TEST(LotCoreAttachOperatorTest, WithoutAnAnswerTheDrawEndsAsFailedAfterFifteenSeconds)
{
    using Operator = typename TypeParam::Operator;
    this->startFusion();
    this->login();
    ASSERT_TRUE(this->request(this->item(false)));
    const std::uint32_t id = this->sentRequestId();
    // 840 frames are 14 seconds, still inside the limit; the 120 below bring the total to 960, one
    // second past it.
    this->harness().step(14 * 60);
    EXPECT_TRUE(Operator::isPending());
    EXPECT_TRUE(this->m_calls.empty());
    this->harness().step(2 * 60);
    EXPECT_FALSE(Operator::isPending());
    EXPECT_EQ(this->m_calls, (std::vector<std::string>{"end"})) << "no response callback at the expiry";
    // A late answer is ignored, and a new draw is accepted.
    this->answer(id, 0);
    EXPECT_EQ(this->m_calls.size(), 1U);
    EXPECT_TRUE(this->request(this->item(false)));
}

} // namespace
