/*
 * Drives the sound player debug screen against patched sound files and checks the result in the
 * audio engine's recorded state. The fixture sets up storage, patch and sound manager before it
 * creates the scene, which lists the files as buttons in one scroll area for music and one for
 * effects. Tests tap buttons by raising their touch event, then look at what the engine plays,
 * which entry blinks and what remains after stopping or leaving.
 */
#include "../resource/ResourceManagerFixture.h"

#include "base/utility/MultiID.h"
#include "debug_scene/DebugScene_SoundPlayer.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "system/sound/SoundManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::audio::AudioEngine;
using jqv::DebugScene_SoundPlayer;
using jqv::SoundManager;
using resourcetest::StorageContents;

class DebugScene_SoundPlayerTest : public resourcetest::ResourceManagerFixture {
protected:
    DebugScene_SoundPlayerTest()
    {
        // This file is packaged but not patched, and the list test expects it to be absent. The
        // patched files are given out of order, so a sorted list cannot come from the order of
        // installation.
        startWith(StorageContents().file("sound/bgm/009_000_00001.ogg", "packaged"));
        installPatch(StorageContents()
                         .file("sound/bgm/001_002_00004.ogg", "music")
                         .file("sound/bgm/001_002_00003.ogg", "music")
                         .file("sound/bgm/001_001_00007.ogg", "music")
                         .file("sound/se/002_000_00002.wav", "effect")
                         .file("sound/se/002_000_00001.wav", "effect"));
        SoundManager::setMasterMusicVolume(1.0f);
        SoundManager::initialize();
        m_pScene = DebugScene_SoundPlayer::create();
        m_harness.director().getRunningScene()->addChild(m_pScene.get());
        // Drops the engine calls made during setup, so that tests see only their own.
        audio().clearCalls();
    }

    // The scene leaves first, because leaving stops sounds and the sound manager must still be
    // running then.
    ~DebugScene_SoundPlayerTest() override
    {
        m_pScene->removeFromParent();
        SoundManager::terminate();
    }

    // The audio engine is given the file where the patch storage keeps it.
    std::string patched(const std::string& path) const { return m_files.path() + "/cache/patch/" + path; }

    static AudioEngine& audio() { return *AudioEngine::getInstance(); }

