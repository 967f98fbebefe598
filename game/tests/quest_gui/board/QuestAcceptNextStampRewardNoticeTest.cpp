/*
 * Checks the panel that tells how many more clears the next stamp reward takes, and that no panel
 * is made when there is no such reward. Each test sets up the model first, because create() gets
 * nothing but the quest ID.
 */
#include "../QuestEnchantFixture.h"

#include "gui/BMFontLabelNumber.h"
#include "quest_gui/board/QuestAcceptNextStampRewardNotice.h"

#include <gtest/gtest.h>

namespace {

using jqv::QuestAcceptNextStampRewardNotice;

class QuestAcceptNextStampRewardNoticeTest : public questgui::QuestEnchantFixture {
protected:
    void SetUp() override { startEnchants(); }

    // Each point becomes a special rule of its own with one reward, so {3, 5} gives rewards at 3
    // and 5 clears.
    static void addStampQuest(int id, const std::vector<int>& points)
    {
        auto record = questgui::enchantQuest(id, 0);
        for (int point : points) {
            record.stamp_rewards.rewards.add(questgui::rule(2, {point}, questgui::rewards(1), true));
        }
        addQuests({record});
        addIssue(id, true);
    }
};

TEST_F(QuestAcceptNextStampRewardNoticeTest, ShowsHowManyClearsTheNextStampRewardTakes)
{
    addStampQuest(61, {3, 5});
    // Two plays but one clear: the next reward is at 3, so 3 - 1 = 2 clears are left. Counting
    // plays would give 1.
    addHistory(61, 2, 1);
    const auto pNotice = onStage(QuestAcceptNextStampRewardNotice::create(61));
    ASSERT_NE(pNotice, nullptr);
    EXPECT_NE(pNotice->getRewardIcon(), nullptr);
    EXPECT_EQ(pNotice->getNumberCount()->getNumber(), 2);
}

TEST_F(QuestAcceptNextStampRewardNoticeTest, AQuestWithoutANextRewardMakesNoPanel)
{
    // Quest 62 has a record without stamp rewards, while 99 has no record at all.
    addQuests({questgui::enchantQuest(62, 0)});
    EXPECT_EQ(QuestAcceptNextStampRewardNotice::create(62), nullptr);
    EXPECT_EQ(QuestAcceptNextStampRewardNotice::create(99), nullptr);
}

} // namespace
