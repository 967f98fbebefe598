/*
 * Checks that the quest windows behind the feature windows port accept their own open records,
 * refuse others, and open and close on request. The fixture's package holds a layout for the quest
 * board alone. The board can therefore really appear on the window stack, while the chapter list
 * and the details can be tested only for which records they take.
 */
#include "../quest/gui/QuestGuiFixture.h"

#include "hud/DefaultFrontHUD.h"
#include "hud/QuestDetailViewInfo.h"
#include "network/quest/QuestChapterOpenInfo.h"
#include "quest/gui/board/QuestBoard.h"
#include "startup/QuestFeatureWindows.h"

#include <gtest/gtest.h>

namespace {

using jqv::FeatureWindow;
using jqv::QuestBoard;

// Builds a board layout of 720 by 1104 with the named parts the board is given to work with. The
// scroller is written out by hand because it needs its own content size.
std::string boardLayout()
{
    using namespace questgui;
    const std::string scroller = "{ guiType = gui.kGUI_Scroller, name = \"scrollerList\", "
                                 "isEnabledContentSize = true, contentSize = {602, 800} }";
    return layout(root({image("imageBG"), group("groupTile"), image("imageTitleNormal"),
                        number("bmFontChapterNumber"), label("labelChapterName"), image("imageTitleBannerBG"),
                        image("imageTitleBanner"), button("btnReturn"), scroller},
                       720, 1104));
}

class QuestFeatureWindowsTest : public questgui::QuestGuiFixture {
protected:
    // The layout has to be in the package before start() takes it over; the package is moved and
    // cannot be added to afterwards.
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(QuestBoard::kLayoutFile, boardLayout());
        start(std::move(package));
    }

    // As a member it is installed before SetUp runs, so the port is in place when the game's part
    // of the fixture starts.
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_windows{std::make_unique<jqv::QuestFeatureWindows>()};
};

TEST_F(QuestFeatureWindowsTest, TheFrontHudsQuestListOpenersOpenAndCloseTheBoard)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    // The second number, 7, is the chapter the opened board has to report.
    const auto pInfo = jqv::cc_make_shared(jqv::QuestBoardOpenInfo::create(1, 7));
    EXPECT_TRUE(windows.isOpenArgument(FeatureWindow::QuestBoard, pInfo.get()));
    EXPECT_FALSE(windows.isOpenArgument(FeatureWindow::QuestBoard, nullptr));
    ASSERT_TRUE(windows.createWindow(FeatureWindow::QuestBoard, engine::Rect(0, 0, 720, 1104), pInfo.get()));
    harness().step();
    ASSERT_TRUE(windows.isStacked(FeatureWindow::QuestBoard));
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<QuestBoard>()->getChapterID(), 7);

    // Closes the board without being given the window, so it has to find it through the same port.
    jqv::DefaultFrontHUD::closeQuestList();
    harness().step(2);
    EXPECT_FALSE(windows.isStacked(FeatureWindow::QuestBoard));
}

TEST_F(QuestFeatureWindowsTest, TheChapterListAndTheDetailsTakeOnlyTheirOwnOpenRecords)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    const auto pChapter = jqv::cc_make_shared(jqv::QuestChapterOpenInfo::create({1}, true));
    const auto pDetail = jqv::cc_make_shared(jqv::QuestDetailViewInfo::create(41));
    struct Case {
        FeatureWindow window;
        engine::Ref* pRecord;
        bool taken;
    };
    for (const Case& c : std::vector<Case>{{FeatureWindow::QuestChapter, pChapter.get(), true},
                                           {FeatureWindow::QuestChapter, pDetail.get(), false},
                                           {FeatureWindow::QuestDetail, pDetail.get(), true},
                                           {FeatureWindow::QuestDetailAccepted, pDetail.get(), true},
                                           {FeatureWindow::QuestDetail, pChapter.get(), false}}) {
        EXPECT_EQ(windows.isOpenArgument(c.window, c.pRecord), c.taken);
        // createWindow reports whether the record was taken, not whether a window appeared. With
        // the detail record QuestDetail returns true here, yet isStacked is false below.
        EXPECT_EQ(windows.createWindow(c.window, engine::Rect(0, 0, 720, 1104), c.pRecord), c.taken);
    }
    // Without their layouts none of them is made.
    harness().step();
    EXPECT_FALSE(windows.isStacked(FeatureWindow::QuestChapter));
    EXPECT_FALSE(windows.isStacked(FeatureWindow::QuestDetail));
}

TEST_F(QuestFeatureWindowsTest, OtherFeatureWindowsKeepTheDefaults)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    // This adapter leaves the community board to the port's default answers, which refuse the
    // window even with a null record.
    EXPECT_FALSE(windows.createWindow(FeatureWindow::CommunityBoard, engine::Rect(), nullptr));
    EXPECT_FALSE(windows.isStacked(FeatureWindow::CommunityBoard));
}

} // namespace
