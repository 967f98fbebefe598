/*
 * Draws the board with its friend list on the software device and checks a pixel of the result.
 * Layouts with fixed positions replace the fixture's own in SetUp, before startViews packs them,
 * so that the place of a row's background is known. The test then prepares the web answer, opens
 * the board as a window, waits for the friend tab, centres both roots and lets time pass before it
 * reads the screen.
 */
#include "CommunityBoardFixture.h"
#include "CommunityPictureLayouts.h"

#include "community/CommunityBoard.h"
#include "community/FriendList.h"

#include "engine/gfx/SoftwareDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using communitytest::answered;
using communitytest::CommunityBoardFixture;
using communitytest::record;
using namespace communitytest::layouts;
using namespace communitytest::placed;

// The scroller starts at (60, 40) and measures 600 by 800, so it ends at 660 across and 840 up.
// That leaves the line at 880 free for the tab picture and the change button.
std::string placedFriendList()
{
    return script(
        root({part("kGUI_Group", "groupViewState", ", position = {120, 880}"),
              picture("kGUI_Image", "imageViewState", "gui/community/test/tab.png", at(120, 880, 160, 40)),
              part("kGUI_Button", "btnChange",
                   at(600, 880, 120, 50) +
                       ", normal = { guiType = gui.kGUI_Image, resource = \"gui/community/test/tab.png\" }"),
              part("kGUI_ScrollArea", "scrollAreaList", at(0, 0, 10, 10)),
              part("kGUI_Scroller", "scrollerList",
                   ", isEnabledContentSize = true, contentSize = {600, 800}, anchor = {0, 0}, "
                   "position = {60, 40}")},
             720, 1104));
}

// The background covers 590 by 112 of a root of 590 by 118, which leaves a strip of 6 uncovered.
// Its normal and highlighted states use the same picture, so the colour does not depend on the
// button's state. The quest and clan labels share one position, as do the party and comment
// labels, so showing both of a pair would draw one over the other.
std::string placedFriendRow()
{
    return script(
        root({part("kGUI_Button", "btnBG",
                   ", anchor = {0, 0}, position = {0, 0}, isEnabledContentSize = true, contentSize = {590, "
                   "112}, normal = { "
                   "guiType = gui.kGUI_Image9Slice, resource = \"gui/community/test/row.png\", sliceSize = "
                   "{590, 112}, "
                   "anchor = {0, 0} }, highlighted = { guiType = gui.kGUI_Image9Slice, resource = "
                   "\"gui/community/test/row.png\", sliceSize = {590, 112}, anchor = {0, 0} }"),
              picture("kGUI_Image", "imageRank", "gui/community/test/tab.png", at(40, 80, 40, 40)),
              picture("kGUI_Image", "imageFavorite", "gui/community/test/tab.png", at(560, 90, 20, 20)),
              picture("kGUI_Image9Slice", "imageCommentBackground", "gui/community/test/frame.png",
                      ", sliceSize = {8, 8}, position = {400, 30}"),
              placedLabel("labelName", 200, 80),
              placedLabel("labelRank", 40, 30),
              placedLabel("labelOverallPower", 420, 80),
              placedLabel("labelJobName", 200, 40),
              placedLabel("labelJobLevel", 300, 40),
              placedLabel("labelQuestName", 200, 20),
              placedLabel("labelClanName", 200, 20),
              placedLabel("labelLogin", 440, 40),
              placedLabel("labelParty", 440, 20),
              placedLabel("labelComment", 440, 20),
              part("kGUI_Group", "groupLabelRank"),
              part("kGUI_Group", "groupOverallPower"),
              part("kGUI_Group", "groupQuest"),
              part("kGUI_Group", "groupClan"),
              part("kGUI_Group", "groupIcon", ", position = {110, 56}"),
              part("kGUI_Group", "groupComment")},
             590, 118));
}

