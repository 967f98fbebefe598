/*
 * Drives the community windows of the game through FeatureWindowsPort, which the fixture fills
 * with the real HudCommunityWindows. SetUp packs the layouts, starts the GUI and feeds in one
 * blocked character. The direct tests ask the port for a window, run frames, look it up in
 * WindowManager and close it by the same port. The indirect ones start from a friend row, a chat
 * face, a search answer or a popup button, and check that the right window comes up for the right
 * CUID. WindowManager, the front HUD and BlackListMgr are shared state, so TearDown clears them
 * after each test.
 */
#include "../../../community/CommunityLayouts.h"
#include "../../../hud/FrontHudFiles.h"
#include "../../../quest_gui/QuestGuiFixture.h"

#include "base/json11/Json.h"
#include "base/object/CCCapsule.h"
#include "chat/ChatSystem.h"
#include "chat/chatlog/ChatLogPanel.h"
#include "community/AreaList.h"
#include "community/AreaRecord.h"
#include "community/BlackList.h"
#include "community/BlackListRecord.h"
#include "community/CommunityBoard.h"
#include "community/CommunityJoin.h"
#include "community/FriendList.h"
#include "community/FriendListItem.h"
#include "community/HunterNameSearch.h"
#include "community/HunterSearch.h"
#include "community_model/BlackListMgr.h"
#include "community_model/FriendInfoListOne.h"
#include "gui/Button.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/FeatureWindowsPort.h"
#include "startup/adapters/chat/ChatCommunity.h"
#include "startup/adapters/hud/HudCommunityWindows.h"

#include "protocol/login_social_field/t_BlackList.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using jqv::BlackList;
using jqv::FeatureWindow;

// Composes a small black list window from the fixture's layout helpers. The root is 720 by 1104,
// the same size as the rectangle the tests pass to createWindow.
std::string blackListLayout()
{
    using namespace questgui;
    // The scroll area is spelled out as a raw Lua table and joined with the strings the helpers
    // return, so its braces and commas must stay valid Lua.
    const std::string scrollArea = "{ guiType = gui.kGUI_ScrollArea, name = \"scrollAreaList\", "
                                   "isEnabledContentSize = true, contentSize = {640, 900} }";
    return layout(root({scrollArea, nineSlice("image9InfoMessage", 8, 8), button("btnClose")}, 720, 1104));
}

// The row is 600 wide and so fits inside the 640 wide scroll area of the black list layout above.
std::string recordLayout()
{
    using namespace questgui;
    return layout(root({label("labelName"), button("btnRemove")}, 600, 100));
}

// Reads the whole file through the stream buffer, line ends included. A path that can't be opened
// gives an empty string and no failure here, so a wrong path shows up later, when the window is
// made from its layout.
std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The popup uses the layout from the source tree and not a hand-made one. The detail button test
// depends on that, as it looks up "btnDetail" in it and taps the middle of the button.
std::string popupLayout()
{
    return fileText(testkit::sourcePath(VARDEL_COMMUNITY_LAYOUT_DIR) + "/guiCommunityJoin.lua");
}

// The windows the front HUD asks for, each with its record; every record is taken.
class RecordedWindows : public jqv::FeatureWindowsPort {
public:
    // One recorded request. The RefPtr holds a reference to the argument, so the test can still
    // inspect it after the frames in which the caller may have let go of it.
    struct Created {
        FeatureWindow window;
        engine::Rect rect;
        engine::RefPtr<engine::Ref> pArgument;
    };

    // Keeps a reference to the test's vector, so the vector must outlive this object. The test
    // declares it before the ScopedPort for that reason.
    explicit RecordedWindows(std::vector<Created>& created) : m_created(created) {}
    // Returning true tells the caller that the window was opened, although nothing is made. The
    // caller then carries on as after a real opening.
    bool createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument) override
    {
        m_created.push_back({window, rect, engine::RefPtr<engine::Ref>(pArgument)});
        return true;
    }
    bool closeWindow(FeatureWindow /*window*/) override { return true; }
    // Accepts whatever argument comes, so the recorder never filters a request by its argument.
    // The test checks the argument's type itself.
    bool isOpenArgument(FeatureWindow /*window*/, engine::Ref* /*pArgument*/) const override { return true; }

