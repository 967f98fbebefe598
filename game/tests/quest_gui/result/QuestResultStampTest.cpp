/*
 * Checks the window that presses a stamp onto a quest's stamp card, from the arithmetic of the
 * target cell to the request for the next state. The window tests add a quest, enter the stamp
 * reward state, open the window and step frames until Next is usable, tapping away any exchange
 * window on the way. Quest and reward state must be in place before the window is opened. The
 * fixture records the requests for the next state, which the tests compare at the end.
 */
#include "QuestResultFixture.h"

#include "quest_gui/result/QuestResultExchange.h"
#include "quest_gui/stamp/QuestStampListView.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"

#include <gmock/gmock.h>

namespace {

using jqv::QuestResultExchange;
using jqv::QuestResultStamp;
using jqv::gui::WindowManager;
using ::testing::ElementsAre;

TEST(QuestResultStampTarget, TheStampFliesToItsCellOfTheVisibleRows)
{
    // Cells are 122 wide and 126 high, five to a row, with the first centre at 61 from the left
    // and 63 from the top. A height of 693 therefore shows five and a half rows.
    constexpr float kHeight = 693.0f;
    const struct {
        int stamp;
        int endCount;
        float x;
        float y;
    } cases[] = {
        {1, 1, 61.0f, kHeight - 63.0f},
        {7, 12, 183.0f, kHeight - 189.0f},
        {25, 25, 549.0f, kHeight - 63.0f - 4 * 126.0f},
        {30, 30, 549.0f, kHeight - 63.0f - 4 * 126.0f - 63.0f},
        {26, 30, 61.0f, kHeight - 63.0f - 4 * 126.0f - 63.0f},
        {3, 30, 305.0f, kHeight - 63.0f},
    };
    for (const auto& c : cases) {
        const engine::Vec2 target = QuestResultStamp::stampTarget(c.stamp, c.endCount, kHeight);
        EXPECT_FLOAT_EQ(c.x, target.x) << c.stamp << " of " << c.endCount;
        EXPECT_FLOAT_EQ(c.y, target.y) << c.stamp << " of " << c.endCount;
    }
}

class QuestResultStampTest : public questgui::QuestResultFixture {
protected:
    // The window is looked up through the manager after two frames, so a window that did not open
    // comes back as null.
    std::shared_ptr<QuestResultStamp> open()
    {
        WindowManager::createWindow<QuestResultStamp>(nullptr);
        harness().step(2);
        return WindowManager::searchWindow<QuestResultStamp>();
    }

    // Runs until Next is usable, closing each exchange window as it comes; the exchanges seen.
    int runToNext(const QuestResultStamp& window)
    {
        int exchanges = 0;
        const QuestResultExchange* pLast = nullptr;
        // The limit of 1200 frames keeps a stuck sequence from hanging the test. The loop then
        // ends quietly, so callers have to check Next themselves.
        for (int frame = 0; frame < 60 * 20 && !window.getBtnNext()->isTouchEnabled(); ++frame) {
            harness().step();
            // An exchange window may still be found in the frames after its tap. Comparing
            // addresses keeps it from being counted and tapped again.
            if (const auto pExchange = WindowManager::searchWindow<QuestResultExchange>();
                pExchange && pExchange.get() != pLast) {
                pLast = pExchange.get();
                ++exchanges;
                tap(*pExchange, "btnBG");
            }
        }
        return exchanges;
    }
};

TEST_F(QuestResultStampTest, TheStampIsPressedOnItsCellAndNextComesAfterThePressAndTheExchanges)
{
    // Only the third case grants a reward that differs from the quest's own one of the same kind,
    // 200 in place of 100, and so it alone expects an exchange window.
    const struct {
        const char* name;
        int stamp;
        int endCount;
        std::vector<GmClProto::t_QuestRewardRecord> rewards;
        int exchanges;
    } cases[] = {
        {"the card's last stamp", 1, 1, {granted(4, 1, 7001, 1)}, 0},
        {"a stamp before the end", 2, 5, {granted(4, 1, 7001, 1)}, 0},
        {"a replaced reward", 1, 1, {granted(8, 1, 200, 1)}, 1},
        {"no reward icon at all", 1, 1, {}, 0},
    };
    for (const auto& c : cases) {
        // The quest starts one stamp short, so a case for stamp 2 of 5 begins with 1 stamp on the
        // card.
        addQuest({}, c.endCount, {questgui::reward(8, 1, 100)}, c.stamp - 1);
        enterStampReward(c.stamp, c.rewards);
        const auto pWindow = open();
        ASSERT_NE(nullptr, pWindow) << c.name;
        // Taps are refused while the sequence runs. The checks after runToNext() expect the
        // opposite, with the cover button switched off as well.
        EXPECT_FALSE(pWindow->isTapAllowed()) << c.name;
        EXPECT_EQ(c.exchanges, runToNext(*pWindow)) << c.name;
        EXPECT_TRUE(pWindow->getBtnNext()->isTouchEnabled()) << c.name;
        EXPECT_FALSE(pWindow->getBtnCoverArea()->isTouchEnabled()) << c.name;
        EXPECT_TRUE(pWindow->isTapAllowed()) << c.name;
        EXPECT_TRUE(pWindow->isSequenceEnded()) << c.name;
        const engine::Vec2 target = QuestResultStamp::stampTarget(c.stamp, c.endCount, 693.0f);
        EXPECT_FLOAT_EQ(target.x, pWindow->getImageActionOnlyStamp()->getPositionX()) << c.name;
        EXPECT_FLOAT_EQ(target.y, pWindow->getImageActionOnlyStamp()->getPositionY()) << c.name;
        tap(*pWindow, "btnNext");
        EXPECT_THAT(nextRequests(), ElementsAre(10)) << c.name;
        // The cases share one fixture, so requests, windows and quest data are cleared before the
        // next quest is added. A leftover request would break the exact match above.
        forgetRequests();
        WindowManager::terminateAllWindowSync();
        jqv::QuestManager::getInstance().terminate();
    }
}

TEST_F(QuestResultStampTest, TheBackKeyAsksAtOnce)
{
    addQuest({}, 1);
    enterStampReward(1, {granted(4, 1, 7001, 1)});
    const auto pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    // The key is sent without running to Next first, so the request must not depend on the
    // sequence having ended.
    pWindow->onKeypadClicked(&back);
    EXPECT_THAT(nextRequests(), ElementsAre(10));
}

class QuestResultStampWithoutCompleteTest : public QuestResultStampTest {
protected:
    // Set in the constructor so that it holds before any window is opened.
    QuestResultStampWithoutCompleteTest() { m_withoutComplete = true; }
};

TEST_F(QuestResultStampWithoutCompleteTest, ACompleteCardWithoutItsAnimationStillReachesNext)
{
    addQuest({}, 1);
    enterStampReward(1, {granted(4, 1, 7001, 1)});
    const auto pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    // The count of exchanges is of no interest here. The run only has to get past the step whose
    // player is null, on a card that one stamp completes.
    runToNext(*pWindow);
    EXPECT_TRUE(pWindow->getBtnNext()->isTouchEnabled());
    EXPECT_EQ(nullptr, pWindow->getCompletePlayer());
}

} // namespace
