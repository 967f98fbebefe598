/*
 * Checks which fusion window opens when the fusion button of the main menu is pressed, and where
 * it is placed. The tests add the front HUD to the scene, set or clear a flag on a fake own
 * character, dispatch the selector event and run frames before they look at the stack. With flag
 * 30 the button leads to the fusion menu, and without it straight to the grow base select.
 * HudFusionWindows answers the HUD's requests, and the tests also use it to query and close
 * windows.
 */
#include "startup/adapters/hud/HudFusionWindows.h"

#include "../../../hud/FrontHudFiles.h"
#include "../../../hud/FrontHudFixture.h"
#include "../../../item_fusion/FusionFixture.h"
#include "../../../item_fusion/grow/BaseSelectLayout.h"

#include "hud/DefaultFrontHUD.h"
#include "hud/menu/main/SelectorView.h"
#include "item_fusion/FusionMenu.h"
#include "item_fusion/extend/FusionExtendBaseSelect.h"
#include "item_fusion/grow/FusionGrowBaseSelect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::FeatureWindow;
using jqv::FusionGrowBaseSelect;

// The front HUD over the fusion fixture, with the feature windows of the start-up.
class HudFusionWindowsTest : public fusiontest::FusionFixture {
protected:
    // Adds the HUD files and layouts to m_extra before startFusion, so they are there when the
    // fixture starts. Both base select windows get the same layout text under their own paths.
    HudFusionWindowsTest()
    {
        hudfiles::addFrontHud(m_extra);
        m_extra.file(FusionGrowBaseSelect::kLayoutFile, growtest::baseSelectLayout());
        m_extra.file(jqv::FusionExtendBaseSelect::kLayoutFile, growtest::baseSelectLayout());
        startFusion();
    }

    // Ends the windows before the HUD that opened them, and leaves no HUD instance behind for the
    // next test.
    ~HudFusionWindowsTest() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::DefaultFrontHUD::terminate();
    }

    // The raw pointer lets tests change the flags, while m_ownPort below owns the object. The
    // declaration order must stay, since m_ownPort is initialised from m_pOwn.
    FakeOwnCharacter* m_pOwn = new FakeOwnCharacter();
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownPort{std::unique_ptr<jqv::OwnCharacterPort>(m_pOwn)};
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_windows{std::make_unique<jqv::HudFusionWindows>()};
};

// Runs the button three times on one HUD: with the flag, without it, and again while the base
// select is open.
TEST_F(HudFusionWindowsTest, TheFusionButtonOpensTheGrowBaseSelectWithoutTheFusionMenusFlag)
{
    jqv::DefaultFrontHUD* pHud = jqv::DefaultFrontHUD::getInstance();
    ASSERT_NE(pHud, nullptr);
    m_pRoot->addChildComponent(pHud);
    settle();
    // Read after the HUD has been added and settled, and kept as a copy to compare with the
    // window's rectangle later.
    const engine::Rect target = pHud->getTargetRect();

    m_pOwn->flags = {30};
    jqv::menu::main::selectorEvent(jqv::menu::main::kSelectorEvent_Fusion).dispatch(nullptr);
    settle(3);
    EXPECT_FALSE(stacked<FusionGrowBaseSelect>()) << "the flag asks for the fusion menu";

    EXPECT_TRUE(stacked<jqv::FusionMenu>());

    // The flag is looked at on each press, so clearing it changes the next one without a new HUD.
    m_pOwn->flags.clear();
    jqv::menu::main::selectorEvent(jqv::menu::main::kSelectorEvent_Fusion).dispatch(nullptr);
    // The fusion menu, a main menu page, pops down first.
    settle(20);
    EXPECT_FALSE(stacked<jqv::FusionMenu>());
    const std::shared_ptr<FusionGrowBaseSelect> pWindow = stacked<FusionGrowBaseSelect>();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getLayoutRect(), target);
    jqv::FeatureWindowsPort& windows = *m_windows;
    EXPECT_TRUE(windows.isStacked(FeatureWindow::FusionGrowBaseSelect));
    // A second tap finds it stacked and makes no other.
    jqv::menu::main::selectorEvent(jqv::menu::main::kSelectorEvent_Fusion).dispatch(nullptr);
    settle(3);
    // Comparing the pointers shows that it is the very same window, which a plain check for a
    // stacked one would not.
    EXPECT_EQ(stacked<FusionGrowBaseSelect>(), pWindow);

    ASSERT_TRUE(windows.closeWindow(FeatureWindow::FusionGrowBaseSelect));
    settle(3);
    EXPECT_FALSE(windows.isStacked(FeatureWindow::FusionGrowBaseSelect));
    EXPECT_FALSE(windows.isStacked(FeatureWindow::SelectEquipment)) << "the others keep their openers";
}

// Opens the menu by the button and closes it by the port, so both ways meet in the same window.
TEST_F(HudFusionWindowsTest, WithTheFlagTheFusionButtonOpensTheFusionMenu)
{
    jqv::DefaultFrontHUD* pHud = jqv::DefaultFrontHUD::getInstance();
    ASSERT_NE(pHud, nullptr);
    m_pRoot->addChildComponent(pHud);
    settle();
    m_pOwn->flags = {30};
    jqv::menu::main::selectorEvent(jqv::menu::main::kSelectorEvent_Fusion).dispatch(nullptr);
    settle(3);
    const std::shared_ptr<jqv::FusionMenu> pMenu = stacked<jqv::FusionMenu>();
    ASSERT_TRUE(pMenu);
    EXPECT_EQ(pMenu->getLayoutRect(), pHud->getTargetRect());
    jqv::FeatureWindowsPort& windows = *m_windows;
    EXPECT_TRUE(windows.isStacked(FeatureWindow::FusionMenu));
    ASSERT_TRUE(windows.closeWindow(FeatureWindow::FusionMenu));
    // The menu gets 20 frames to go away, where the base select above needs 3, because it pops
    // down first.
    harness().step(20);
    EXPECT_FALSE(windows.isStacked(FeatureWindow::FusionMenu));
}

// Continues from the open fusion menu: choosing extend must lead to the extend base select, in the
// same target rectangle as a window opened by the button.
TEST_F(HudFusionWindowsTest, TheFusionMenusExtendOpensTheExtendBaseSelectInTheTargetRectangle)
{
    jqv::DefaultFrontHUD* pHud = jqv::DefaultFrontHUD::getInstance();
    ASSERT_NE(pHud, nullptr);
    m_pRoot->addChildComponent(pHud);
    settle();
    m_pOwn->flags = {30};
    jqv::menu::main::selectorEvent(jqv::menu::main::kSelectorEvent_Fusion).dispatch(nullptr);
    settle(3);
    const std::shared_ptr<jqv::FusionMenu> pMenu = stacked<jqv::FusionMenu>();
    ASSERT_TRUE(pMenu);
    // Emptied here so that the "not wired" check at the end covers just what the choice in the
    // menu logs, and not the opening of the menu.
    log().clear();
    pMenu->open(jqv::FusionMenu::kFusionTypeExtend);
    settle(20);
    const auto pWindow = stacked<jqv::FusionExtendBaseSelect>();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getLayoutRect(), pHud->getTargetRect());
    EXPECT_FALSE(log().contains("not wired"));
}

} // namespace