private:
    std::vector<Created>& m_created;
};

// The port is a member and so is in place before SetUp runs. It is still there in TearDown,
// because the fixture object is destroyed after that.
class HudCommunityWindowsTest : public questgui::QuestGuiFixture {
protected:
    // Fills the package completely before start, then gives the black list its data. The order
    // matters because start takes the package over by move, and a file added afterwards would not
    // reach it.
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(BlackList::kLayoutPath, blackListLayout())
            .file(jqv::BlackListRecord::kLayoutPath, recordLayout())
            .file(jqv::CommunityJoin::kLayoutPath, popupLayout())
            .file("gui/community/detail/frame.png", png(30, 30, engine::Color4B(255, 255, 255, 255)))
            .file("gui/community/test/frame.png", png(8, 8, engine::Color4B(255, 255, 255, 255)))
            .file(jqv::CommunityBoard::kLayoutPath, communitytest::layouts::board())
            .file(jqv::FriendList::kLayoutPath, communitytest::layouts::friendList())
            .file(jqv::FriendListItem::kLayoutPath, communitytest::layouts::friendRow())
            .file(jqv::AreaList::kLayoutPath, communitytest::layouts::areaList())
            .file(jqv::AreaRecord::kLayoutPath, communitytest::layouts::areaRow())
            .file(jqv::HunterSearch::kLayoutPath,
                  fileText(testkit::sourcePath(VARDEL_COMMUNITY_LAYOUT_DIR) + "/guiHunterSearch.lua"))
            .file(jqv::HunterNameSearch::kLayoutPath,
                  fileText(testkit::sourcePath(VARDEL_COMMUNITY_LAYOUT_DIR) + "/guiHunterNameSearch.lua"));
        // Adds the front HUD's own files for the tests that bring up DefaultFrontHUD.
        hudfiles::addFrontHud(package);
        start(std::move(package));
        // The list goes in through the manager's receive method, so no server is needed. It holds
        // one record, with CUID 3, which the black list test later counts as exactly one row.
        GmClProto::t_BlackList list;
        list.add(GmClProto::t_Black(GmClProto::t_CUID(0, 3), "Blocked"));
        jqv::BlackListMgr::getInstance()->recvGmClBlackListHave(list);
    }

    // Windows go first, while the HUD and the black list manager they may refer to still exist.
    // All three are static or singleton state that would otherwise carry over into the next test.
    void TearDown() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::DefaultFrontHUD::terminate();
        jqv::BlackListMgr::getInstance()->terminate();
    }

    testkit::ScopedPort<jqv::FeatureWindowsPort> m_windows{std::make_unique<jqv::HudCommunityWindows>()};
};

// Covers a full round trip: not stacked, created, stacked after a frame, closed, and gone after
// two more frames.
TEST_F(HudCommunityWindowsTest, TheBlackListPageOpensWithItsRowsAndClosesThroughTheFeaturePort)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    EXPECT_FALSE(windows.isStacked(FeatureWindow::BlackList));
    ASSERT_TRUE(windows.createWindow(FeatureWindow::BlackList, engine::Rect(0, 0, 720, 1104), nullptr));
    harness().step();
    ASSERT_TRUE(windows.isStacked(FeatureWindow::BlackList));
    // The single row is the record that SetUp handed to BlackListMgr.
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<BlackList>()->getRows().size(), 1u);
    ASSERT_TRUE(windows.closeWindow(FeatureWindow::BlackList));
    harness().step(2);
    EXPECT_FALSE(windows.isStacked(FeatureWindow::BlackList));
}

