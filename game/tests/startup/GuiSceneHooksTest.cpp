/*
 * Launches the application on a stepped test harness and checks how windows, the HUD, the notify
 * layers and the back key behave as scenes start, change and are torn down. The fixture installs a
 * creator for the first scene, launches, and steps three times before a test body runs. Tests then
 * request a window or a scene change, step the harness, and check the result. The state under test
 * sits behind static managers and ports, so the fixture's own members only keep the application
 * alive and give access to the first scene.
 */
#include "../gui/TouchProbe.h"
#include "StartupFixture.h"

#include "gui/Button.h"
#include "gui/GUIType.h"
#include "gui/HUDLayer.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayerBG.h"
#include "hud/LayoutLayerGestureEvent.h"
#include "hud/LayoutLayerSkitEvent.h"
#include "hud/NotifyPool.h"
#include "hud/NotifyWindow.h"
#include "network/LoginServices.h"
#include "network/port/HudPort.h"
#include "startup/AppDelegate.h"
#include "startup/GameInformation.h"
#include "system/scene/Scene.h"
#include "system/scene/SceneManager.h"

#include "engine/loop/Director.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using jqv::GameInformation;
using jqv::gui::Window;
using jqv::gui::WindowManager;

class HookedScene : public jqv::Scene {
public:
    static HookedScene* create()
    {
        auto* scene = new HookedScene();
        return engine::finishCreate(scene, scene->init());
    }

    // As the game's scenes with windows do: the scene switch has hidden the HUD.
    void onInitializeEnd(const std::shared_ptr<jqv::Scene>&) override
    {
        // The visibility must be read before the next line turns the HUD on, or the record would
        // be true whatever the scene switch had done.
        m_hudShownAtStart = jqv::HUDLayoutManager::getRoot()->isVisible();
        jqv::HUDLayoutManager::setVisible(true);
        activate();
    }
    bool onKeypadClicked(jqv::KeypadEventDispatcher::EventInfo*) override
    {
        ++m_keys;
        return true;
    }

    int m_keys = 0;
    // Starts as true so that a test expecting false also fails when onInitializeEnd never ran.
    bool m_hudShownAtStart = true;
};

// A window with a button in its lower-left corner.
class TappableWindow : public Window {
public:
    static TappableWindow* create(const TouchProbe::Log& pLog)
    {
        auto* pWindow = new TappableWindow();
        const bool initialised = pWindow->init();
        if (initialised) {
            TouchProbe* pButton = TouchProbe::create("button", pLog);
            // With the anchor at (0, 0), a size of 100 by 100 and no position set, the button
            // reaches from the corner to (100, 100), so a tap at (50, 50) lands inside it.
            pButton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            pButton->setContentSize(engine::Size(100.0f, 100.0f));
            pWindow->addChildComponent(pButton);
        }
        return engine::finishCreate(pWindow, initialised);
    }
};

class GuiSceneHooksTest : public ::testing::Test {
protected:
    GuiSceneHooksTest()
    {
        // Must be set before launch so that the first scene is a HookedScene. The creator also
        // keeps the raw pointer, through which a test reads that scene's key count.
        GameInformation::setHostSelectorCreator(
            [this] { return static_cast<jqv::Scene*>(m_pFirstScene = HookedScene::create()); });
        m_application.launch();
        m_startup.harness().step(3);
    }
    // The creator is held statically and captures this fixture, so leaving it set would let a
    // later launch write through a destroyed object.
    ~GuiSceneHooksTest() override { GameInformation::setHostSelectorCreator(nullptr); }

    std::shared_ptr<Window> openWindow()
    {
        std::shared_ptr<Window> opened;
        // The callback writes to a local by reference, so it has to run during the step below,
        // before this function returns. If it has not, the result is null, which is why the tests
        // that use the window assert it first.
        WindowManager::createWindow<Window>(
            [&opened](const std::shared_ptr<Window>& window) { opened = window; });
        m_startup.harness().step();
        return opened;
    }

