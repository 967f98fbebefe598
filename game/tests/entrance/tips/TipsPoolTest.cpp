// The tips pool: the general list as fallback, the shuffle per timing, the cursor that starts over,
// and the refill request once the ordinary tips have all been read.
#include "../EntranceFixture.h"

#include "entrance/tips/TipsListGeneral.h"
#include "entrance/tips/TipsPool.h"

#include "game/testing/login/LoggedInGame.h"
#include "protocol/login_social_field/t_WarpTipsMessageArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using jqv::TipsPool;
using jqv::TipsType;

constexpr std::uint32_t kTipsRequest = 0x208e6ffa;

GmClProto::t_WarpTipsMessageArray tipsOf(const std::vector<std::pair<int, std::string>>& tips)
{
    GmClProto::t_WarpTipsMessageArray array;
    for (const auto& [timing, text] : tips) {
        array.add(GmClProto::t_WarpTipsMessage(timing, tavol::string(text.c_str())));
    }
    return array;
}

std::string pop(int timing, TipsType type = TipsType::General)
{
    std::string tip = "unchanged";
    EXPECT_TRUE(
        TipsPool::getInstance()->popMessage(type, static_cast<jqv::e_WarpTipsDispTiming>(timing), tip));
    return tip;
}

class TipsPoolTest : public ::testing::Test {
protected:
    TipsPoolTest() { TipsPool::initialize(); }
    ~TipsPoolTest() override { TipsPool::terminate(); }
};

TEST_F(TipsPoolTest, BeforeAnyListEveryTimingGivesAnEmptyTip)
{
    for (int timing : {0, 1, 2, 3}) {
        EXPECT_EQ(pop(timing), "") << timing;
    }
}

TEST_F(TipsPoolTest, AKindWithoutAListFallsBackToTheGeneralList)
{
    TipsPool::getInstance()->receiveTipsList(tipsOf({{0, "Rest at an inn."}}));
    EXPECT_EQ(pop(0, static_cast<TipsType>(7)), "Rest at an inn.");
}

TEST_F(TipsPoolTest, ThreeOrdinaryTipsComeOnceEachInShuffledOrderThenStartOver)
{
    srand48(4242);
    TipsPool::getInstance()->receiveTipsList(tipsOf({{0, "one"}, {0, "two"}, {0, "three"}, {1, "quest"}}));
    const std::vector<std::string> read = {pop(0), pop(0), pop(0)};
    EXPECT_EQ(std::set<std::string>(read.begin(), read.end()),
              (std::set<std::string>{"one", "two", "three"}));
    EXPECT_EQ(pop(0), read.front());
    EXPECT_EQ(pop(1), "quest");
    // A timing without tips reads the ordinary ones.
    EXPECT_EQ(pop(3), read[1]);
}

TEST_F(TipsPoolTest, TheShuffleSwapsEachTextWithOneDrawnBelowItFromTheRandomStream)
{
    srand48(99);
    std::vector<std::string> expected = {"a", "b", "c", "d", "e"};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        const float unit = static_cast<float>(lrand48()) * (1.0f / 2147483648.0f);
        std::swap(expected[i], expected[static_cast<std::size_t>(static_cast<float>(i) * unit)]);
    }

    srand48(99);
    jqv::TipsListGeneral::TipsContainer container;
    for (const char* text : {"a", "b", "c", "d", "e"}) {
        container.push(text);
    }
    container.shuffle();
    EXPECT_EQ(container.getTexts(), expected);
}

TEST_F(TipsPoolTest, AListWithoutOrdinaryTipsGivesEmptyOrdinaryTips)
{
    TipsPool::getInstance()->receiveTipsList(tipsOf({{2, "well done"}}));
    EXPECT_EQ(pop(0), "");
    EXPECT_EQ(pop(1), "");
    EXPECT_EQ(pop(2), "well done");
}

TEST_F(TipsPoolTest, ABackslashNInATipBecomesALineBreak)
{
    TipsPool::getInstance()->receiveTipsList(tipsOf({{0, "first\\nsecond"}}));
    EXPECT_EQ(pop(0), "first\nsecond");
}

TEST_F(TipsPoolTest, EveryNewListReplacesTheOldOneAndResetsItsCursor)
{
    TipsPool::getInstance()->receiveTipsList(tipsOf({{0, "old"}, {1, "old quest"}}));
    pop(0);
    TipsPool::getInstance()->receiveTipsList(tipsOf({{0, "new"}}));
    EXPECT_EQ(pop(0), "new");
    EXPECT_EQ(pop(1), "new");
}

class TipsRefillTest : public EntranceFixture {
protected:
    TipsRefillTest()
    {
        start();
        TipsPool::initialize();
    }
    ~TipsRefillTest() override { TipsPool::terminate(); }

    testkit::LoggedInGame m_server{harness()};
};

TEST_F(TipsRefillTest, ReadingTheLastOrdinaryTipAsksTheServerForANewListEachTime)
{
    m_server.login();
    TipsPool::getInstance()->receiveTipsList(tipsOf({{0, "one"}, {0, "two"}, {0, "three"}}));
    pop(0);
    pop(0);
    harness().runFor(0.2);
    EXPECT_TRUE(m_server.sent(kTipsRequest).empty());

    pop(0);
    ASSERT_TRUE(m_server.awaitSent(kTipsRequest, 1));
    EXPECT_TRUE(m_server.sent(kTipsRequest).front().atEnd());
    // Each read at the end asks again.
    pop(0);
    pop(0);
    pop(0);
    ASSERT_TRUE(m_server.awaitSent(kTipsRequest, 2));
}

TEST_F(TipsRefillTest, WithoutAGameServerNoRequestIsSentAndTheTipsStillCome)
{
    TipsPool::getInstance()->receiveTipsList(tipsOf({{0, "only"}}));
    EXPECT_EQ(pop(0), "only");
    EXPECT_EQ(pop(0), "only");
}

} // namespace
