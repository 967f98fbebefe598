/*
 * Drives the application object through launch, background and foreground and checks what each
 * call leaves behind in the director, the scene manager, the settings file and the log. Each test
 * launches first, then steps the fixture's harness by hand, so frames pass only where the test
 * asks for them. The order of events is read from the positions of their log lines. The host
 * selector's creator is shared static state, which the tests replace and the fixture clears.
 */
#include "StartupFixture.h"

#include "base/schedule/Synchronizer.h"
#include "startup/AppDelegate.h"
#include "startup/GameInformation.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/scene/Scene.h"
#include "system/scene/SceneManager.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/files/FileUtils.h"
#include "engine/loop/Director.h"
#include "engine/lua/LuaEngine.h"
#include "engine/lua/ScriptEngineManager.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>

namespace {

using jqv::GameInformation;

// The first scene the entrance scenes would give; it takes the back key.
class FirstScene : public jqv::Scene {
public:
    static FirstScene* create()
    {
        auto* scene = new FirstScene();
        return engine::finishCreate(scene, scene->init());
    }

    // Activates at once, so the scene needs nothing further from the test to become ready.
    void onInitializeEnd(const std::shared_ptr<jqv::Scene>&) override { activate(); }
    // Counts each key it is offered but reports only the back key as handled.
    bool onKeypadClicked(jqv::KeypadEventDispatcher::EventInfo* info) override
    {
        ++m_keys;
        return info->key == jqv::KeypadEventDispatcher::kKeyBack;
    }

    int keys() const { return m_keys; }

private:
    int m_keys = 0;
};

class AppDelegateTest : public ::testing::Test {
protected:
    // The creator outlives the test that set it, and one of them captures a local variable by
    // reference, so it must be gone before the next launch.
    ~AppDelegateTest() override { GameInformation::setHostSelectorCreator(nullptr); }

    // Declared before the application, so the start-up environment is built first and is still
    // there while the application is destroyed.
    StartupFixture m_startup;
    jqv::AppDelegate m_application;
};

TEST_F(AppDelegateTest, TheLaunchRunsTheRootSceneAtSixtyFramesASecond)
{
    engine::Director& director = engine::Director::getInstance();
    // Turned on beforehand, so that the later check proves the launch turns it off.
    director.setDisplayStats(true);

    EXPECT_TRUE(m_application.launch());

    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_TRUE(director.isAnimating());
    ASSERT_NE(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getRunningScene()->getChildrenCount(), 1u);
    EXPECT_TRUE(jqv::SceneManager::isInitialized());
    EXPECT_EQ(engine::lua::ScriptEngineManager::getInstance().getScriptEngine(),
              engine::lua::LuaEngine::getInstance());
}

TEST_F(AppDelegateTest, TheLaunchQueuesTheHostSelectorAndHandsItTheKeys)
{
    FirstScene* first = nullptr;
    // The creator also stores its scene in the local variable, so a null pointer after the steps
    // means that it was not called or could not make the scene.
    GameInformation::setHostSelectorCreator(
        [&first] { return static_cast<jqv::Scene*>(first = FirstScene::create()); });
    m_application.launch();
    m_startup.harness().step(3);

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(jqv::SceneManager::getCurrentScene().get(), static_cast<jqv::Scene*>(first));
    // No scene was current before this one, hence "none" on the left side of the line.
    EXPECT_TRUE(m_startup.contains("CHANGE SCENE From:none -> To:" + first->getClassName()));
    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    EXPECT_EQ(first->keys(), 1);
}

TEST_F(AppDelegateTest, AHostSelectorThatCannotBeMadeIsReportedAsANullScene)
{
    GameInformation::setHostSelectorCreator([]() -> jqv::Scene* { return nullptr; });
    m_application.launch();
    m_startup.harness().step(3);

    // The null scene ends up as a critical log line; the run goes on and no scene becomes current.
    EXPECT_TRUE(m_startup.contains("[System][Critical] Assert failed: pNextScene is NULL !"));
    EXPECT_EQ(jqv::SceneManager::getCurrentScene(), nullptr);
}

TEST_F(AppDelegateTest, TheBackgroundStopsFramesAndSavesTheSettingsBeforeTheLogPauses)
{
    m_application.launch();
    // Gives the background call something to save; the file is looked for at the end of the test.
    jqv::LocalStorageUserAccessor::set(jqv::kCommonUserPolicyConsent, {"agreed"}, std::string("1"));
    const std::uint64_t framesBefore = engine::Director::getInstance().getTotalFrames();

    m_application.enterBackground();
    m_startup.harness().step(5);

    EXPECT_FALSE(engine::Director::getInstance().isAnimating());
    // Five harness steps add nothing to the count, so the director really stands still and does
    // not merely report that it does.
    EXPECT_EQ(engine::Director::getInstance().getTotalFrames(), framesBefore);
    const int paused = m_startup.lineOf("[Sound][Information] SoundManager : Pause all sounds manually.");
    const int background = m_startup.lineOf("[Application][Information] Application did enter background.");
    // A missing line has a negative position, which would satisfy the comparison below, so its
    // presence is asserted first.
    ASSERT_GE(paused, 0);
    EXPECT_GT(background, paused);
    struct stat status {};
    // stat() returns 0 only when the file can be found.
    EXPECT_EQ(
        ::stat(jqv::LocalStorageUserAccessor::createFilePath(jqv::kCommonUserPolicyConsent).c_str(), &status),
        0);
}

TEST_F(AppDelegateTest, TheForegroundResumesTheLogBeforeItsLineAndRunsFramesAgain)
{
    m_application.launch();
    m_application.enterBackground();
    m_application.enterForeground();
    // Read after the return to the foreground, so the two steps below must account for exactly two
    // frames.
    const std::uint64_t framesBefore = engine::Director::getInstance().getTotalFrames();
    m_startup.harness().step(2);

    EXPECT_TRUE(engine::Director::getInstance().isAnimating());
    EXPECT_EQ(engine::Director::getInstance().getTotalFrames(), framesBefore + 2);
    const int background = m_startup.lineOf("Application did enter background.");
    const int foreground = m_startup.lineOf("[Application][Information] Application will enter foreground.");
    const int resumed = m_startup.lineOf("[Sound][Information] SoundManager : Resume all sounds manually.");
    ASSERT_GE(background, 0);
    // The expected order is the background line, the foreground line, then the sounds; the
    // foreground line could not be found if the log were still paused when it was written.
    EXPECT_GT(foreground, background);
    EXPECT_GT(resumed, foreground);
}

TEST_F(AppDelegateTest, ATrimMemoryPostedFromAnotherThreadRunsInTheNextFrame)
{
    m_application.launch();
    std::thread javaSide([] { jqv::schedule::Synchronizer::call(&GameInformation::onTrimMemory); });
    // Once the thread has been joined the call has certainly been posted, so the missing line
    // shows that it waits for a frame and does not run on the posting thread.
    javaSide.join();
    EXPECT_FALSE(m_startup.contains("onTrimMemory."));

    m_startup.harness().step();
    EXPECT_TRUE(m_startup.contains("[Application][Information] onTrimMemory."));
}

} // namespace
