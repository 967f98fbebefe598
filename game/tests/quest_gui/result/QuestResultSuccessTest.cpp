/*
 * Checks the quest success window from its hidden start to the request for the next state. A test
 * adds a quest, enters the result with the granted rewards, opens the window and dispatches the
 * curtain events that start the sequence. Frames are then stepped until Next is usable, with
 * exchange windows tapped away as they appear. Derived fixtures change the files served to the
 * window, one taking away the exchange layout and one drawing a plain result that is compared with
 * a stored picture.
 */
#include "QuestResultFixture.h"

#include "quest_gui/result/QuestResultExchange.h"
#include "quest_gui/result/QuestResultSuccess.h"

#include "gui/Button.h"
#include "gui/GridView.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/loop/Director.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gmock/gmock.h>

namespace {

using jqv::QuestResultExchange;
using jqv::QuestResultSuccess;
using jqv::gui::WindowManager;
using ::testing::ElementsAre;

class QuestResultSuccessTest : public questgui::QuestResultFixture {
protected:
    std::shared_ptr<QuestResultSuccess> open()
    {
        // The result window takes the screen rectangle as an argument. Two frames later it is
        // looked up through the manager, and null means that nothing opened.
        WindowManager::createWindow<QuestResultSuccess>(nullptr, questgui::QuestResultFixture::screen());
        harness().step(2);
        return WindowManager::searchWindow<QuestResultSuccess>();
    }

    // What the end wipe tells the result: its curtain plays, and then it has opened.
    static void curtainOpened()
    {
        // Both events are dispatched at once and in this order, without frames between them, so a
        // test can check the shown window right after the call.
        jqv::QuestManager::event[jqv::kQuestEventEndWipePlay].dispatch(nullptr);
        jqv::QuestManager::event[jqv::kQuestEventEndWipeLoop].dispatch(nullptr);
    }

    // Runs until Next is usable, closing each exchange window with a tap as it comes; the number
    // of exchange windows seen.
    int runToNext(const QuestResultSuccess& window)
    {
        int exchanges = 0;
        // Gives up after 1200 frames instead of hanging when Next never comes, so the tests check
        // the button again afterwards.
        for (int frame = 0; frame < 60 * 20 && !window.getBtnNext()->isTouchEnabled(); ++frame) {
            harness().step();
            if (const auto pExchange = WindowManager::searchWindow<QuestResultExchange>();
                pExchange && pExchange.get() != m_pLastExchange) {
                m_pLastExchange = pExchange.get();
                ++exchanges;
                // Checked before the tap, while the exchange is still open: Next must not be
                // usable as long as the player has an exchange to close.
                EXPECT_FALSE(window.getBtnNext()->isTouchEnabled());
                tap(*pExchange, "btnBG");
            }
        }
        return exchanges;
    }