    // Raises the event on the button directly, so no touch position or visibility is involved.
    // Tests switch the mode themselves before they tap an effect.
    static void tap(jqv::gui::Button* pButton)
    {
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    static std::vector<std::string> labelsOf(const std::vector<jqv::gui::Button*>& entries)
    {
        std::vector<std::string> labels;
        labels.reserve(entries.size());
        for (const jqv::gui::Button* pEntry : entries) {
            labels.push_back(pEntry->getNormalLabel()->getText());
        }
        return labels;
    }

    bool isBlinking(const jqv::gui::Button* pEntry) const
    {
        return pEntry->getActionByTag(DebugScene_SoundPlayer::kBlinkActionTag) != nullptr;
    }

    // Looks at the calls recorded since clearCalls was last used, so clear first when the moment
    // of a call matters.
    bool called(const std::string& operation) const
    {
        for (const auto& call : audio().calls()) {
            if (call.operation == operation) {
                return true;
            }
        }
        return false;
    }

    engine::RefPtr<DebugScene_SoundPlayer> m_pScene;
};

TEST_F(DebugScene_SoundPlayerTest, ListsThePatchedMusicAndEffectsSortedWithoutExtensions)
{
    const std::vector<std::string> music{"001_001_00007", "001_002_00003", "001_002_00004"};
    const std::vector<std::string> effects{"002_000_00001", "002_000_00002"};

    EXPECT_EQ(m_pScene->getNames(DebugScene_SoundPlayer::kMode_Music), music);
    EXPECT_EQ(m_pScene->getNames(DebugScene_SoundPlayer::kMode_Effect), effects);
    EXPECT_EQ(labelsOf(m_pScene->getEntries(DebugScene_SoundPlayer::kMode_Music)), music);
    EXPECT_EQ(labelsOf(m_pScene->getEntries(DebugScene_SoundPlayer::kMode_Effect)), effects);
    const jqv::gui::ScrollArea* pArea = m_pScene->getScrollArea(DebugScene_SoundPlayer::kMode_Music);
    const jqv::gui::Button* pEntry = m_pScene->getEntries(DebugScene_SoundPlayer::kMode_Music).front();
    EXPECT_EQ(pEntry->getContentSize().width, pArea->getContentSize().width);
    EXPECT_EQ(pEntry->getContentSize().height, DebugScene_SoundPlayer::kEntryHeight);
    EXPECT_EQ(m_pScene->getModeButton()->getLocalZOrder(), DebugScene_SoundPlayer::kControlZOrder);
    EXPECT_EQ(m_pScene->getAllStopButton()->getLocalZOrder(), DebugScene_SoundPlayer::kControlZOrder);
}

TEST_F(DebugScene_SoundPlayerTest, TheModeButtonTogglesTheListsAndItsLabel)
{
    struct Expected {
        int mode;
        const char* label;
    };
    // Each pass checks the state and then taps, so the first checks the screen as created and the
    // third the way back from effects to music.
    for (const Expected& expected : {Expected{0, "BGM"}, Expected{1, "SE"}, Expected{0, "BGM"}}) {
        EXPECT_EQ(m_pScene->getMode(), expected.mode);
        EXPECT_EQ(m_pScene->getModeButton()->getNormalLabel()->getText(), expected.label);
        EXPECT_EQ(m_pScene->getScrollArea(DebugScene_SoundPlayer::kMode_Music)->isVisible(),
                  expected.mode == 0);
        EXPECT_EQ(m_pScene->getScrollArea(DebugScene_SoundPlayer::kMode_Effect)->isVisible(),
                  expected.mode == 1);
        tap(m_pScene->getModeButton());
    }
}

TEST_F(DebugScene_SoundPlayerTest, ATapPlaysTheMusicLoopedAndMovesTheBlinking)
{
    const auto& entries = m_pScene->getEntries(DebugScene_SoundPlayer::kMode_Music);
    tap(entries[0]);
    EXPECT_EQ(audio().music().path, patched("sound/bgm/001_001_00007.ogg"));
    EXPECT_TRUE(audio().music().loop);
    EXPECT_TRUE(audio().music().playing);
    EXPECT_TRUE(isBlinking(entries[0]));
    // Thirty frames give the blink time to lower the opacity, so the later check for 255 means
    // something.
    m_harness.step(30);
    EXPECT_LT(entries[0]->getOpacity(), 255);

    tap(entries[2]);

    // The file name gives the id: 001_002_00004 is MultiID(1, 2, 4).
    EXPECT_EQ(SoundManager::getCurrentPlayingBGM(), jqv::MultiID(1, 2, 4));
    EXPECT_EQ(m_pScene->getSelected(DebugScene_SoundPlayer::kMode_Music), entries[2]);
    EXPECT_FALSE(isBlinking(entries[0]));
    // Ending the blink must also restore full opacity, or the entry would stay at the dimmed value
    // it had when the action stopped.
    EXPECT_EQ(entries[0]->getOpacity(), 255);
    EXPECT_TRUE(isBlinking(entries[2]));
}

TEST_F(DebugScene_SoundPlayerTest, ATapInTheEffectListPlaysTheEffect)
{
    tap(m_pScene->getModeButton());
    const auto& entries = m_pScene->getEntries(DebugScene_SoundPlayer::kMode_Effect);
    tap(entries[1]);
    // The effect is looked up after a frame has run, whereas the music test reads the engine
    // straight after the tap.
    m_harness.step();

    ASSERT_EQ(audio().effects().size(), 1u);
    EXPECT_EQ(audio().effects().begin()->second.path, patched("sound/se/002_000_00002.wav"));
    EXPECT_TRUE(isBlinking(entries[1]));
    // Each list keeps its own selection, so playing an effect leaves the music list with none.
    EXPECT_EQ(m_pScene->getSelected(DebugScene_SoundPlayer::kMode_Music), nullptr);
}

TEST_F(DebugScene_SoundPlayerTest, AllStopStopsTheMusicAndLeavingStopsEverything)
{
    tap(m_pScene->getEntries(DebugScene_SoundPlayer::kMode_Music)[1]);
    tap(m_pScene->getAllStopButton());
    EXPECT_FALSE(SoundManager::isPlayingMusic());
    // After the stop the current music is the default id, not the last one played.
    EXPECT_EQ(SoundManager::getCurrentPlayingBGM(), jqv::MultiID());

    // The music was stopped above and is started again, so that music and an effect are both
    // playing when the scene leaves.
    tap(m_pScene->getEntries(DebugScene_SoundPlayer::kMode_Music)[1]);
    tap(m_pScene->getModeButton());
    tap(m_pScene->getEntries(DebugScene_SoundPlayer::kMode_Effect)[0]);
    m_harness.step();
    ASSERT_EQ(audio().effects().size(), 1u);
    // Without this an earlier pauseMusic, such as one from the stop button, could satisfy the
    // check below.
    audio().clearCalls();

    m_pScene->removeFromParent();

    EXPECT_FALSE(SoundManager::isPlayingMusic());
    EXPECT_TRUE(called("pauseMusic"));
    EXPECT_TRUE(called("stopAllEffects"));
    EXPECT_TRUE(audio().effects().empty());
}

} // namespace
