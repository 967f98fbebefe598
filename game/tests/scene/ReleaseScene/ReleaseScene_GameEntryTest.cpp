// The game-entry and field scenes' own answers, apart from a whole warp.
#include "../../field/FieldFixture.h"

#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "network/port/GameSessionPort.h"
#include "scene/ReleaseScene/ReleaseScene_GameEntry.h"
#include "scene/ReleaseScene/ReleaseScene_GameField.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/layer/DeactivateInputLayer.h"
#include "system/layer/LoadingLayer.h"
#include "system/scene/SceneManager.h"
#include "system/warp/WarpDestinationData.h"

#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

namespace {

using jqv::ReleaseScene_GameEntry;
using jqv::ReleaseScene_GameField;
using jqv::SceneManager;

// Counts how often the game is begun and reports it as started from the first time on. The count
// lives outside because the port takes over this object, while the test still has to read the
// number.
class CountingSession : public jqv::GameSessionPort {
public:
    explicit CountingSession(int& begun) : m_begun(begun) {}
    bool isStartedGame() const override { return m_begun > 0; }
    void beginGame() override { ++m_begun; }

private:
    int& m_begun;
};

class GameScenesTest : public fieldtest::FieldFixture {
protected:
    // The scene manager works in the harness's scene, so the harness is started with its storage
    // first.
    GameScenesTest()
    {
        startWith(resourcetest::StorageContents());
        jqv::KeypadEventDispatcher::initialize();
        SceneManager::initialize(&m_harness.scene());
    }

    // The scene manager goes first, while the input dispatcher still exists. The session port is a
    // member and outlives this body, so it is still in place while the scenes end.
    ~GameScenesTest() override
    {
        SceneManager::terminate();
        jqv::loading::LoadingLayer::terminate();
        jqv::DeactivateInputLayer::terminate();
        jqv::KeypadEventDispatcher::terminate();
    }

    // Must stand before m_session: the session keeps a reference to it, and members are built in
    // order and destroyed in reverse.
    int m_begun = 0;
    testkit::ScopedPort<jqv::GameSessionPort> m_session{std::make_unique<CountingSession>(m_begun)};
};

TEST_F(GameScenesTest, AGameEntryOfTypeNoneBeginsTheGameAndNeverChangesTheSceneByItself)
{
    SceneManager::changeScene(ReleaseScene_GameEntry::create(ReleaseScene_GameEntry::kSceneType_None),
                              nullptr);
    // A scene change is not finished when changeScene returns, so the harness steps until there is
    // a current scene, at most 600 times.
    ASSERT_TRUE(m_harness.runUntil([] { return SceneManager::getCurrentScene() != nullptr; }, 600));
    auto* pEntry = dynamic_cast<ReleaseScene_GameEntry*>(SceneManager::getCurrentScene().get());
    ASSERT_NE(pEntry, nullptr);
    EXPECT_TRUE(pEntry->isActive());
    // Exactly one, so entering the scene begins the game and does not repeat it while the scene
    // runs.
    EXPECT_EQ(m_begun, 1);
    EXPECT_FALSE(pEntry->onWarpEnded(jqv::warp::WarpDestinationData()));
    // Gives the scene time to act after the end of the warp. It must still be the current one
    // after 120 steps, having only reached its done state.
    m_harness.step(120);
    EXPECT_EQ(SceneManager::getCurrentScene().get(), pEntry);
    EXPECT_EQ(pEntry->getProgress(), ReleaseScene_GameEntry::kProgress_Done);
}

TEST_F(GameScenesTest, TheBackKeyWhileTheFieldIsNotReadyIsSwallowed)
{
    engine::RefPtr<ReleaseScene_GameField> pField(ReleaseScene_GameField::create());
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    jqv::KeypadEventDispatcher::EventInfo menu{jqv::KeypadEventDispatcher::kKeyMenu};
    // True means that the key was used up. Only the back key is held back in this state; another
    // key, or a null event, is answered with false.
    EXPECT_TRUE(pField->onKeypadClicked(&back));
    EXPECT_FALSE(pField->onKeypadClicked(&menu));
    EXPECT_FALSE(pField->onKeypadClicked(nullptr));
}

TEST_F(GameScenesTest, TheFirstFieldViewScaleFollowsTheWindowWidth)
{
    EXPECT_FLOAT_EQ(ReleaseScene_GameField::viewScale(), 1.25f);
}

// The scene counts open event windows and hides the map while the count is above zero. Windows are
// recognised by their attribute, and a creation counts only once it has succeeded.
TEST_F(GameScenesTest, OnlyTheLastEventWindowToCloseShowsTheMapAgain)
{
    engine::RefPtr<ReleaseScene_GameField> pField(ReleaseScene_GameField::create());
    m_harness.scene().addChild(pField.get());
    ASSERT_NE(field().mapLayer(), nullptr);
    engine::RefPtr<jqv::gui::Window> pFirst(jqv::gui::Window::create());
    engine::RefPtr<jqv::gui::Window> pSecond(jqv::gui::Window::create());
    engine::RefPtr<jqv::gui::Window> pPlain(jqv::gui::Window::create());
    pFirst->setAttributes(ReleaseScene_GameField::kEventWindowAttribute);
    pSecond->setAttributes(ReleaseScene_GameField::kEventWindowAttribute);
    pPlain->setAttributes(0);
    constexpr int kDone = jqv::gui::WindowManager::Succeeded;

    // Without the event attribute the window leaves both the count and the map alone.
    pField->callbackEventWindowCreate(pPlain.get(), kDone);
    EXPECT_TRUE(field().mapLayer()->isVisible());
    // A creation still waiting must not count. The same window is reported again below as done, so
    // counting both would give three instead of two.
    pField->callbackEventWindowCreate(pFirst.get(), jqv::gui::WindowManager::Waiting);
    EXPECT_TRUE(field().mapLayer()->isVisible());
    pField->callbackEventWindowCreate(pFirst.get(), kDone);
    pField->callbackEventWindowCreate(pSecond.get(), kDone);
    EXPECT_FALSE(field().mapLayer()->isVisible());
    EXPECT_EQ(pField->getEventWindowCount(), 2u);
    // The count goes from 2 to 1, so the map stays hidden; the next close takes it to 0 and shows
    // it again.
    pField->callbackEventWindowClose(pFirst.get(), kDone);
    EXPECT_FALSE(field().mapLayer()->isVisible());
    pField->callbackEventWindowClose(pSecond.get(), kDone);
    EXPECT_TRUE(field().mapLayer()->isVisible());
    pField->removeFromParent();
}

} // namespace