    // Only the address is compared, so that an exchange window still found after its tap is not
    // counted twice. Being a member, it is remembered across calls.
    const QuestResultExchange* m_pLastExchange = nullptr;
};

TEST_F(QuestResultSuccessTest, HiddenUntilTheCurtainOpensThenTheSequenceEndsWithEachExchangeAndNext)
{
    addQuest({questgui::reward(8, 1, 100), questgui::reward(15, 1, 101), questgui::reward(2, 100)});
    // Kinds 8 and 15 are granted with 200 and 201 where the quest lists 100 and 101, which makes
    // the two exchanges expected below. The grant of kind 2 matches its entry.
    enterResult({granted(2, 100), granted(8, 1, 200), granted(15, 1, 201)});
    const auto pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    EXPECT_FALSE(pWindow->isShown());
    // Three rewards are granted, but the grid holds only two cells.
    EXPECT_EQ(2u, pWindow->getRewardGrid().size());
    EXPECT_EQ("Well done", pWindow->getLabelTips()->getText());
    // A full second without the curtain events must not start the sequence, so time alone cannot
    // set it off.
    harness().runFor(1.0);
    EXPECT_FALSE(pWindow->isSequenceStarted());

    curtainOpened();
    EXPECT_TRUE(pWindow->isShown());
    EXPECT_TRUE(pWindow->isSequenceStarted());
    EXPECT_EQ(2, runToNext(*pWindow));
    EXPECT_TRUE(pWindow->getBtnNext()->isTouchEnabled());
    EXPECT_TRUE(pWindow->getGridView()->isTouchEnabled());
    // Reaching the end of the sequence asks for nothing by itself. The two taps that follow must
    // lead to a single request.
    EXPECT_THAT(nextRequests(), ElementsAre());
    tap(*pWindow, "btnNext");
    tap(*pWindow, "btnNext");
    EXPECT_THAT(nextRequests(), ElementsAre(6));
}

TEST_F(QuestResultSuccessTest, AGrantedRankPlaysTheRankUpTitle)
{
    const struct {
        const char* name;
        std::vector<GmClProto::t_QuestRewardRecord> rewards;
        int endCount;
        const char* flash;
    } cases[] = {
        {"normal", {granted(2, 100)}, 5, jqv::QuestResultBase::s_flashResourceNameNormal},
        {"rank up", {granted(2, 100), granted(10, 1)}, 1, jqv::QuestResultBase::s_flashResourceNameRankup},
    };
    for (const auto& c : cases) {
        addQuest({questgui::reward(2, 100)}, c.endCount);
        enterResult(c.rewards);
        const auto pWindow = open();
        ASSERT_NE(nullptr, pWindow) << c.name;
        // The title is already chosen when the window opens, so this check needs no curtain.
        EXPECT_EQ(c.flash, pWindow->getTitleFlashPath()) << c.name;
        // Windows and quest data are cleared so that the second case does not find the first one's
        // window or quest.
        WindowManager::terminateAllWindowSync();
        jqv::QuestManager::getInstance().terminate();
    }
}

TEST_F(QuestResultSuccessTest, WithoutRewardIconsTheTipsAndNextStillCome)
{
    addQuest({});
    // A grant of kind 7 gets no cell in the grid. The sequence then has no icon to show and must
    // still arrive at Next.
    enterResult({granted(7, 1)});
    const auto pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    EXPECT_EQ(0u, pWindow->getRewardGrid().size());
    curtainOpened();
    EXPECT_EQ(0, runToNext(*pWindow));
    EXPECT_TRUE(pWindow->getBtnNext()->isTouchEnabled());
}

TEST_F(QuestResultSuccessTest, TheBackKeyAsksForTheNextStateAtOnceAndOnlyOnce)
{
    addQuest({questgui::reward(2, 100)});
    enterResult({granted(2, 100)});
    const auto pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    curtainOpened();
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    // The sequence has only just started, so the first key press skips the rest of it. The second
    // must add no request, and Next stays unusable.
    pWindow->onKeypadClicked(&back);
    pWindow->onKeypadClicked(&back);
    EXPECT_FALSE(pWindow->getBtnNext()->isTouchEnabled());
    EXPECT_THAT(nextRequests(), ElementsAre(6));
}

TEST_F(QuestResultSuccessTest, NothingOpensOutsideTheResultState)
{
    addQuest({questgui::reward(2, 100)});
    // Enters the stamp reward state instead of the result state. The quest and the grant are
    // otherwise ordinary, so the state is what keeps the window from opening.
    enterStampReward(1, {granted(2, 100)});
    EXPECT_EQ(nullptr, open());
}

class QuestResultWithoutExchangeTest : public QuestResultSuccessTest {
protected:
    // Naming the layout here, before a window is opened, makes it missing when the sequence wants
    // to show an exchange.
    QuestResultWithoutExchangeTest() { m_missingLayout = "gui/quest/result/guiQuestResultExchange.lua"; }
};

TEST_F(QuestResultWithoutExchangeTest, AnExchangeWindowThatCannotBeMadeDoesNotHoldNextBack)
{
    addQuest({questgui::reward(8, 1, 100), questgui::reward(15, 1, 101)});
    // These are the same two replaced rewards that give two exchange windows in the first test.
    // Here none can be made, so the count is 0 and the sequence has to go on without waiting for a
    // tap.
    enterResult({granted(8, 1, 200), granted(15, 1, 201)});
    const auto pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    curtainOpened();
    EXPECT_EQ(0, runToNext(*pWindow));
    EXPECT_TRUE(pWindow->getBtnNext()->isTouchEnabled());
}

// The result over a solid picture on the software device, checked against its committed picture
// (VARDEL_UPDATE_GOLDEN=1 rewrites it).
class QuestResultGoldenTest : public QuestResultSuccessTest {
protected:
    static constexpr const char* kResultPicture = "gui/quest/test/result.png";

    QuestResultGoldenTest()
    {
        using namespace questgui;
        // The pixel device is chosen in the constructor, before the test opens the window whose
        // drawing it compares.
        m_pPixels = &harness().usePixels();
        // The game hangs its windows on a window covering the screen, which their anchors follow.
        m_pRoot->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pRoot->setContentSize(engine::Director::getInstance().getWinSize());
        // Replaces the result layout with a small one whose root sits at the origin, and serves a
        // picture of one opaque colour for its backdrop. A flat colour looks the same at any
        // scale, so 8 by 8 pixels are enough for 720 by 1104.
        m_replacedFiles = {
            {jqv::QuestResultBase::kLayoutFile,
             layout(root({backdrop(kResultPicture, 720, 1104), number("bmlabelTime"), group("groupQuestInfo"),
                          label("labelTips"), button("btnNext"), group("groupItemDetail"),
                          image("imageResultTitle"), image("imageClear"), group("groupPoint"),
                          nineSlice("image9TipsBG", 600, 100), image("imageMonster"), group("groupTitle"),
                          grid("gridViewRewardItem", 585)},
                         720, 1104, ", position = {0, 0}, anchor = {0, 0}"))},
            {kResultPicture, png(8, 8, engine::Color4B(40, 110, 70, 255))},
        };
    }

    // Borrowed from the harness, which hands it out in the constructor.
    engine::gfx::SoftwareDevice* m_pPixels = nullptr;
};

TEST_F(QuestResultGoldenTest, TheResultAfterTheCurtainOpensMatchesItsPicture)
{
    addQuest({questgui::reward(2, 100)});
    enterResult({granted(2, 100)});
    const auto pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    curtainOpened();
    EXPECT_EQ(0, runToNext(*pWindow));
    // runToNext() stops in the very frame that makes Next usable. The extra frames let that state
    // be drawn before the pixels are compared.
    harness().step(3);
    EXPECT_TRUE(engine::testing::matchesGolden(*m_pPixels,
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/quest_result.png")));
}

} // namespace
