/*
 * Checks how the layout layers hold on to their HUD windows and when they let them go. One table
 * pairs each window user with its HUD layer type, and two of the tests walk it to give every layer
 * a window through render, call one function that acts on the whole set, and then look at each
 * layer's target. Clearing takes children away but leaves the targets in place, while terminating
 * drops the targets as well.
 */
#include "HudFixture.h"

#include "gui/Window.h"
#include "hud/LayoutLayer.h"
#include "hud/LayoutLayers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::HUDLayoutManager;
using jqv::LayoutLayers;
using User = jqv::SceneManagerHooks::HudWindowUser;

struct UserCase {
    User user;
    HUDLayoutManager::LayerType type;
    // True when clearGameComponents must leave the layer without children; only the UITutorial and
    // ContinousMilestone rows hold false.
    bool clearedWithTheGameComponents;
};

const std::vector<UserCase> kUsers{
    {User::LayoutLayerFrontEffect, HUDLayoutManager::kLayerType_FrontEffect, true},
    {User::LayoutLayerBackEffect, HUDLayoutManager::kLayerType_BackEffect, true},
    {User::LayoutLayerUITutorial, HUDLayoutManager::kLayerType_UITutorial, false},
    {User::LayoutLayerFrontHUD, HUDLayoutManager::kLayerType_FrontHUD, true},
    {User::LayoutLayerBackHUD, HUDLayoutManager::kLayerType_BackHUD, true},
    {User::LayoutLayerBG, HUDLayoutManager::kLayerType_BG, true},
    {User::LayoutLayerSideCover, HUDLayoutManager::kLayerType_SideCover, true},
    {User::LayoutLayerContinousMilestone, HUDLayoutManager::kLayerType_ContinousMilestone, false},
    {User::LayoutLayerSkitEvent, HUDLayoutManager::kLayerType_SkitEvent, true},
    {User::LayoutLayerDisplayEffect, HUDLayoutManager::kLayerType_DisplayEffect, true},
    {User::LayoutLayerGestureEvent, HUDLayoutManager::kLayerType_GestureEvent, true},
};

class LayoutLayersTest : public HudFixture {};

TEST_F(LayoutLayersTest, TheWindowStackAndTheNotifyPopUpsHaveNoLayoutLayer)
{
    EXPECT_EQ(LayoutLayers::forUser(User::WindowManager), nullptr);
    EXPECT_EQ(LayoutLayers::forUser(User::NotifyWindow), nullptr);
}

TEST_F(LayoutLayersTest, TheGameComponentsEndClearsEveryLayerButTheTutorialsAndTheMilestone)
{
    for (const UserCase& user : kUsers) {
        jqv::LayoutLayer* pLayer = LayoutLayers::forUser(user.user);
        ASSERT_NE(pLayer, nullptr);
        // The layer needs its target first, since the child added next has to end up in that
        // window for the check on getTarget below.
        pLayer->render(addLayerWindow(user.type));
        pLayer->addChildComponent(jqv::gui::Component::create());
    }

    LayoutLayers::clearGameComponents();

    for (const UserCase& user : kUsers) {
        const jqv::gui::Component* pTarget = LayoutLayers::forUser(user.user)->getTarget();
        // The target is still the window of the same layer type, so clearing takes away the
        // children and not the window.
        EXPECT_EQ(pTarget->getLocalZOrder(), user.type);
        EXPECT_EQ(pTarget->hasChildComponents(), !user.clearedWithTheGameComponents) << user.type;
    }
}

TEST_F(LayoutLayersTest, TerminatingLetsGoOfEveryTarget)
{
    for (const UserCase& user : kUsers) {
        LayoutLayers::forUser(user.user)->render(addLayerWindow(user.type));
    }

    LayoutLayers::terminate();

    for (const UserCase& user : kUsers) {
        EXPECT_EQ(LayoutLayers::forUser(user.user)->getTarget(), nullptr) << user.type;
    }
}

} // namespace
