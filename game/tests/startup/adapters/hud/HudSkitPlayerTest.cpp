// The HUD's event scene playing a skit script from the resources with the story's skit player, as
// the start-up installs it behind the story port.
#include "startup/adapters/hud/HudSkitPlayer.h"

#include "../../../hud/HudResourceFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "hud/effect/EventScene.h"
#include "hud/port/StoryPort.h"
#include "skit/SkitCommandConverter.h"
#include "skit/SkitEventPlayer.h"
#include "startup/adapters/hud/HudSkitStory.h"
#include "system/sound/SoundManager.h"

#include "engine/lua/LuaEngine.h"
#include "engine/testing/PictureFiles.h"

#include "game/testing/skit/SkitPlayerLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::EventScene;
using jqv::HUDLayoutManager;

// A plain white, opaque 16 x 16 picture: 16 * 16 * 4 = 1024 bytes, all 255.
std::string png()
{
    const std::vector<std::uint8_t> pixels(16 * 16 * 4, 255);
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(16, 16, pixels);
    return std::string(bytes.begin(), bytes.end());
}

class HudSkitPlayerTest : public HudResourceFixture {
protected:
    // The script has one wait of its own and a PAUSE, which the package's Lua function turns into
    // a second wait of 200. The Lua engine is recreated and the GUI bindings are opened in it
    // before the player's layout, given as Lua text, is loaded.
    HudSkitPlayerTest()
    {
        startWith(resourcetest::StorageContents()
                      .file("skitevent/abc/abc_r.txt", "abc\nWAIT_TIME\t300\nPAUSE\t\n")
                      .file(jqv::SkitCommandConverter::kScriptFile,
                            "function PAUSE() return 'WAIT_TIME\\t200\\n' end")
                      .file("skitevent/image/plate.png", png()));
        jqv::SoundManager::initialize();
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::SkitCommandConverter::setScript(nullptr);
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(jqv::SkitEventPlayer::kLayoutFile,
                                                                     skittest::kSkitPlayerLayout);
        m_pScene = EventScene::create();
        addLayerWindow(HUDLayoutManager::kLayerType_SkitEvent)->addChildComponent(m_pScene.get());
    }

    // The scene is released first, while the window factory, Lua and the sound manager it may
    // still need are running.
    ~HudSkitPlayerTest() override
    {
        m_pScene = nullptr;
        jqv::gui::WindowFactory::terminate();
        jqv::SkitCommandConverter::setScript(nullptr);
        engine::lua::LuaEngine::destroyInstance();
        jqv::SoundManager::terminate();
    }

    // As a member it is installed before the constructor body creates the scene.
    testkit::ScopedPort<jqv::StoryPort> m_story{std::make_unique<jqv::HudSkitStory>()};
    engine::RefPtr<EventScene> m_pScene;
};

TEST_F(HudSkitPlayerTest, TheEventScenePlaysTheSkitToItsEndAndRunsItsCallbackOnce)
{
    int ended = 0;
    EventScene::EventSceneInfo info;
    info.name = "abc";
    info.callback = [&ended] { ++ended; };
    m_pScene->loadSceneEvent(info);
    // Loading takes frames, so the player is not there right after the call.
    ASSERT_TRUE(settleUntil([this] { return m_pScene->getPlayer() != nullptr; }));
    // The cast shows that the scene got its player from the installed story port.
    auto* pStory = dynamic_cast<jqv::HudSkitPlayer*>(m_pScene->getPlayer());
    ASSERT_NE(nullptr, pStory);
    EXPECT_EQ(4U, pStory->getPlayer()->getActions().size())
        << "start, two waits (one from the package), finish";
    EXPECT_TRUE(pStory->isPlaying());
    harness().runFor(1.0);
    // The waits still hold the scene after a second; the end is then awaited, and half a second
    // more shows that the callback does not run again.
    EXPECT_EQ(0, ended);
    ASSERT_TRUE(settleUntil([&ended] { return ended == 1; }));
    harness().runFor(0.5);
    EXPECT_EQ(1, ended);
    // A finished scene lets go of its player.
    EXPECT_EQ(nullptr, m_pScene->getPlayer());
}

TEST_F(HudSkitPlayerTest, SkippingTheSceneSkipsThePlayerAndEndsOnce)
{
    int ended = 0;
    EventScene::EventSceneInfo info;
    info.name = "abc";
    info.callback = [&ended] { ++ended; };
    m_pScene->loadSceneEvent(info);
    ASSERT_TRUE(settleUntil([this] { return m_pScene->getPlayer() != nullptr; }));
    // Well inside the skit, which the test above still finds unfinished after a full second.
    harness().runFor(0.6);
    m_pScene->skipSceneEvent();
    // No frame runs between the skip and this check, so the callback is run within the skip call
    // itself.
    EXPECT_EQ(1, ended);
    // Long enough for a player left running to reach its own end, which must not call back a
    // second time.
    harness().runFor(2.0);
    EXPECT_EQ(1, ended);
}

} // namespace