// No argument is passed, so this also fixes the default: the board starts on the friend tab and
// has its friend list ready without a changeType call.
TEST_F(HudCommunityWindowsTest, TheCommunityBoardOpensOnTheFriendTabAndClosesThroughTheFeaturePort)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    EXPECT_FALSE(windows.isStacked(FeatureWindow::CommunityBoard));
    ASSERT_TRUE(windows.createWindow(FeatureWindow::CommunityBoard, engine::Rect(0, 0, 720, 1104), nullptr));
    harness().step();
    ASSERT_TRUE(windows.isStacked(FeatureWindow::CommunityBoard));
    const auto pBoard = jqv::gui::WindowManager::searchWindow<jqv::CommunityBoard>();
    EXPECT_EQ(pBoard->getBoardType(), jqv::CommunityBoard::kBoardType_Friend);
    EXPECT_NE(pBoard->getFriendList(), nullptr);
    ASSERT_TRUE(windows.closeWindow(FeatureWindow::CommunityBoard));
    harness().step(2);
    EXPECT_FALSE(windows.isStacked(FeatureWindow::CommunityBoard));
}

// For a window kind this adapter doesn't open, createWindow returns false and isStacked stays
// false. The caller can tell from the false that nothing was opened.
TEST_F(HudCommunityWindowsTest, TheQuestBoardAndTheOtherWindowsKeepTheirOpeners)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    EXPECT_FALSE(windows.createWindow(FeatureWindow::QuestBoard, engine::Rect(), nullptr));
    EXPECT_FALSE(windows.createWindow(FeatureWindow::QuestChapter, engine::Rect(), nullptr));
    EXPECT_FALSE(windows.isStacked(FeatureWindow::QuestChapter));
}

// Checks the argument rule first and the retargeting second. A create request for a popup that is
// already open changes its target in place: the same pPopup reads 21 after the first request and
// 22 after the second.
TEST_F(HudCommunityWindowsTest, TheCharacterPopupTakesOnlyItsOpenRecordAndIsRetargetedWhenOpen)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    auto* pInfo = jqv::CommunityJoinOpenInfo::create(jqv::CommunityJoinOpenInfo::kCommunityType_Area, 21);
    EXPECT_TRUE(windows.isOpenArgument(FeatureWindow::CommunityJoin, pInfo));
    // The capsule is a proper engine object but not an open record, so the refusal here comes from
    // its type. The next check covers null.
    EXPECT_FALSE(windows.isOpenArgument(FeatureWindow::CommunityJoin, jqv::CCCapsule<int>::create(1)));
    EXPECT_FALSE(windows.isOpenArgument(FeatureWindow::CommunityJoin, nullptr));
    ASSERT_TRUE(windows.createWindow(FeatureWindow::CommunityJoin, engine::Rect(0, 0, 720, 1104), pInfo));
    harness().step(2);
    ASSERT_TRUE(windows.isStacked(FeatureWindow::CommunityJoin));
    const auto pPopup = jqv::gui::WindowManager::searchWindow<jqv::CommunityJoin>();
    EXPECT_EQ(pPopup->getTargetCUID(), 21u);
    ASSERT_TRUE(windows.createWindow(FeatureWindow::CommunityJoin, engine::Rect(0, 0, 720, 1104),
                                     jqv::CommunityJoinOpenInfo::create(0, 22)));
    // No frame runs between the request and this check, so the new target has to be set within
    // createWindow itself.
    EXPECT_EQ(pPopup->getTargetCUID(), 22u);
    ASSERT_TRUE(windows.closeWindow(FeatureWindow::CommunityJoin));
    harness().step(2);
    EXPECT_FALSE(windows.isStacked(FeatureWindow::CommunityJoin));
}

