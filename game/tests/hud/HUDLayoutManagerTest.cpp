/*
 * Checks how the HUD root takes in, removes and fades the windows of its layers. A window's layer
 * type becomes its local z order, which is how these tests tell from the root's children what is
 * left. The manager is static and needs both initialisation and a linked render component, and the
 * last tests take away one or the other.
 */
#include "HudFixture.h"

#include "gui/Window.h"
#include "hud/HUDLayoutManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::HUDLayoutManager;
using jqv::gui::Component;

class HUDLayoutManagerTest : public HudFixture {
protected:
    std::vector<int> childLayers()
    {
        std::vector<int> layers;
        // Lists the z orders in child order, so chat, battle and notify windows read as 2, 1 and
        // 15.
        for (const auto& pChild : *root().getChildComponents()) {
            layers.push_back(pChild->getLocalZOrder());
        }
        return layers;
    }
};

TEST_F(HUDLayoutManagerTest, RemovingTheBattleLayerTakesEveryBattleViewAndNothingElse)
{
    addLayerWindow(HUDLayoutManager::kLayerType_Chat);
    for (int i = 0; i < 3; ++i) {
        addLayerWindow(HUDLayoutManager::kLayerType_Battle);
    }
    addLayerWindow(HUDLayoutManager::kLayerType_Notify);

    HUDLayoutManager::remove(HUDLayoutManager::kLayerType_Battle);

    EXPECT_EQ(childLayers(), (std::vector<int>{2, 15}));
}

TEST_F(HUDLayoutManagerTest, AChildWithAParentIsRefusedWithTheAssertionLine)
{
    const std::shared_ptr<Component> pWindow = addLayerWindow(HUDLayoutManager::kLayerType_Chat);
    // Clearing the log ensures that the line found below comes from the second add.
    log().clear();

    HUDLayoutManager::add(pWindow, HUDLayoutManager::kLayerType_Battle);

    // The window is still listed once and still at 2, so the refused call neither moved nor
    // duplicated it.
    EXPECT_EQ(childLayers(), (std::vector<int>{2}));
    EXPECT_TRUE(log().contains("Assert failed: child already added. It can't be added again"));
}

TEST_F(HUDLayoutManagerTest, RemovingOneChildLeavesTheOthers)
{
    const std::shared_ptr<Component> pChat = addLayerWindow(HUDLayoutManager::kLayerType_Chat);
    addLayerWindow(HUDLayoutManager::kLayerType_Battle);

    HUDLayoutManager::remove(pChat);

    EXPECT_EQ(childLayers(), (std::vector<int>{1}));
}

TEST_F(HUDLayoutManagerTest, FadingOutHidesOnlyTheLayersBelowTheType)
{
    std::vector<std::shared_ptr<Component>> windows;
    // One window for each type from 1 to 15, so the limit is tested on both sides and at the layer
    // itself.
    for (int type = 1; type <= 15; ++type) {
        windows.push_back(addLayerWindow(static_cast<HUDLayoutManager::LayerType>(type)));
    }

    HUDLayoutManager::setFadeToTargetLayerLess(false, HUDLayoutManager::kLayerType_SkitEvent);
    harness().runFor(0.2);

    for (const auto& pWindow : windows) {
        // The comparison is strict: the skit layer itself stays visible along with those above it.
        const bool below = pWindow->getLocalZOrder() < HUDLayoutManager::kLayerType_SkitEvent;
        EXPECT_EQ(pWindow->isVisible(), !below) << "layer " << pWindow->getLocalZOrder();
        EXPECT_EQ(pWindow->getOpacity(), below ? 0 : 255) << "layer " << pWindow->getLocalZOrder();
    }

    HUDLayoutManager::setFadeToTargetLayerLess(true, HUDLayoutManager::kLayerType_SkitEvent);
    harness().runFor(0.2);

    for (const auto& pWindow : windows) {
        EXPECT_TRUE(pWindow->isVisible());
        EXPECT_EQ(pWindow->getOpacity(), 255);
    }
}

TEST_F(HUDLayoutManagerTest, AShowDuringARunningHideEndsWithTheLayerShown)
{
    const std::shared_ptr<Component> pChat = addLayerWindow(HUDLayoutManager::kLayerType_Chat);

    HUDLayoutManager::setFadeToTargetLayerLess(false, HUDLayoutManager::kLayerType_SkitEvent);
    // After 0.05 seconds the hide is still under way. The 0.3 seconds after the show run past the
    // time the hide would have ended, so a leftover step that hides the window would be caught.
    harness().runFor(0.05);
    HUDLayoutManager::setFadeToTargetLayerLess(true, HUDLayoutManager::kLayerType_SkitEvent);
    harness().runFor(0.3);

    EXPECT_TRUE(pChat->isVisible());
    EXPECT_EQ(pChat->getOpacity(), 255);
}

TEST_F(HUDLayoutManagerTest, TheRenderSizeIsTheRootsSize)
{
    EXPECT_EQ(HUDLayoutManager::renderSize(), root().getContentSize());
    EXPECT_GT(HUDLayoutManager::renderSize().width, 0.0f);

    // Without a linked component there is no root to measure, and the size falls back to an empty
    // one.
    HUDLayoutManager::unlinkToRender();

    EXPECT_EQ(HUDLayoutManager::renderSize(), engine::Size());
}

TEST_F(HUDLayoutManagerTest, NothingIsAddedBeforeInitialisation)
{
    // The fixture has already set the manager up, so that is undone first. Linking a component
    // afterwards is not enough to give it a root, and the window must stay without a parent.
    HUDLayoutManager::terminate();
    HUDLayoutManager::linkToRender(jqv::cc_make_shared<Component>(Component::create()));
    auto pWindow = jqv::cc_make_shared<Component>(jqv::gui::Window::create());

    HUDLayoutManager::add(pWindow, HUDLayoutManager::kLayerType_Chat);

    EXPECT_EQ(HUDLayoutManager::getRoot(), nullptr);
    EXPECT_EQ(pWindow->getParent(), nullptr);
}

} // namespace
