/*
 * Checks how the accept stamp window sizes itself, which rewards it loads and where it goes on the
 * window stack. SetUp puts one icon in the package; a test then registers quests, adds a clear
 * history where it needs one, and opens the window through open(). The last test calls create()
 * directly, because a null result is what it looks for.
 */
#include "../QuestGuiFixture.h"

#include "quest_gui/stamp/QuestAcceptStampWindow.h"
#include "quest_gui/stamp/QuestStampListView.h"

#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollBar.h"
#include "gui/WindowManager.h"

namespace {

using jqv::QuestAcceptStampWindow;
using jqv::gui::WindowManager;

// A card of ten stamps; the stamp of each clear count pays that many rewards.
GmClProto::t_QuestSrcData stampQuest(int questID, const std::vector<int>& rewardsPerStamp)
{
    // The rules, not the 10, decide how long the card is: two entries later give one row and
    // twelve give three. For {1, 7, 1} the first clear pays one reward, the second seven and the
    // third one.
    auto data = questtest::quest(questID, 10);
    for (std::size_t i = 0; i < rewardsPerStamp.size(); ++i) {
        data.stamp_rewards.rewards.add(
            questgui::rule(2, {static_cast<int>(i) + 1}, questgui::rewards(rewardsPerStamp[i])));
    }
    return data;
}

class QuestAcceptStampWindowTest : public questgui::QuestGuiFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file("gui/quest/result/icon/icon_002.png", png(8, 8, engine::Color4B(200, 0, 0, 255)));
        start(package);
    }

    std::shared_ptr<QuestAcceptStampWindow> open(int questID)
    {
        // The window is looked up after one step instead of being taken from the call, so callers
        // must check the result for null.
        QuestAcceptStampWindow::createOrOpen(questID);
        harness().step();
        return WindowManager::searchWindow<QuestAcceptStampWindow>();
    }
};

TEST_F(QuestAcceptStampWindowTest, TheNextStampsRewardsSetTheGridAndTheFrames)
{
    const struct {
        int rewards;
        float gridHeight;
        float leftMargin;
        jqv::gui::ScrollBar::ViewMode bar;
        bool locked;
    } cases[] = {
        {4, 92.0f, 8.0f, jqv::gui::ScrollBar::kViewMode_Invisible, true},
        {6, 96.0f, 8.0f, jqv::gui::ScrollBar::kViewMode_Invisible, true},
        {7, 188.0f, 0.0f, jqv::gui::ScrollBar::kViewMode_Visible, true},
        {18, 288.0f, 0.0f, jqv::gui::ScrollBar::kViewMode_Visible, true},
        {20, 288.0f, 0.0f, jqv::gui::ScrollBar::kViewMode_Visible, false},
    };
    int questID = 2000;
    for (const auto& c : cases) {
        // A new ID per case keeps the clear history of one case out of the next. The window is not
        // closed between cases, so each later one also resizes a window already open.
        ++questID;
        addQuests({stampQuest(questID, {1, c.rewards, 1})});
        // With one clear on record the next stamp is the second. Its neighbours pay a single
        // reward, so reading the wrong stamp would give a count of 1.
        addHistory(questID, 1, 1);
        const auto pWindow = open(questID);
        ASSERT_NE(nullptr, pWindow) << c.rewards;
        jqv::gui::GridView& grid = *pWindow->getGridViewNextReward();
        EXPECT_EQ(static_cast<std::size_t>(c.rewards), pWindow->getNextRewardData()->data.size());
        EXPECT_FLOAT_EQ(c.gridHeight, grid.getContentSize().height) << c.rewards;
        EXPECT_FLOAT_EQ(c.leftMargin, grid.getAnchorRect().left) << c.rewards;
        EXPECT_FLOAT_EQ(5.0f, grid.getAnchorRect().top) << c.rewards;
        EXPECT_FLOAT_EQ(30.0f, grid.getAnchorRect().right) << c.rewards;
        EXPECT_EQ(c.locked, grid.isScrollLock()) << c.rewards;
        EXPECT_EQ(c.bar, grid.getScrollBarViewMode()) << c.rewards;
        // The frames follow the grid by fixed amounts: with a grid of 92 the reward frame is 172
        // high and the whole window 1007.
        EXPECT_FLOAT_EQ(c.gridHeight + 80.0f, pWindow->getImageNextRewardBG()->getContentSize().height);
        EXPECT_FLOAT_EQ(c.gridHeight + 80.0f, pWindow->getGroupNextReward()->getContentSize().height);
        EXPECT_FLOAT_EQ(c.gridHeight + 915.0f, pWindow->getGroupBase()->getContentSize().height);
        EXPECT_FLOAT_EQ(c.gridHeight + 915.0f, pWindow->getImage9BG()->getContentSize().height);
        EXPECT_FALSE(pWindow->getImageComplete()->isVisible());
    }
}

