/*
 * Draws the community board with its platform friend tab on the software device and compares the
 * result with sample pixels and a stored golden image. The helpers build layouts with fixed
 * positions, and SetUp registers them with flat coloured images before the views start. The test
 * then links a render root, opens the board window, switches to the tab, answers the SDK and waits
 * for the tab to become touchable again. Teardown follows the reverse order: windows end first,
 * then the render link, then the root.
 */
#include "../../CommunityPictureLayouts.h"
#include "PlatformFriendFixture.h"

#include "base/object/CCMakeShared.h"
#include "community/CommunityBoard.h"
#include "community/platformfriend/gui/PlatformFriendList.h"
#include "community/platformfriend/gui/PlatformFriendRecord.h"
#include "gui/Tab.h"
#include "gui/WindowManager.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using communitytest::answered;
using communitytest::inGameAnswer;
using communitytest::inGameFriend;
using communitytest::PlatformFriendFixture;
using namespace communitytest::placed;
namespace layouts = communitytest::layouts;

// Ann plays on this world and gets a rank; Bob is put on world 9 so that his row has to fall back
// to the plain background.
constexpr int kPictureOwnWorld = 4;

std::string button(const std::string& name, int x, int y, int width, int height)
{
    return layouts::part(
        "kGUI_Button", name,
        at(x, y, width, height) +
            ", normal = { guiType = gui.kGUI_Image, resource = \"gui/community/test/tab.png\" }");
}

// Replaces the list layout with one whose coordinates are known. The scroller reaches from y 40 to
// 840, and the buttons and the view state image sit at y 880, so they do not cover the rows.
std::string placedPlatformFriendList()
{
    return layouts::script(layouts::root(
        {picture("kGUI_Image", "imageViewState", "gui/community/test/tab.png", at(120, 880, 160, 40)),
         button("btnChange", 600, 880, 120, 50), button("btnInvite", 460, 880, 120, 50),
         layouts::part("kGUI_Scroller", "scrollerList",
                       ", isEnabledContentSize = true, contentSize = {600, 800}, anchor = {0, 0}, position = "
                       "{60, 40}")},
        720, 1104));
}

// The button is 112 high in a root of 118, which leaves 6 units that the background does not
// cover. Button and images are anchored at {0, 0}, so the background starts in the corner of the
// row instead of being centred on it.
std::string placedPlatformFriendRow()
{
    return layouts::script(layouts::root(
        {layouts::part(
             "kGUI_Button", "btnBG",
             ", anchor = {0, 0}, position = {0, 0}, isEnabledContentSize = true, contentSize = {590, 112}, "
             "normal = { guiType = gui.kGUI_Image, resource = \"gui/community/community01_normal.png\", "
             "anchor = {0, 0} }, highlighted = { guiType = gui.kGUI_Image, "
             "resource = \"gui/community/community01_normal.png\", anchor = {0, 0} }"),
         picture("kGUI_Image", "imageRank", "gui/community/test/tab.png", at(40, 80, 40, 40)),
         picture("kGUI_Image", "imageFavorite", "gui/community/test/tab.png", at(560, 90, 20, 20)),
         placedLabel("labelName", 200, 80), placedLabel("labelOverallPower", 420, 40),
         placedLabel("labelJobName", 200, 40), placedLabel("labelJobLevel", 300, 40),
         placedLabel("labelNoPlayPlayerMessage", 300, 40), placedLabel("labelRank", 40, 30),
         layouts::part("kGUI_Group", "groupPlayerStatus"),
         layouts::part("kGUI_Group", "groupNoPlayPlayerStatus"),
         layouts::part("kGUI_Group", "groupOverallPower"), layouts::part("kGUI_Group", "groupRank"),
         layouts::part("kGUI_Group", "groupIcon", ", position = {110, 56}")},
        590, 118));
}

