/*
 * Checks how HudQuestWindows opens the quest windows for the HUD through the FeatureWindowsPort.
 * The first fixture calls the port directly with open records and looks at which windows end up
 * stacked. The second goes the whole way: a procedure from the scripted game server opens the
 * chapter list through the HUD port, and a tap on its row opens that chapter's board. Windows and
 * quest data live in global managers, so the second fixture takes them down again in a set order.
 */
#include "../../../hud/FrontHudFiles.h"
#include "../../../quest_gui/QuestDetailFixture.h"
#include "../../../quest_gui/board/QuestChapterLayout.h"

#include "gui/Button.h"
#include "gui/Scroller.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/HUDLayoutManager.h"
#include "hud/HudPortReceiver.h"
#include "hud/LayoutLayerFrontHUD.h"
#include "hud/QuestDetailViewInfo.h"
#include "network/quest/QuestChapterOpenInfo.h"
#include "quest_gui/board/QuestBoard.h"
#include "quest_gui/board/QuestChapter.h"
#include "quest_gui/board/chapter/QuestChapterRecordNormal.h"
#include "startup/adapters/hud/HudQuestWindows.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

using jqv::FeatureWindow;
using jqv::QuestBoard;
using testkit::GameProcedureWriter;

// Lua layout text for the quest board. The root has the same 720 x 1104 size as the area the tests
// open the windows in, and the scroller is written out by hand because it needs a content size.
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

// Packs the board's layout and no other quest window's. The chapter list and detail tests depend
// on that: a record can be accepted there without a window coming up.
class HudQuestWindowsTest : public questgui::QuestGuiFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(QuestBoard::kLayoutFile, boardLayout());
        start(std::move(package));
    }

    testkit::ScopedPort<jqv::FeatureWindowsPort> m_windows{std::make_unique<jqv::HudQuestWindows>()};
};

TEST_F(HudQuestWindowsTest, TheFrontHudsQuestListOpenersOpenAndCloseTheBoard)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    // The second number, 7, is the chapter the opened board must report.
    const auto pInfo = jqv::cc_make_shared(jqv::QuestBoardOpenInfo::create(1, 7));
    EXPECT_TRUE(windows.isOpenArgument(FeatureWindow::QuestBoard, pInfo.get()));
    EXPECT_FALSE(windows.isOpenArgument(FeatureWindow::QuestBoard, nullptr));
    ASSERT_TRUE(windows.createWindow(FeatureWindow::QuestBoard, engine::Rect(0, 0, 720, 1104), pInfo.get()));
    // The window is looked for after a frame has run, and closing below is likewise given frames
    // to finish.
    harness().step();
    ASSERT_TRUE(windows.isStacked(FeatureWindow::QuestBoard));
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<QuestBoard>()->getChapterID(), 7);

    jqv::DefaultFrontHUD::closeQuestList();
    harness().step(2);
    EXPECT_FALSE(windows.isStacked(FeatureWindow::QuestBoard));
}

// Each window must accept its own kind of record and turn down the other's. The two detail windows
// share one record type, so pDetail is taken by both.
TEST_F(HudQuestWindowsTest, TheChapterListAndTheDetailsTakeOnlyTheirOwnOpenRecords)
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
        // The result of createWindow says whether the record was taken, not whether a window
        // exists: it is true for the chapter list here even though its layout is absent and
        // nothing gets stacked.
        EXPECT_EQ(windows.createWindow(c.window, engine::Rect(0, 0, 720, 1104), c.pRecord), c.taken);
    }
    // Without their layouts none of them is made.
    harness().step();
    EXPECT_FALSE(windows.isStacked(FeatureWindow::QuestChapter));
    EXPECT_FALSE(windows.isStacked(FeatureWindow::QuestDetail));
}

TEST_F(HudQuestWindowsTest, OtherFeatureWindowsKeepTheDefaults)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    // A window this adapter does not handle is answered with false both times, with no record and
    // an empty area.
    EXPECT_FALSE(windows.createWindow(FeatureWindow::CommunityBoard, engine::Rect(), nullptr));
    EXPECT_FALSE(windows.isStacked(FeatureWindow::CommunityBoard));
}

// The whole way from the server's board opening to a board: the game server on a scripted peer,
// the network session's receivers, the front HUD in its layer and the start-up's quest windows.
class QuestBoardFromTheServerTest : public questgui::QuestDetailFixture {
protected:
    static constexpr int kChapter = 10;

