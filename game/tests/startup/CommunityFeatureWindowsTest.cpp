/*
 * Opens and closes the black list page through FeatureWindowsPort, with CommunityFeatureWindows as
 * its implementation. The fixture supplies small hand-built layouts and one blocked character, so
 * the page can build a row without the game's real resources. Opening and closing are each
 * followed by harness frames before the window stack is checked.
 */
#include "../quest/gui/QuestGuiFixture.h"

#include "community/BlackList.h"
#include "community/BlackListRecord.h"
#include "community/model/BlackListMgr.h"
#include "startup/CommunityFeatureWindows.h"

#include "protocol/login_social_field/t_BlackList.h"

#include <gtest/gtest.h>

namespace {

using jqv::BlackList;
using jqv::FeatureWindow;

std::string blackListLayout()
{
    using namespace questgui;
    const std::string scrollArea = "{ guiType = gui.kGUI_ScrollArea, name = \"scrollAreaList\", "
                                   "isEnabledContentSize = true, contentSize = {640, 900} }";
    return layout(root({scrollArea, nineSlice("image9InfoMessage", 8, 8), button("btnClose")}, 720, 1104));
}

std::string recordLayout()
{
    using namespace questgui;
    return layout(root({label("labelName"), button("btnRemove")}, 600, 100));
}

class CommunityFeatureWindowsTest : public questgui::QuestGuiFixture {
protected:
    void SetUp() override
    {
        // The package has to be complete before start(), which takes it over by move. The list is
        // received only after that, once the fixture is running.
        resourcetest::StorageContents package;
        package.file(BlackList::kLayoutPath, blackListLayout())
            .file(jqv::BlackListRecord::kLayoutPath, recordLayout());
        start(std::move(package));
        GmClProto::t_BlackList list;
        list.add(GmClProto::t_Black(GmClProto::t_CUID(0, 3), "Blocked"));
        jqv::BlackListMgr::getInstance()->recvGmClBlackListHave(list);
    }

    // The manager is a singleton, so the blocked character would otherwise still be listed in the
    // next test.
    void TearDown() override { jqv::BlackListMgr::getInstance()->terminate(); }

    // As a member of the derived class, the port is installed after the base fixture is
    // constructed and removed before it is destroyed, so it covers SetUp, the test body and
    // TearDown.
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_windows{std::make_unique<jqv::CommunityFeatureWindows>()};
};

TEST_F(CommunityFeatureWindowsTest, TheBlackListPageOpensWithItsRowsAndClosesThroughTheFeaturePort)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    EXPECT_FALSE(windows.isStacked(FeatureWindow::BlackList));
    ASSERT_TRUE(windows.createWindow(FeatureWindow::BlackList, engine::Rect(0, 0, 720, 1104), nullptr));
    harness().step();
    ASSERT_TRUE(windows.isStacked(FeatureWindow::BlackList));
    // One row for the single blocked character received in SetUp.
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<BlackList>()->getRows().size(), 1u);
    ASSERT_TRUE(windows.closeWindow(FeatureWindow::BlackList));
    harness().step(2);
    EXPECT_FALSE(windows.isStacked(FeatureWindow::BlackList));
}

TEST_F(CommunityFeatureWindowsTest, TheQuestBoardAndTheOtherWindowsKeepTheirOpeners)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    // For a window it does not open, the port answers false instead of failing, and such a window
    // also counts as not stacked.
    EXPECT_FALSE(windows.createWindow(FeatureWindow::QuestBoard, engine::Rect(), nullptr));
    EXPECT_FALSE(windows.createWindow(FeatureWindow::QuestChapter, engine::Rect(), nullptr));
    EXPECT_FALSE(windows.isStacked(FeatureWindow::QuestChapter));
}

} // namespace