TEST_F(QuestAcceptStampWindowTest, ACompleteCardShowsTheCompletePictureOverAnEmptyLine)
{
    addQuests({stampQuest(2001, {3, 3})});
    // Two clears on a card of two stamps leave no next stamp. The reward list is then empty, yet
    // the grid keeps the height of one line, 92.
    addHistory(2001, 2, 2);
    const auto pWindow = open(2001);
    ASSERT_NE(nullptr, pWindow);
    EXPECT_TRUE(pWindow->getImageComplete()->isVisible());
    EXPECT_TRUE(pWindow->getNextRewardData()->data.empty());
    EXPECT_FLOAT_EQ(92.0f, pWindow->getGridViewNextReward()->getContentSize().height);
    ASSERT_NE(nullptr, pWindow->getStampListView());
    EXPECT_EQ(1U, pWindow->getStampListView()->getRowData()->data.size());
}

TEST_F(QuestAcceptStampWindowTest, OpeningForASecondQuestRaisesTheSameWindowWithItsContents)
{
    addQuests({stampQuest(2001, {4, 4}), stampQuest(2002, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7})});
    const auto pWindow = open(2001);
    ASSERT_NE(nullptr, pWindow);
    // Half a second lets the opening animation reach full scale. The check for a scale below 1
    // further down then proves that opening for the second quest plays it again.
    harness().runFor(0.5);
    EXPECT_FLOAT_EQ(1.0f, pWindow->getGroupBase()->getScale());

    // A plain window on top gives the second open() something to rise above.
    const auto pBelow = WindowManager::createWindowDirect<jqv::gui::Window>();
    EXPECT_EQ(pBelow, WindowManager::getFrontWindow());
    const auto pAgain = open(2002);
    EXPECT_EQ(pWindow, pAgain);
    EXPECT_EQ(pWindow, WindowManager::getFrontWindow());
    EXPECT_LT(pWindow->getGroupBase()->getScale(), 1.0f);
    EXPECT_EQ(7U, pWindow->getNextRewardData()->data.size());
    EXPECT_EQ(3U, pWindow->getStampListView()->getRowData()->data.size());
}

TEST_F(QuestAcceptStampWindowTest, TheBackKeyAndTheCloseButtonSendTheWindowToTheBottom)
{
    addQuests({stampQuest(2001, {4, 4})});
    const auto pBelow = WindowManager::createWindowDirect<jqv::gui::Window>();
    // The second round reopens the window that the first sent to the bottom, so both ways of
    // closing start from the same front position.
    for (const bool backKey : {true, false}) {
        const auto pWindow = open(2001);
        ASSERT_NE(nullptr, pWindow);
        harness().runFor(0.5);
        ASSERT_EQ(pWindow, WindowManager::getFrontWindow());
        if (backKey) {
            jqv::KeypadEventDispatcher::EventInfo info{jqv::KeypadEventDispatcher::kKeyBack};
            pWindow->onKeypadClicked(&info);
        } else {
            pWindow->onCloseBtnClicked(nullptr, nullptr);
        }
        harness().runFor(0.3);
        EXPECT_EQ(pBelow, WindowManager::getFrontWindow()) << backKey;
        // Closing does not take the window off the stack; it only lets the window below come to
        // the front.
        EXPECT_TRUE(WindowManager::isOnStack(pWindow)) << backKey;
    }
}

TEST_F(QuestAcceptStampWindowTest, ALayoutWithoutOneOfItsPartsOpensNothing)
{
    addQuests({stampQuest(2001, {4, 4})});
    for (const char* pPart : {"groupBase", "image9BG", "groupGridView", "btnClose", "imageComplete",
                              "groupNextReward", "imageNextRewardBG", "gridViewNextReward"}) {
        // One named part is taken out per turn, so each part is shown to be required on its own.
        defineLayout(QuestAcceptStampWindow::kLayoutFile,
                     questgui::without(QuestAcceptStampWindow::kLayoutFile, pPart));
        EXPECT_EQ(nullptr, QuestAcceptStampWindow::create(2001)) << pPart;
    }
}

} // namespace
