/*
 * Drives the quest master data store with protocol arrays built by the questtest helpers and reads
 * the records back through its getters. The store tests share one fixture, which counts commit
 * events and clears the singleton afterwards, so their order does not matter. The remaining tests
 * need no transfer: they build quest records directly to check which reward a clear count earns,
 * fill the enchant table, or call the bit and display functions with edge values.
 */
#include "QuestTestMessages.h"

#include "quest/EnchantBits.h"
#include "quest/QuestDisplay.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/QuestSrcManager.h"

#include "engine/testing/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::QuestSrcManager;

// Lets a test write its records as a brace list, since the protocol array is filled one add at a
// time. An empty list gives an array without records, as a part that carries nothing but its flag
// needs.
GmClProto::t_QuestSrcDataArray quests(const std::vector<GmClProto::t_QuestSrcData>& records)
{
    GmClProto::t_QuestSrcDataArray array;
    for (const auto& record : records) {
        array.add(record);
    }
    return array;
}

class QuestSrcManagerTest : public ::testing::Test {
protected:
    QuestSrcManagerTest()
    {
        // The event is static and outlives the fixture, so the listener is registered under this
        // as its key, and the destructor removes it by the same key. Left behind, the lambda would
        // count into a destroyed object.
        jqv::QuestManager::event[jqv::kQuestEventSrcCommitted].addEventListener(
            this, [this](engine::Ref* /*object*/) { ++commits; });
    }
    ~QuestSrcManagerTest() override
    {
        jqv::QuestManager::event[jqv::kQuestEventSrcCommitted].removeEventListener(this);
        // The manager is one instance for the whole process, so staged or committed records would
        // otherwise reach the next test.
        manager.terminate();
    }

    QuestSrcManager& manager = QuestSrcManager::getInstance();
    int commits = 0;
};

TEST_F(QuestSrcManagerTest, PartsStageTheFirstRecordOfAnIdAndCommitOnTheLast)
{
    // The first argument is a bit set: 1 comes with the first part, 2 with parts that carry
    // records, and 4 commits. The other tests pass 7 to do it all in one call.
    manager.recvSrc(1 | 2, quests({questtest::quest(5, 1), questtest::quest(6, 1, "first")}));
    // Quest 6 arrives a second time under another name; the record staged first wins, so the later
    // one is dropped rather than merged.
    manager.recvSrc(2, quests({questtest::quest(6, 1, "second"), questtest::quest(7, 1)}));
    // Staged records stay invisible to the getters until the commit, and no event is sent for
    // them.
    EXPECT_EQ(manager.getSrcCount(), 0u);
    EXPECT_EQ(commits, 0);
    // The last part has no records of its own, so the flag alone must commit what the two earlier
    // parts staged.
    manager.recvSrc(4, quests({}));
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(manager.hasQuestSrc({5, 6, 7}));
    EXPECT_EQ(manager.getSrcOne(6)->getName(), "first");
    // Four records were sent, but the repeated id 6 counts once, which leaves 5, 6 and 7 in
    // chapter 1.
    EXPECT_EQ(manager.getSrcOneFromChapter(1).size(), 3u);
}

TEST_F(QuestSrcManagerTest, ACommitUpdatesAHeldRecordInPlaceAndRemovesNothing)
{
    manager.recvSrc(7, quests({questtest::quest(5, 1, "old"), questtest::quest(8, 1)}));
    // The pointer is taken before the second transfer, to show that the commit writes into the
    // existing object instead of replacing it. Code that holds a record therefore sees the new
    // values without asking again.
    const auto pHeld = manager.getSrcOne(5);
    manager.recvSrc(7, quests({questtest::quest(5, 1, "new")}));
    EXPECT_EQ(pHeld->getName(), "new");
    EXPECT_EQ(manager.getSrcOne(5), pHeld);
    // Quest 8 is missing from the second transfer and still stays: a commit adds and updates, but
    // does not delete.
    EXPECT_TRUE(manager.hasQuestSrc({8}));
}

TEST_F(QuestSrcManagerTest, TerminateDropsATransferCutShort)
{
    manager.recvSrc(1 | 2, quests({questtest::quest(2001, 1)}));
    manager.terminate();
    // The commit flag arrives after terminate, when the staged quest 2001 is already gone, so
    // there is nothing to publish.
    manager.recvSrc(4, quests({}));
    EXPECT_FALSE(manager.hasQuestSrc({2001}));
}