    // Declared before the application, so it is constructed first and destroyed last, and the
    // harness outlives the application that runs on it.
    StartupFixture m_startup;
    jqv::AppDelegate m_application;
    // Not owned. The tests that change scene do not read it afterwards, since it still points to
    // the scene that was replaced.
    HookedScene* m_pFirstScene = nullptr;
};

TEST_F(GuiSceneHooksTest, TheWindowsGoIntoAFullSizeWindowAtTheirLayerOfTheHud)
{
    const std::shared_ptr<Window> window = openWindow();

    ASSERT_NE(window, nullptr);
    jqv::gui::Component* pWindowRoot = window->getParentComponent();
    ASSERT_NE(pWindowRoot, nullptr);
    EXPECT_EQ(pWindowRoot->getGUIType(), jqv::gui::kGUI_Window);
    EXPECT_EQ(pWindowRoot->getLocalZOrder(), 7);
    EXPECT_EQ(pWindowRoot->getAnchor().value(), 15);
    EXPECT_EQ(pWindowRoot->getBoundingBox(), engine::Rect(0, 0, 720, 1280));
    EXPECT_TRUE(pWindowRoot->isRunning());
}

TEST_F(GuiSceneHooksTest, ASceneChangeClosesEveryWindow)
{
    openWindow();
    // Without this check the final isEmpty could pass simply because no window had ever opened.
    ASSERT_EQ(WindowManager::countDisplayWindows(), 1u);

    jqv::SceneManager::changeScene(HookedScene::create(), nullptr);
    m_startup.harness().step(3);

    EXPECT_TRUE(WindowManager::isEmpty());
}

TEST_F(GuiSceneHooksTest, TheSceneSwitchHidesTheHudBeforeTheNextSceneStarts)
{
    ASSERT_TRUE(jqv::HUDLayoutManager::getRoot()->isVisible());
    HookedScene* pNext = HookedScene::create();
    jqv::SceneManager::changeScene(pNext, nullptr);
    m_startup.harness().step(3);

    // The recorded flag means something only once this scene has become the current one.
    ASSERT_EQ(jqv::SceneManager::getCurrentScene().get(), pNext);
    EXPECT_FALSE(pNext->m_hudShownAtStart);
    // Visible again because the new scene's own onInitializeEnd turned it back on.
    EXPECT_TRUE(jqv::HUDLayoutManager::getRoot()->isVisible());
}

TEST_F(GuiSceneHooksTest, TheWindowsTakeTouchesAgainAfterASceneChange)
{
    const auto pTouches = std::make_shared<std::vector<std::string>>();
    // No step separates this request from the scene change, so the window is still fresh when the
    // switch begins. Both windows write to the same log, but the only tap comes after the second
    // one is created.
    WindowManager::createWindow<TappableWindow>({}, pTouches);
    jqv::SceneManager::changeScene(HookedScene::create(), nullptr);
    m_startup.harness().step(3);
    ASSERT_TRUE(WindowManager::isEmpty());

    WindowManager::createWindow<TappableWindow>({}, pTouches);
    m_startup.harness().step();
    m_startup.harness().tap(engine::Vec2(50, 50));

    // One tap gives exactly one began and one ended. A button left over from the first window that
    // also took the tap would add entries and fail the comparison.
    EXPECT_EQ(*pTouches, (std::vector<std::string>{"button began", "button ended"}));
}

TEST_F(GuiSceneHooksTest, TheTopWindowTakesTheBackKeyBeforeTheScene)
{
    const std::shared_ptr<Window> window = openWindow();

    ASSERT_NE(window, nullptr);

    // The first key is used up by the window, so the scene's count stays at 0. The step lets the
    // closing finish before isEmpty is checked. With no window left, the second key reaches the
    // scene during the dispatch itself, so that count is checked without a step.
    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    m_startup.harness().step();
    EXPECT_TRUE(WindowManager::isEmpty());
    EXPECT_EQ(m_pFirstScene->m_keys, 0);

    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    EXPECT_EQ(m_pFirstScene->m_keys, 1);
}

