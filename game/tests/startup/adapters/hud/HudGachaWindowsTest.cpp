/*
 * Opens, reopens and closes the gacha list through FeatureWindowsPort, with HudGachaWindows as the
 * adapter behind it. The fixture packs one small layout and starts the GUI, and the tests run
 * frames between a request and the look at WindowManager.
 */
#include "../../../quest_gui/QuestGuiFixture.h"

#include "gacha/gui/GachaListWindow.h"
#include "startup/adapters/hud/HudGachaWindows.h"

#include <gtest/gtest.h>

namespace {

using jqv::FeatureWindow;
using jqv::GachaListWindow;

// A Lua script that returns the component tree from createRootWindow. The scroll area and the back
// button carry explicit sizes, so they have an extent without any image files in the package.
constexpr const char* kListLayout = R"(
local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "gachaList", isEnabledContentSize = true, contentSize = {720, 1104},
        children = {
            { guiType = gui.kGUI_Group, name = "groupNodeBase", isEnabledContentSize = true, contentSize = {720, 1104},
              children = {
                  { guiType = gui.kGUI_Image, name = "imageTitle" },
                  { guiType = gui.kGUI_ScrollArea, name = "scrollAreaGachaList", isEnabledContentSize = true,
                    contentSize = {640, 900} },
                  { guiType = gui.kGUI_Button, name = "buttonBack", isEnabledContentSize = true, contentSize = {160, 60} },
              } },
        } })
end
)";

class HudGachaWindowsTest : public questgui::QuestGuiFixture {
protected:
    // The layout must be in the package before start, which takes the package over by move.
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(GachaListWindow::kLayoutFile, kListLayout);
        start(std::move(package));
    }

    // Installed when the fixture is constructed, so the adapter is in place before SetUp starts
    // the GUI.
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_windows{std::make_unique<jqv::HudGachaWindows>()};
};

TEST_F(HudGachaWindowsTest, TheGachaListOpensInTheTargetRectangleAndClosesThroughTheFeaturePort)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    EXPECT_FALSE(windows.isStacked(FeatureWindow::GachaListWindow));
    // The rectangle is deliberately not the layout's own: it starts at y 100 and is 1004 high,
    // which again adds up to 1104. A list that ignored the request and used its own size would
    // fail the comparison below.
    const engine::Rect rect(0, 100, 720, 1004);
    ASSERT_TRUE(windows.createWindow(FeatureWindow::GachaListWindow, rect, nullptr));
    harness().step();
    ASSERT_TRUE(windows.isStacked(FeatureWindow::GachaListWindow));
    const auto pList = jqv::gui::WindowManager::searchWindow<GachaListWindow>();
    EXPECT_EQ(pList->getLayoutRect(), rect);
    // A second request brings the open list to the front instead of making another.
    ASSERT_TRUE(windows.createWindow(FeatureWindow::GachaListWindow, rect, nullptr));
    harness().step();
    // The same pointer as before means that the second request reused the open list, although it
    // returned true just like the first.
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<GachaListWindow>(), pList);
    ASSERT_TRUE(windows.closeWindow(FeatureWindow::GachaListWindow));
    harness().step(2);
    EXPECT_FALSE(windows.isStacked(FeatureWindow::GachaListWindow));
}

// The adapter must report kinds it doesn't handle as not stacked.
TEST_F(HudGachaWindowsTest, TheOtherFeatureWindowsKeepTheirOpeners)
{
    jqv::FeatureWindowsPort& windows = *m_windows;
    EXPECT_FALSE(windows.isStacked(FeatureWindow::BlackList));
    EXPECT_FALSE(windows.isStacked(FeatureWindow::QuestBoard));
}

} // namespace