// Follows a tap along its whole path: the row's button event, the select callback,
// FriendList::callbackItemSelect, the front HUD, the feature port and finally the popup.
TEST_F(HudCommunityWindowsTest, AFriendRowTapOpensThePopupThroughTheFrontHUD)
{
    // The HUD is brought up before the tap because the popup is requested through it. Its pointer
    // isn't used beyond the null check.
    jqv::DefaultFrontHUD* pHud = jqv::DefaultFrontHUD::getInstance();
    ASSERT_NE(pHud, nullptr);
    jqv::FeatureWindowsPort& windows = *m_windows;
    ASSERT_TRUE(windows.createWindow(FeatureWindow::CommunityBoard, engine::Rect(0, 0, 720, 1104), nullptr));
    harness().step();
    const auto pBoard = jqv::gui::WindowManager::searchWindow<jqv::CommunityBoard>();
    ASSERT_NE(pBoard, nullptr);
    jqv::FriendList* pList = pBoard->getFriendList();
    ASSERT_NE(pList, nullptr);

    // The row is built by hand and not taken from the list, so no friend data has to be received.
    // Its CUID is the JSON string "41", and the popup must end up with the number 41.
    jqv::FriendListItemCreateParam param;
    param.m_pInfoOne = std::make_shared<jqv::FriendInfoListOne>();
    std::string error;
    param.m_pInfoOne->updateInfo(json11::Json::parse(R"({"base":{"cuid":"41","name":"Ann"}})", error));
    // Wires the row to the board's own list, so that the code after the callback is the real one.
    param.m_selectCallback = [pList](const std::uint64_t& cuid) { pList->callbackItemSelect(cuid); };
    const auto pRow = onStage(jqv::FriendListItem::create(param));
    ASSERT_NE(pRow, nullptr);
    // Calls the button handler directly, which spares the test from working out touch coordinates.
    pRow->onEventBtn(nullptr, nullptr);
    harness().step(2);
    const auto pPopup = jqv::gui::WindowManager::searchWindow<jqv::CommunityJoin>();
    ASSERT_NE(pPopup, nullptr) << "the HUD opened the popup through the feature windows";
    EXPECT_EQ(pPopup->getTargetCUID(), 41u);
    EXPECT_TRUE(windows.isStacked(FeatureWindow::CommunityJoin));
}

// Here the request starts in the chat. ChatCommunity serves the chat's community port, and a tap
// on the face of character 31 must end in a popup with that same CUID.
TEST_F(HudCommunityWindowsTest, AFaceTapInTheChatLogOpensThePopupOfThatCharacter)
{
    testkit::ScopedPort<jqv::ChatCommunityPort> community{std::make_unique<jqv::ChatCommunity>()};
    // The chat system must be initialised before the panel is created, since the panel is given
    // its area log and its character info box.
    jqv::chat::ChatSystem::initialize(5);
    auto pPanel = jqv::cc_make_shared(jqv::chat::ChatLogPanel::create(
        jqv::chat::Channel::Area, jqv::chat::ChatSystem::getChatLog(jqv::chat::Channel::Area),
        jqv::chat::ChatSystem::getCharInfoBox()));
    ASSERT_NE(pPanel, nullptr);
    pPanel->onTapFaceIcon(31);
    harness().step(2);
    const auto pPopup = jqv::gui::WindowManager::searchWindow<jqv::CommunityJoin>();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->getTargetCUID(), 31u);
    // Drops the panel before the chat system ends, because the panel was built on the log and info
    // box that terminate disposes of.
    pPanel.reset();
    jqv::chat::ChatSystem::terminate();
}