TEST_F(GuiSceneHooksTest, TheHudRootHoldsAFullSizeWindowForEachLayerInItsPlace)
{
    jqv::gui::Component* pRoot = jqv::HUDLayoutManager::getRoot();
    ASSERT_NE(dynamic_cast<jqv::HUDLayer*>(pRoot), nullptr);
    std::vector<int> layers;
    for (const auto& pChild : *pRoot->getChildComponents()) {
        EXPECT_EQ(pChild->getGUIType(), jqv::gui::kGUI_Window);
        EXPECT_EQ(pChild->getAnchor().value(), 15);
        layers.push_back(pChild->getLocalZOrder());
    }
    // Sorted so that the order of the children does not matter. The comparison then demands
    // exactly one child for each order from 3 to 15, so a missing or doubled layer fails.
    std::sort(layers.begin(), layers.end());
    EXPECT_EQ(layers, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(jqv::LayoutLayerBG::getInstance().getTarget()->getLocalZOrder(), 6);
    EXPECT_EQ(jqv::LayoutLayerSkitEvent::getInstance().getTarget()->getLocalZOrder(), 13);
    EXPECT_EQ(jqv::LayoutLayerGestureEvent::getInstance().getTarget()->getLocalZOrder(), 3);
}

TEST_F(GuiSceneHooksTest, TheNotifyLayersSitInTheHudAndBesideIt)
{
    using jqv::NotifyWindow;
    ASSERT_TRUE(NotifyWindow::isLayerInitialized());
    jqv::gui::Component* pNormal = NotifyWindow::getAddTargetLayer(0);
    jqv::gui::Component* pSystem = NotifyWindow::getAddTargetLayer(1);

    // The normal layer is a grandchild of the HUD root: its parent is the child with order 15, the
    // highest in the HUD.
    EXPECT_EQ(pNormal->getParent()->getLocalZOrder(), 15);
    EXPECT_EQ(pNormal->getParent()->getParent(), jqv::HUDLayoutManager::getRoot());
    EXPECT_EQ(pNormal->getContentSize(), engine::Size(720, 1280));
    EXPECT_EQ(pSystem->getLocalZOrder(), 101);
    EXPECT_EQ(pSystem->getParent()->getParent()->getLocalZOrder(), 7);
}

TEST_F(GuiSceneHooksTest, TheManagersTearDownReleasesTheNotifyLayers)
{
    jqv::SceneManager::terminate();

    // The layers are initialised after launch, so false here is the effect of terminate.
    EXPECT_FALSE(jqv::NotifyWindow::isLayerInitialized());
}

TEST_F(GuiSceneHooksTest, ARefusedLoginPopUpIsLoggedAndReportedClosed)
{
    std::vector<int> closed;
    jqv::FeaturePorts::get<jqv::LoginServices>().popUpMessage(
        "No layout here", jqv::LoginServices::kOkButton, [&closed](int action) { closed.push_back(action); });

    // There is no step after the call, so the callback must already have run inside popUpMessage.
    // Comparing the whole list also fails if it ran twice.
    EXPECT_EQ(closed, (std::vector<int>{jqv::NotifyWindow::kButtonAction_Close}));
    EXPECT_TRUE(m_startup.contains("The login pop-up could not be shown: No layout here"));
}

TEST_F(GuiSceneHooksTest, InformationMessagesFromTheNetworkGoIntoTheNotifyQueue)
{
    jqv::FeaturePorts::get<jqv::HudPort>().addMessage("Maintenance at noon", 3);

    const auto& messages = jqv::NotifyPool::getInstance().getMessages();
    // Asserted rather than expected, because front() on an empty container is undefined.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front()->text, "Maintenance at noon");
    EXPECT_EQ(messages.front()->sound, jqv::MultiID("100_001_00002"));
}

TEST_F(GuiSceneHooksTest, AReloginEmptiesTheNormalPopUpLayer)
{
    jqv::gui::Component* pNormal = jqv::NotifyWindow::getAddTargetLayer(0);
    // The layer gets a child and has touch enabled first, so that both checks below have something
    // to see undone.
    pNormal->addChildComponent(jqv::gui::Component::create());
    pNormal->setTouchEnabled(true);

    GameInformation::getReLogin().terminate();

    EXPECT_FALSE(pNormal->hasChildComponents());
    EXPECT_FALSE(pNormal->isTouchEnabled());
}

} // namespace
