#include "../gui/TouchProbe.h"
#include "StartupFixture.h"

#include "gui/GUIType.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "startup/AppDelegate.h"
#include "startup/GameInformation.h"
#include "system/scene/Scene.h"
#include "system/scene/SceneManager.h"

#include "engine/loop/Director.h"

#include <gtest/gtest.h>

namespace {

using jqv::GameInformation;
using jqv::gui::Window;
using jqv::gui::WindowManager;

class PlainScene : public jqv::Scene {
public:
    static PlainScene* create()
    {
        auto* scene = new PlainScene();
        return engine::finishCreate(scene, scene->init());
    }

    void onInitializeEnd(const std::shared_ptr<jqv::Scene>&) override { activate(); }
    bool onKeypadClicked(jqv::KeypadEventDispatcher::EventInfo*) override
    {
        ++m_keys;
        return true;
    }

    int m_keys = 0;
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
        GameInformation::setHostSelectorCreator(
            [this] { return static_cast<jqv::Scene*>(m_pFirstScene = PlainScene::create()); });
        m_application.launch();
        m_startup.harness().step(3);
    }
    ~GuiSceneHooksTest() override { GameInformation::setHostSelectorCreator(nullptr); }

    std::shared_ptr<Window> openWindow()
    {
        std::shared_ptr<Window> opened;
        WindowManager::createWindow<Window>(
            [&opened](const std::shared_ptr<Window>& window) { opened = window; });
        m_startup.harness().step();
        return opened;
    }

    StartupFixture m_startup;
    jqv::AppDelegate m_application;
    PlainScene* m_pFirstScene = nullptr;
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
    ASSERT_EQ(WindowManager::countDisplayWindows(), 1u);

    jqv::SceneManager::changeScene(PlainScene::create(), nullptr);
    m_startup.harness().step(3);

    EXPECT_TRUE(WindowManager::isEmpty());
}

TEST_F(GuiSceneHooksTest, TheWindowsTakeTouchesAgainAfterASceneChange)
{
    const auto pTouches = std::make_shared<std::vector<std::string>>();
    WindowManager::createWindow<TappableWindow>({}, pTouches);
    jqv::SceneManager::changeScene(PlainScene::create(), nullptr);
    m_startup.harness().step(3);
    ASSERT_TRUE(WindowManager::isEmpty());

    WindowManager::createWindow<TappableWindow>({}, pTouches);
    m_startup.harness().step();
    m_startup.harness().tap(engine::Vec2(50, 50));

    EXPECT_EQ(*pTouches, (std::vector<std::string>{"button began", "button ended"}));
}

TEST_F(GuiSceneHooksTest, TheTopWindowTakesTheBackKeyBeforeTheScene)
{
    const std::shared_ptr<Window> window = openWindow();

    ASSERT_NE(window, nullptr);

    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    m_startup.harness().step();
    EXPECT_TRUE(WindowManager::isEmpty());
    EXPECT_EQ(m_pFirstScene->m_keys, 0);

    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    EXPECT_EQ(m_pFirstScene->m_keys, 1);
}

} // namespace