TEST_F(QuestSrcManagerTest, UnknownIdsGiveEmptyRecords)
{
    EXPECT_EQ(manager.getSrcOne(42), nullptr);
    EXPECT_EQ(manager.getSrcChapterOne(42), nullptr);
    // An empty list asks for nothing and so is satisfied, even when no quest is known.
    EXPECT_TRUE(manager.hasQuestSrc({}));
    EXPECT_FALSE(manager.hasQuestSrc({42}));
}

TEST_F(QuestSrcManagerTest, ChaptersReadTheirBgmAndBannersAndDispatchNothing)
{
    auto withBgm = questtest::chapter(10, 1002);
    // The text is split at its underscores into the three parts of a MultiID, here 2, 3 and 4.
    withBgm.bgm_id = "002_003_00004";
    withBgm.image_id = "ev01";
    withBgm.kind = 2;
    GmClProto::t_QuestCategorySrcDataArray chapters;
    chapters.add(withBgm);
    chapters.add(questtest::chapter(11, 0));
    manager.recvSrcChapter(7, chapters);
    // Chapters use the same flags as quests, but their commit does not send the quest commit
    // event.
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(manager.getSrcChapterOne(10)->getBgmID(), jqv::MultiID(2, 3, 4));
    EXPECT_EQ(manager.getSrcChapterOne(11)->getBgmID().getValue(), 0u);
    // The image id is used twice, as the directory and as the file name.
    EXPECT_EQ(manager.getSrcChapterOne(10)->getBannerImagePath(), "gui/up_date/banner/ev01/ev01.dds");
    EXPECT_TRUE(manager.getSrcChapterOne(10)->isKindSpecial());
}

TEST_F(QuestSrcManagerTest, TipsBreakTheirLinesAndConditionsGiveTheirMinimum)
{
    auto record = questtest::quest(5, 1);
    // The record holds a backslash followed by the letter n, two characters, which the getter
    // turns into one real line break.
    record.start_tips = "a\\nb";
    GmClProto::t_QuestConditionMinMax money;
    money.kind = 3;
    money.condition_min = 500;
    record.condition_min_max.add(money);
    manager.recvSrc(7, quests({record}));
    EXPECT_EQ(manager.getSrcOne(5)->getStartTips(), "a\nb");
    EXPECT_EQ(manager.getSrcOne(5)->getConditionMin(3), 500);
    // A kind with no condition in the record reads as a minimum of 0.
    EXPECT_EQ(manager.getSrcOne(5)->getConditionMin(4), 0);
}

TEST(QuestRewardChoiceTest, TheFirstMatchingSourcePaysElseTheDefaultElseTheEmptySource)
{
    auto record = questtest::quest(5, 1);
    // This source has no rule and so acts as the default. It is added first, yet it must not hide
    // the special source behind it.
    record.rewards.rewards.add(questtest::rewardSource(2, false, 0, {}, 1));
    record.rewards.rewards.add(questtest::rewardSource(1, true, 1, {5, 20}, 2));
    const jqv::QuestSrcOne quest(record);
    EXPECT_EQ(quest.getReward(10).priority, 1);
    // 25 is a multiple of 5 but lies past the limit of 20, so the default pays; 7 is within the
    // limit but no multiple.
    EXPECT_EQ(quest.getReward(25).priority, 2);
    EXPECT_EQ(quest.getReward(7).priority, 2);
    // Zero is a multiple of 5, so the special source matches here too.
    EXPECT_EQ(quest.getReward(0).priority, 1);

    const jqv::QuestSrcOne none(questtest::quest(6, 1));
    // The addresses are compared, because the empty source is one shared object and not a fresh
    // copy for each call.
    EXPECT_EQ(&none.getReward(3), &jqv::QuestSrcOne::emptyReward());
    EXPECT_EQ(none.getReward(3).ruleKind, -1);
    EXPECT_TRUE(none.isRewardEmpty(3));
    EXPECT_NE(&jqv::QuestSrcOne::emptyReward(), &jqv::QuestSrcOne::emptyStampReward());
}