    // The account storage is ready before the game starts, and the HUD layout manager has its root
    // window before the front HUD is started into it. The chapter data comes last, when the quest
    // managers are running.
    void SetUp() override
    {
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("A");
        resourcetest::StorageContents package;
        package.file(QuestBoard::kLayoutFile, boardLayout())
            .file(jqv::QuestChapter::kLayoutFile, questgui::chapterLayout())
            .file(jqv::QuestChapterRecordNormal::kLayoutFile, questgui::chapterRecordNormalLayout())
            .file(jqv::QuestChapterRecordNormal::kRatioUnit, questgui::dds(16, 16))
            .file(jqv::QuestChapterRecordNormal::kFullRatioUnit, questgui::dds(16, 16));
        // addFrontHud adds its files to the package and hands it back, so the package is not to be
        // used after this line.
        startDetails(std::move(hudfiles::addFrontHud(package)));
        jqv::HUDLayoutManager::initialize();
        m_pHudRoot = onStage(jqv::gui::Window::create());
        jqv::HUDLayoutManager::linkToRender(m_pHudRoot);
        hudfiles::startFrontHud();
        addScenarioChapter();
    }

    // Windows go first, then the front HUD's layer, then the layout manager it sits in. The
    // request flag belongs to a singleton and is put back so that the next test does not believe
    // the quest data was already fetched.
    void TearDown() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::LayoutLayerFrontHUD::getInstance().terminate();
        jqv::HUDLayoutManager::terminate();
        jqv::QuestManager::getInstance().m_isAllQuestSrcRequested = false;
        jqv::LocalStorageUserAccessor::clear();
    }

    // Scenario chapter 10 of board 1, with its quest issued and the master data held.
    void addScenarioChapter()
    {
        GmClProto::t_QuestCategorySrcDataArray chapters;
        // Quest 1001 ties the data together: the chapter names it, the quest carries the id and
        // belongs to chapter 10, and the issue makes it acceptable.
        auto record = questtest::chapter(kChapter, 1001);
        // Puts the chapter on board 1, the board the server's message opens.
        record.target_board = 1;
        chapters.add(record);
        jqv::QuestSrcManager::getInstance().recvSrcChapter(7, chapters);
        addQuests({questtest::quest(1001, kChapter, "Cave quest")});
        GmClProto::t_AcceptableQuest issue;
        issue.issued_uid = GmClProto::t_QuestIssueUID(0, 1001);
        issue.quest_id = 1001;
        // Set past the fixture's current time, so the issue has not run out when the list is
        // built.
        issue.expite_time = questgui::kNow + 90000;
        issue.is_acceptable = true;
        GmClProto::t_AcceptableQuestArray issues;
        issues.add(issue);
        jqv::QuestIssueManager::getInstance().recv(7, issues);
        // Set by hand because the data was put in directly instead of being requested from the
        // server.
        jqv::QuestManager::getInstance().m_isAllQuestSrcRequested = true;
    }

    testkit::TemporaryDirectory m_data{"quest-board-from-the-server"};
    std::shared_ptr<jqv::gui::Window> m_pHudRoot;
    // Receives what the network session passes to the HUD; m_windows below then makes the windows
    // that this leads to.
    testkit::ScopedPort<jqv::HudPort> m_hud{std::make_unique<jqv::HudPortReceiver>()};
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_windows{std::make_unique<jqv::HudQuestWindows>()};
};

TEST_F(QuestBoardFromTheServerTest, TheServersBoardOpeningListsTheChaptersAndARowTapOpensItsBoard)
{
    using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
    using jqv::gui::WindowManager;
    // The peer must have a logged-in session before it can send the board opening.
    login();
    ASSERT_TRUE(jqv::DefaultFrontHUD::isInitialize());
    m_game.peer().sendGameProcedure(
        GameProcedureWriter(Ids::FUNCTION_ID_S_GMCL_QUEST_BOARD_OPEN).u32(1).i32(1).boolean(false).bytes());
    ASSERT_TRUE(
        harness().runUntil([] { return WindowManager::searchWindow<jqv::QuestChapter>() != nullptr; }));
    const auto pChapters = WindowManager::searchWindow<jqv::QuestChapter>();
    EXPECT_TRUE(jqv::DefaultFrontHUD::getInstance()->m_isWindowOpen);
    // The window exists before its content is checked; these frames give the list time to fill its
    // rows.
    harness().step(30);
    ASSERT_EQ(pChapters->getRowData()->data.size(), 1U);
    EXPECT_EQ(pChapters->getRowData()->data.front()->chapterID, kChapter);

    jqv::gui::Component* pRow = nullptr;
    // Keeps the last row of the scroller. With the single record checked above that is the row of
    // chapter 10; with more chapters the choice would have to be explicit.
    for (const auto& entry : pChapters->getScroller()->getRows()) {
        pRow = entry.second.get();
    }
    ASSERT_NE(pRow, nullptr);
    tap(*pRow, "btnRecord");
    ASSERT_TRUE(harness().runUntil([] { return WindowManager::searchWindow<QuestBoard>() != nullptr; }));
    // The chapter id has now travelled from the master data through the tapped row into the
    // board's open record.
    EXPECT_EQ(WindowManager::searchWindow<QuestBoard>()->getChapterID(), kChapter);

    jqv::DefaultFrontHUD::closeQuestList();
    harness().step(30);
    EXPECT_EQ(WindowManager::searchWindow<QuestBoard>(), nullptr);
}

} // namespace