class CommunityBoardPictureTest : public CommunityBoardFixture {
protected:
    void SetUp() override
    {
        // Pixel drawing is switched on before the views start and before anything is drawn.
        harness().usePixels();
        // The base constructor has already filled these paths, so the assignments replace its
        // layouts. They must come before startViews; the map is not read again afterwards.
        m_layouts[jqv::CommunityBoard::kLayoutPath] = placedBoard();
        m_layouts[jqv::FriendList::kLayoutPath] = placedFriendList();
        m_layouts[jqv::FriendListItem::kLayoutPath] = placedFriendRow();
        package()
            .file("gui/community/test/title.png", png(16, 16, engine::Color4B(40, 60, 120, 255)))
            .file("gui/community/test/tab.png", png(120, 60, engine::Color4B(200, 160, 60, 255)))
            .file("gui/community/test/row.png", png(16, 16, engine::Color4B(70, 110, 90, 255)));
        startViews();
    }
};

TEST_F(CommunityBoardPictureTest, TheBoardOnTheFriendTabIsDrawnOnTheSoftwareDevice)
{
    // The answer is in place before the board is opened, so a request made on opening can find it.
    // The rows differ on purpose of coverage: 101 has a login time later than its logout time, 103
    // a party of 3, and 102 neither.
    m_web.answer("/api/list",
                 answered(200, friendsAnswer({{record(101, 900, R"(,"logintime":2,"logouttime":1)"), "{}"},
                                              {record(102, 800), "{}"},
                                              {record(103, 700), R"({"partysize":3})"}})));
    // A root of its own for windows, next to the stage that startViews made with 1.
    const std::shared_ptr<jqv::gui::Component> pWindowRoot = jqv::cc_make_shared(addRoot(2));
    // The render root covers the screen, as the game's does.
    pWindowRoot->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
    pWindowRoot->setContentSize(engine::Size(720.0F, 1280.0F));
    jqv::gui::WindowManager::linkToRender(pWindowRoot);
    ASSERT_TRUE(jqv::gui::WindowManager::createWindow<jqv::CommunityBoard>(nullptr, kRect));
    harness().step(2);
    const std::shared_ptr<jqv::CommunityBoard> pBoard =
        jqv::gui::WindowManager::searchWindow<jqv::CommunityBoard>();
    ASSERT_TRUE(pBoard);
    // The list arrives over several frames, so the test waits for the friend tab to accept touches
    // before it moves or reads anything.
    ASSERT_TRUE(
        runUntil([&] { return pBoard->getTab(jqv::CommunityBoard::kBoardType_Friend)->isTouchEnabled(); }));
    // The layouts' roots sit centred on their parents' corners: centre them on the screen.
    pBoard->getRoot()->setPosition(engine::Vec2(360.0F, 552.0F));
    // Half of 720 by 1104, the size of kRect and of the list's root. With both roots centred
    // there, positions in the layout count from the lower left corner of the board's area.
    pBoard->getFriendList()->getGUIRoot()->setPosition(engine::Vec2(360.0F, 552.0F));
    // Gives the moved roots and the new rows time to be drawn; pixels read right after the move
    // could still show the old frame.
    harness().runFor(1.0);
    // Checked before the pixel, so that a wrong colour further down points at drawing and not at
    // missing data.
    ASSERT_EQ(pBoard->getFriendList()->getRowData()->data.size(), 3u);
    // The first row's background, inside the scroller's top row.
    const engine::Color4B row = harness().pixels()->screenPixel(100, 720);
    // Red 70 and green 110 are those of row.png. The tab picture has 200 and 160 and the frame is
    // white, so neither can pass for the row.
    EXPECT_EQ(row.r, 70);
    EXPECT_EQ(row.g, 110);
    // A picture is saved only when the variable names a directory; otherwise the test writes no
    // file and the pixel check stands alone.
    if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
        EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/community_board_friends.png"));
    }
    // This root is local to the test and the fixture's destructor does not know it, so the cleanup
    // happens here: first the windows, then the link, then the root itself.
    jqv::gui::WindowManager::terminateAllWindowSync();
    jqv::gui::WindowManager::unlinkToRender();
    pWindowRoot->removeFromParent();
}

} // namespace
