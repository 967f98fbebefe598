/*
 * Opens the character status window from the front HUD with another player's record and closes it
 * again with its own button. The request goes from the HUD through the installed feature-windows
 * port to the window manager, which shows the window under a component that SetUp links for
 * rendering. Opening and closing both take effect over later frames, so the test steps the harness
 * before looking at the stack. TearDown ends the windows before it removes what they are drawn on.
 */
#include "../../../community/character/detail/DetailFixture.h"
#include "../../../hud/FrontHudFiles.h"

#include "base/object/CCCapsule.h"
#include "community/character/detail/CharacterStatusWindow.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "startup/adapters/hud/HudCommunityWindows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using jqv::CharacterStatusWindow;
using jqv::FeatureWindow;
namespace layouts = communitytest::layouts;

// The character detail's fixture layouts with the status window's and the front HUD's, the community
// openers behind the HUD's feature windows.
class HudCharacterStatusWindowTest : public chardetailtest::DetailFixture {
protected:
    void SetUp() override
    {
        // The status window's layout and the HUD's files are added before startDetail, so they are
        // there when the fixture starts. The layout is the bare set of named nodes; the test later
        // finds button_close by its name.
        m_layouts[CharacterStatusWindow::kLayoutPath] =
            layouts::script(layouts::root({layouts::group("content_frame"), layouts::group("root_node"),
                                           layouts::button("button_close"), layouts::group("page_layout")},
                                          720, 1280));
        hudfiles::addFrontHud(package());
        startDetail();
        m_pWindows = jqv::cc_make_shared(jqv::gui::Component::create());
        m_pWindows->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
        m_pWindows->setContentSize(engine::Size(720.0F, 1280.0F));
        scene().addChild(m_pWindows.get(), 3);
        // The window manager draws into this component from here on. It has the same 720 by 1280
        // size as the layout's root, so the window fills it.
        jqv::gui::WindowManager::linkToRender(m_pWindows);
    }

    void TearDown() override
    {
        // Windows are ended while their render component is still linked; unlinking and removing
        // it come afterwards.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        jqv::DefaultFrontHUD::terminate();
        m_pWindows->removeFromParent();
    }

    std::shared_ptr<jqv::gui::Component> m_pWindows;
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_features{std::make_unique<jqv::HudCommunityWindows>()};
};

TEST_F(HudCharacterStatusWindowTest, TheFrontHUDOpensTheStatusWindowWithThePopupsRecordAndItsButtonClosesIt)
{
    jqv::DefaultFrontHUD* pHud = jqv::DefaultFrontHUD::getInstance();
    ASSERT_NE(pHud, nullptr);
    jqv::FeatureWindowsPort& windows = *m_features;
    jqv::CommunityCharInfo record;
    record.m_bodyInfo.m_cuid = chardetailtest::kOtherCUID;
    record.m_bodyInfo.m_name = "Other";
    // The record travels inside a capsule as a general object. The port accepts this one and
    // refuses the capsule of an int, so it checks the type inside and not just that an object was
    // given.
    auto* pRecord = jqv::CCCapsule<jqv::CommunityCharInfo>::create(record);
    EXPECT_TRUE(windows.isOpenArgument(FeatureWindow::CharacterStatusWindow, pRecord));
    EXPECT_FALSE(
        windows.isOpenArgument(FeatureWindow::CharacterStatusWindow, jqv::CCCapsule<int>::create(1)));

    pHud->openCharacterStatus(pRecord);
    harness().step(2);
    const std::shared_ptr<CharacterStatusWindow> pWindow =
        jqv::gui::WindowManager::searchWindow<CharacterStatusWindow>();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(windows.isStacked(FeatureWindow::CharacterStatusWindow));
    EXPECT_EQ(pWindow->getCharInfo().m_bodyInfo.m_name, "Other");
    EXPECT_FALSE(log().contains("FeatureWindowsPort::createWindow not wired"));

    pWindow->getRoot()
        ->findChildComponentByName("button_close")
        ->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // The button's handler only begins the closing, so a few frames pass before the window has
    // left the stack.
    harness().step(3);
    EXPECT_FALSE(windows.isStacked(FeatureWindow::CharacterStatusWindow));
}

} // namespace