class PlatformFriendPictureTest : public PlatformFriendFixture {
protected:
    void SetUp() override
    {
        // Pixel output, layouts and images are all set up before startPlatformViews(), so the
        // views come up with the placed layouts and not with the fixture's own.
        harness().usePixels();
        m_layouts[jqv::CommunityBoard::kLayoutPath] = placedBoard();
        m_layouts[jqv::PlatformFriendList::kLayoutPath] = placedPlatformFriendList();
        m_layouts[jqv::PlatformFriendRecord::kLayoutPath] = placedPlatformFriendRow();
        package()
            .file("gui/community/test/title.png", png(16, 16, engine::Color4B(40, 60, 120, 255)))
            .file("gui/community/test/tab.png", png(120, 60, engine::Color4B(200, 160, 60, 255)))
            .file("gui/community/test/row.png", png(16, 16, engine::Color4B(70, 110, 90, 255)));
        startPlatformViews();
    }
};

TEST_F(PlatformFriendPictureTest, TheBoardOnThePlatformTabIsDrawnOnTheSoftwareDevice)
{
    // Cid is left out of the web answer below and still counts as the third row.
    scriptFriends({{1, "OID-A", "Ann", "", 0}, {1, "OID-B", "Bob", "", 0}, {1, "OID-C", "Cid", "", 0}});
    m_web.answer(
        "/api/quelda_char_list",
        answered(200, inGameAnswer(kPictureOwnWorld, {inGameFriend("OID-A", true, kPictureOwnWorld, 101, 900),
                                                      inGameFriend("OID-B", true, 9, 102, 800)})));
    const std::shared_ptr<jqv::gui::Component> pWindowRoot = jqv::cc_make_shared(addRoot(2));
    // The render root covers the screen, as the game's does.
    pWindowRoot->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
    pWindowRoot->setContentSize(engine::Size(720.0F, 1280.0F));
    jqv::gui::WindowManager::linkToRender(pWindowRoot);
    ASSERT_TRUE(jqv::gui::WindowManager::createWindow<jqv::CommunityBoard>(nullptr, kRect));
    // The window is looked up only after two steps, which gives the window manager time to finish
    // creating it.
    harness().step(2);
    const std::shared_ptr<jqv::CommunityBoard> pBoard =
        jqv::gui::WindowManager::searchWindow<jqv::CommunityBoard>();
    ASSERT_TRUE(pBoard);
    pBoard->callbackBtnPlatformFriend(nullptr, nullptr);
    ASSERT_NE(pBoard->getPlatformFriendList(), nullptr);
    answerSdk();
    // The tab becoming touchable again is taken as the sign that the friends have been loaded.
    ASSERT_TRUE(runUntil(
        [&] { return pBoard->getTab(jqv::CommunityBoard::kBoardType_PlatformFriend)->isTouchEnabled(); }));
    // The layouts' roots sit centred on their parents' corners: centre them on the screen.
    pBoard->getRoot()->setPosition(engine::Vec2(360.0F, 552.0F));
    // (360, 552) is half of the 720 by 1104 layout root, so its corner lands on (0, 0) and the
    // scroller covers x 60 to 660 and y 40 to 840. Both sampled points lie inside that area.
    pBoard->getPlatformFriendList()->getGUIRoot()->setPosition(engine::Vec2(360.0F, 552.0F));
    // Pixels are read only after another second, so that rows still being staged in do not disturb
    // the comparison.
    harness().runFor(1.0);
    ASSERT_EQ(pBoard->getPlatformFriendList()->getRowData()->data.size(), 3u);
    // The first row, ranked first, shows the first rank's background inside the scroller's top row.
    const engine::Color4B first = harness().pixels()->screenPixel(100, 720);
    EXPECT_EQ(first.r, 220);
    EXPECT_EQ(first.g, 180);
    // 120 units from the first sample, about one row height of 118, so this point falls on the
    // neighbouring row, which is Bob's.
    const engine::Color4B otherWorld = harness().pixels()->screenPixel(100, 600);
    EXPECT_EQ(otherWorld.r, 90) << "a friend on another world has the plain background";
    EXPECT_TRUE(engine::testing::matchesGolden(
        *harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR "/community_board_platform.png")));
    // Optional copy for looking at the picture by hand. Without the variable nothing is written;
    // with it, a screenshot that cannot be saved fails the test.
    if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
        EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/community_board_platform.png"));
    }
    // The windows are ended while the render root is still linked and attached. The local pBoard
    // keeps its reference to the board until the test returns.
    jqv::gui::WindowManager::terminateAllWindowSync();
    jqv::gui::WindowManager::unlinkToRender();
    pWindowRoot->removeFromParent();
}

} // namespace