// Goes from the area tab to both search windows, then from a search answer to the popup and back.
// It checks that the search window waits hidden while the popup is open and drops its open record
// once the popup closes.
TEST_F(HudCommunityWindowsTest, TheAreaListsSearchButtonsOpenTheSearchWindowsAndAFindOpensThePopup)
{
    ASSERT_NE(jqv::DefaultFrontHUD::getInstance(), nullptr);
    jqv::FeatureWindowsPort& windows = *m_windows;
    ASSERT_TRUE(windows.createWindow(FeatureWindow::CommunityBoard, engine::Rect(0, 0, 720, 1104), nullptr));
    harness().step();
    const auto pBoard = jqv::gui::WindowManager::searchWindow<jqv::CommunityBoard>();
    ASSERT_NE(pBoard, nullptr);
    // The area list is fetched after the tab change and one more frame, as the board opens on the
    // friend tab.
    pBoard->changeType(jqv::CommunityBoard::kBoardType_Area);
    harness().step();
    jqv::AreaList* pArea = pBoard->getAreaList();
    ASSERT_NE(pArea, nullptr);

    // The name search is opened first and stays stacked under the second window, so the later
    // front window check shows that the newer search really lies on top.
    pArea->callBackBtnNameSearch(nullptr, nullptr);
    harness().step(2);
    EXPECT_TRUE(windows.isStacked(FeatureWindow::HunterNameSearch));
    pArea->callBackBtnSearch(nullptr, nullptr);
    harness().step(2);
    ASSERT_TRUE(windows.isStacked(FeatureWindow::HunterSearch));
    const auto pSearch = jqv::gui::WindowManager::searchWindow<jqv::HunterSearch>();
    EXPECT_EQ(jqv::gui::WindowManager::getFrontWindow(), pSearch);

    // Hands the answer to the callback directly, so the test doesn't depend on a search request.
    // It lists one hunter, and its CUID string "41" becomes the popup's target 41.
    pSearch->callbackHunterInfo(200, R"([{"CUID":"41"}])");
    harness().step(30);
    const auto pPopup = jqv::gui::WindowManager::searchWindow<jqv::CommunityJoin>();
    ASSERT_NE(pPopup, nullptr) << "the HUD opened the popup through the feature windows";
    EXPECT_EQ(pPopup->getTargetCUID(), 41u);
    // Hidden and closed are different states here: the search window is invisible yet still
    // stacked, and it keeps the open record, in which the warp button is disabled.
    EXPECT_FALSE(pSearch->isVisible());
    EXPECT_TRUE(windows.isStacked(FeatureWindow::HunterSearch));
    ASSERT_NE(pSearch->getOpenInfo(), nullptr);
    EXPECT_EQ(pSearch->getOpenInfo()->m_disableButtons, jqv::CommunityJoinOpenInfo::kDisableBtn_Warp);
    // Closing the popup must also clear the record held by the search window. The 30 frames leave
    // time for the closing to finish before that is checked.
    pPopup->closeUI();
    harness().step(30);
    EXPECT_EQ(pSearch->getOpenInfo(), nullptr);

    ASSERT_TRUE(windows.closeWindow(FeatureWindow::HunterSearch));
    ASSERT_TRUE(windows.closeWindow(FeatureWindow::HunterNameSearch));
    harness().step(2);
    EXPECT_FALSE(windows.isStacked(FeatureWindow::HunterSearch));
    EXPECT_FALSE(windows.isStacked(FeatureWindow::HunterNameSearch));
}

// Puts a recorder in the place of the feature port, so the test sees exactly what the HUD asks for
// and needs no layout for the character status window.
TEST_F(HudCommunityWindowsTest, ThePopupsDetailButtonOpensTheCharacterStatusThroughTheFrontHUD)
{
    jqv::DefaultFrontHUD* pHud = jqv::DefaultFrontHUD::getInstance();
    ASSERT_NE(pHud, nullptr);
    std::vector<RecordedWindows::Created> created;
    testkit::ScopedPort<jqv::FeatureWindowsPort> windows{std::make_unique<RecordedWindows>(created)};
    // Opens the popup directly and not through the port. The recorder therefore stays empty until
    // the detail button is tapped, and the count of one below belongs to that tap alone.
    jqv::CommunityJoin::createOrOpen(pHud->getTargetRect(), jqv::CommunityJoinOpenInfo::create(0, 41));
    harness().step(2);
    const auto pPopup = jqv::gui::WindowManager::searchWindow<jqv::CommunityJoin>();
    ASSERT_NE(pPopup, nullptr);
    auto* pDetail = pPopup->getRoot()->findChildComponentByName<jqv::gui::Button>("btnDetail");
    ASSERT_NE(pDetail, nullptr);
    // The tap point is the centre in the button's own space, converted to world space. A button of
    // 160 by 60 would be tapped at its local point (80, 30).
    const engine::Size& size = pDetail->getContentSize();
    harness().tap(pDetail->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    harness().step(30);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].window, FeatureWindow::CharacterStatusWindow);
    EXPECT_EQ(created[0].rect.origin.x, pHud->getTargetRect().origin.x);
    EXPECT_EQ(created[0].rect.size.height, pHud->getTargetRect().size.height);
    // The argument must be a capsule around CommunityCharInfo. A capsule of another type, or a
    // null argument, makes the cast return null and fails the check.
    EXPECT_NE(dynamic_cast<jqv::CCCapsule<jqv::CommunityCharInfo>*>(created[0].pArgument.get()), nullptr);
    // The popup has closed itself by now, as the test never asks it to.
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::CommunityJoin>(), nullptr);
}

} // namespace