TEST(QuestRewardChoiceTest, TheStampCardEndsAtItsLargestRuleValue)
{
    auto record = questtest::quest(5, 1);
    record.stamp_rewards.rewards.add(questtest::rewardSource(1, false, 2, {5}, 4));
    record.stamp_rewards.rewards.add(questtest::rewardSource(2, false, 0, {}, 1));
    const jqv::QuestSrcOne quest(record);
    EXPECT_EQ(quest.getStampRewardEndCount(), 5);
    EXPECT_EQ(quest.getStampReward(2).priority, 2);
    EXPECT_EQ(quest.getStampReward(5).priority, 1);
    // The largest rule value, 5, ends the card. A count of 2 still falls back to the default, but
    // 6 is past the end and gets the empty source even though a default exists.
    EXPECT_EQ(&quest.getStampReward(6), &jqv::QuestSrcOne::emptyStampReward());
}

TEST(QuestSrcEnchantTableTest, PricesAndEnchantsOfABitSet)
{
    GmClProto::t_QuestEnchantSrcDataArray data;
    // The rows are added out of index order, so the checks below show that getEnchants returns
    // them by index.
    data.add(GmClProto::t_QuestEnchantSrcData(2, 3, 40));
    data.add(GmClProto::t_QuestEnchantSrcData(0, 1, 10));
    data.add(GmClProto::t_QuestEnchantSrcData(1, 2, 20));
    data.add(GmClProto::t_QuestEnchantSrcData(40, 9, 1000));
    auto& table = jqv::QuestSrcEnchantTable::getInstance();
    table.setSrc(data);
    // 5 has bits 0 and 2 set, so the price is 10 + 40 = 50.
    EXPECT_EQ(table.getPrice(5), 50);
    ASSERT_EQ(table.getEnchants(7).size(), 3u);
    EXPECT_EQ(table.getEnchants(7)[0].index, 0);
    EXPECT_EQ(table.getEnchants(7)[2].index, 2);
    // Index 40 is lit by the sign bit only.
    EXPECT_EQ(table.getPrice(static_cast<int>(0x80000000U)), 1000);
    // This test has no fixture, so it empties the shared table itself.
    table.terminate();
}

TEST(EnchantBitsTest, IndicesFromThirtyTwoOnHaveNoBitAndTestTheSignBit)
{
    EXPECT_TRUE(jqv::quest::testEnchantBit(4, 2));
    EXPECT_FALSE(jqv::quest::testEnchantBit(4, 1));
    EXPECT_TRUE(jqv::quest::testEnchantBit(-1, 31));
    // Past index 31 the test looks at the sign bit, so -1 passes for 200, while 0x7FFFFFFF, with
    // its sign bit clear, fails for 40.
    EXPECT_TRUE(jqv::quest::testEnchantBit(-1, 200));
    EXPECT_FALSE(jqv::quest::testEnchantBit(0x7FFFFFFF, 40));
    EXPECT_EQ(jqv::quest::enchantBit(31), 0x80000000U);
    EXPECT_EQ(jqv::quest::enchantBit(32), 0U);
    // The index counts by its low byte: 259 leaves 3, and 1 << 3 is 8. Index 32 stays 32 and has
    // no bit.
    EXPECT_EQ(jqv::quest::enchantBit(256 + 3), 8U);
}

TEST(QuestDisplayTest, DifficultyStarsAndStampPaths)
{
    // The pairs sit on both sides of each step: up to 10 there is no star, and from 11 on the
    // difficulty is divided by 1000 and rounded up, so 1000 gives 1 and 1001 gives 2.
    const std::vector<std::pair<int, int>> stars{{10, 0}, {11, 1}, {1000, 1}, {1001, 2}, {3000, 3}};
    for (const auto& [difficulty, count] : stars) {
        EXPECT_EQ(jqv::quest::getDifficultyStarNum(difficulty), count) << difficulty;
    }
    // The value unpacks into 8, 8 and 16 bits: 1, 2 and 3, printed as 001_002_00003 in both the
    // directory and the file name.
    const jqv::MultiID stamp(0x01020003U);
    EXPECT_EQ(jqv::quest::getStampPathBoard(stamp, true),
              "gui/quest/stamp/stamp_mark/001_002_00003/stamp_001_002_00003_board_sp.dds");
    EXPECT_EQ(jqv::quest::getStampPathRemain(stamp),
              "gui/quest/stamp/stamp_mark/001_002_00003/stamp_001_002_00003_remain.dds");
    EXPECT_EQ(jqv::quest::getStampPath(stamp, true, ""),
              "gui/quest/stamp/stamp_mark/001_002_00003/stamp_001_002_00003_sp.dds");
}

} // namespace
