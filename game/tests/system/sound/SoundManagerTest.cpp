/*
 * Checks SoundManager through what it asks of the audio engine, whose recorded calls and current
 * music are read back after each step. The fixture writes a small package, starts the
 * ResourceManager and then SoundManager, and steps a harness to drive the work done per frame.
 * Music starts at once, while fades move the volume a little each frame and effects wait in a
 * queue until the frame's end. SoundManager's state is static, so each test starts and ends it
 * anew.
 */
#include "../../resource/ResourceFixtures.h"
#include "../LogCapture.h"

#include "resource/ResourceManager.h"
#include "system/sound/SoundManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/testing/Harness.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::audio::AudioEngine;
using jqv::MultiID;
using jqv::SoundManager;

const MultiID kFieldTheme(1, 2, 3);
const MultiID kBattleTheme(1, 2, 4);
const MultiID kTownTheme(1, 2, 5);
// No file is written for this id, so each lookup of it must fail.
const MultiID kMissing(9, 9, 9);
const MultiID kClick(2, 0, 1);
const MultiID kCoin(2, 0, 2);

class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest() : m_log(allSeverities())
    {
        // The files hold plain words and not audio, which is enough because the tests look at
        // paths and calls, not at sound.
        resourcetest::StorageContents package;
        for (const MultiID& id : {kFieldTheme, kBattleTheme, kTownTheme}) {
            package.file(musicPath(id), "music");
        }
        for (const MultiID& id : {kClick, kCoin}) {
            package.file(effectPath(id), "effect");
        }
        package.writeTo(m_package, "", "");
        // The package has to be written and set as the root before the ResourceManager starts on
        // it, and SoundManager comes last.
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        // Some tests set the master volume to 0.5, 0.8 or 0, so each test sets out from a known 1.
        SoundManager::setMasterMusicVolume(1.0f);
        SoundManager::initialize();
        // Drops the lines logged during start-up, so a match in the log comes from the test
        // itself.
        m_log.clear();
    }

    ~SoundManagerTest() override
    {
        SoundManager::terminate();
        jqv::ResourceManager::terminate();
    }

    static jqv::log::LogOptions allSeverities()
    {
        // The tests look for Information lines as well as Error lines, so the capture must let
        // both through.
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        return options;
    }

    static AudioEngine& audio() { return *AudioEngine::getInstance(); }

    // Music is asked for as ".mp3" and stored as ".ogg".
    static std::string musicPath(const MultiID& id) { return "sound/bgm/" + id.toString() + ".ogg"; }
    static std::string effectPath(const MultiID& id) { return "sound/se/" + id.toString() + ".wav"; }

    static std::vector<std::string> callsOf(const std::string& operation)
    {
        std::vector<std::string> paths;
        for (const auto& call : audio().calls()) {
            if (call.operation == operation) {
                paths.push_back(call.path);
            }
        }
        return paths;
    }

    // Frames until the fade is over, at most `limit`.
    int stepUntilFadeEnds(int limit = 600)
    {
        // The cap turns a fade that does not end into a failed check and not an endless loop. The
        // default of 600 frames is ten seconds.
        int frames = 0;
        while (SoundManager::isFade() && frames < limit) {
            m_harness.step();
            ++frames;
        }
        return frames;
    }

    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"game-sound"};
    LogCapture m_log;
};

TEST_F(SoundManagerTest, PlaysTheMusicFileOfAnId)
{
    SoundManager::playMusic(kFieldTheme, true);

    EXPECT_EQ(audio().music().path, musicPath(kFieldTheme));
    // Pins the file name format: the three numbers are padded to 3, 3 and 5 digits.
    EXPECT_EQ(musicPath(kFieldTheme), "sound/bgm/001_002_00003.ogg");
    EXPECT_TRUE(audio().music().loop);
    EXPECT_TRUE(SoundManager::isPlayingMusic());
    EXPECT_EQ(SoundManager::getCurrentPlayingBGM(), kFieldTheme);
}

TEST_F(SoundManagerTest, AMissingFileIsLoggedAndNothingPlays)
{
    // A track is already playing, so the test can show that a failed request leaves it as the
    // current one. Clearing the calls then lets an empty list prove that none of the three
    // requests reached the audio engine.
    SoundManager::playMusic(kFieldTheme, false);
    audio().clearCalls();

    SoundManager::playMusic(kMissing, true);
    SoundManager::preloadMusic(kMissing);
    SoundManager::preloadSound(kMissing);

    // The message names the .mp3 that was asked for, not the .ogg the package would hold.
    EXPECT_TRUE(
        m_log.contains("[Sound][Error] SoundManager : not found resource [sound/bgm/009_009_00009.mp3]"));
    EXPECT_TRUE(
        m_log.contains("[Sound][Error] SoundManager : not found resource [sound/se/009_009_00009.wav]"));
    EXPECT_TRUE(audio().calls().empty());
    EXPECT_EQ(SoundManager::getCurrentPlayingBGM(), kFieldTheme);
}

TEST_F(SoundManagerTest, AFadeOutLowersTheVolumeEveryFrameByTheFrameShareOfTheDuration)
{
    SoundManager::playMusic(kFieldTheme, true);
    SoundManager::fadeoutMusic(1.0f);
    EXPECT_TRUE(SoundManager::isFade());

    // Each frame takes 1/60 off the volume, so frame 30 stands at 0.5. The loop stops at 59
    // because adding up 60 rounded steps may leave a tiny rest that needs one more frame, which
    // the call after it allows for.
    for (int frame = 1; frame <= 59; ++frame) {
        m_harness.step();
        ASSERT_NEAR(SoundManager::getMusicVolume(), 1.0f - frame / 60.0f, 1e-4f) << "frame " << frame;
        ASSERT_TRUE(SoundManager::isFade()) << "frame " << frame;
    }
    stepUntilFadeEnds(2);

    EXPECT_FALSE(SoundManager::isFade());
    // The end value is set exactly, with no rounding left over. The track stays loaded, so a later
    // fade in can bring it back.
    EXPECT_EQ(SoundManager::getMusicVolume(), 0.0f);
    EXPECT_EQ(audio().music().path, musicPath(kFieldTheme));
}

TEST_F(SoundManagerTest, AFadeInRisesToTheMasterVolume)
{
    SoundManager::setMasterMusicVolume(0.5f);
    SoundManager::playMusic(kFieldTheme, true);
    // This must follow playMusic(), which puts the volume back to the master volume.
    SoundManager::setMusicVolume(0.0f);
    SoundManager::fadeinMusic(0.5f);

    // The full rise of 0.5 takes 0.5 s, or 30 frames, so 15 frames give half of it: 0.25.
    m_harness.step(15);
    EXPECT_NEAR(SoundManager::getMusicVolume(), 0.25f, 1e-4f);
    const int rest = stepUntilFadeEnds();

    EXPECT_GE(rest, 15);
    EXPECT_LE(rest, 16);
    EXPECT_EQ(SoundManager::getMusicVolume(), 0.5f);
}

TEST_F(SoundManagerTest, AFadeInThatStartsAtTheMaximumEndsInItsFirstFrame)
{
    SoundManager::playMusic(kFieldTheme, true);
    // The volume is already at the master volume, so there is nothing to raise and the fade does
    // not wait out its 120 frames.
    SoundManager::fadeinMusic(2.0f);

    m_harness.step();

    EXPECT_FALSE(SoundManager::isFade());
    EXPECT_EQ(SoundManager::getMusicVolume(), 1.0f);
}

TEST_F(SoundManagerTest, ASecondFadeCallChangesTheRunningFade)
{
    SoundManager::playMusic(kFieldTheme, true);
    SoundManager::fadeoutMusic(1.0f);
    m_harness.step(30);
    // The new fade goes on from the volume reached: 0.5 after 30 frames, then 6 / 60 upwards makes
    // 0.6. It starts over from neither 0 nor 1.
    SoundManager::fadeinMusic(1.0f);

    m_harness.step(6);

    EXPECT_TRUE(SoundManager::isFade());
    EXPECT_NEAR(SoundManager::getMusicVolume(), 0.6f, 1e-4f);
}

TEST_F(SoundManagerTest, PlayMusicAfterFadeReportsTheNewIdAtOnceAndFadesTheNewTrackIn)
{
    SoundManager::playMusic(kFieldTheme, true);
    SoundManager::playMusicAfterFade(kBattleTheme, 0.5f, false);

    // The id changes at once while the old file is still fading out, so the reported id and the
    // audible track differ for up to half a second.
    EXPECT_EQ(SoundManager::getCurrentPlayingBGM(), kBattleTheme);
    m_harness.step(15);
    EXPECT_EQ(audio().music().path, musicPath(kFieldTheme));
    EXPECT_NEAR(SoundManager::getMusicVolume(), 0.5f, 1e-4f);

    // Rounding decides whether the change falls on frame 30 or 31, so the test waits for the new
    // path and then bounds the count: 15 frames have passed and at most 16 may remain.
    int fadeOutRest = 0;
    while (audio().music().path != musicPath(kBattleTheme) && fadeOutRest < 30) {
        m_harness.step();
        ++fadeOutRest;
    }
    EXPECT_FALSE(audio().music().loop);
    EXPECT_LE(fadeOutRest, 16);
    // The two halves count as one fade to the caller. A frame of the fade in adds 1/30, so the
    // volume is still close to 0 when the new track appears.
    EXPECT_TRUE(SoundManager::isFade());
    EXPECT_LT(SoundManager::getMusicVolume(), 0.1f);

    // The duration given applies to each half, not to both together: 0.5 s is another 30 frames,
    // with one either way.
    const int fadeInFrames = stepUntilFadeEnds();
    EXPECT_GE(fadeInFrames, 29);
    EXPECT_LE(fadeInFrames, 31);
    EXPECT_EQ(SoundManager::getMusicVolume(), 1.0f);
    EXPECT_EQ(SoundManager::getCurrentPlayingBGM(), kBattleTheme);
}

TEST_F(SoundManagerTest, AMissingNextTrackLeavesTheMusicSilentAndForgetsTheChange)
{
    SoundManager::playMusic(kFieldTheme, true);
    SoundManager::playMusicAfterFade(kMissing, 0.1f, true);
    stepUntilFadeEnds();

    EXPECT_TRUE(m_log.contains("not found resource [sound/bgm/009_009_00009.mp3]"));
    EXPECT_EQ(SoundManager::getMusicVolume(), 0.0f);
    EXPECT_FALSE(SoundManager::isFade());

    // The failed change must leave nothing pending. The next fade simply raises the old track,
    // which stayed loaded at volume 0.
    SoundManager::fadeinMusic(0.1f);
    stepUntilFadeEnds();
    EXPECT_EQ(audio().music().path, musicPath(kFieldTheme));
}

TEST_F(SoundManagerTest, PlayMusicDuringAFadeStopsItAndRestoresTheMasterVolume)
{
    SoundManager::setMasterMusicVolume(0.8f);
    SoundManager::playMusic(kFieldTheme, true);
    SoundManager::fadeoutMusic(1.0f);
    // By now the volume has dropped to about 0.8 * 40 / 60 = 0.53. Ten more frames after the new
    // playMusic() show that the old fade no longer pulls it down.
    m_harness.step(20);

    SoundManager::playMusic(kBattleTheme, true);
    m_harness.step(10);

    EXPECT_FALSE(SoundManager::isFade());
    EXPECT_FLOAT_EQ(SoundManager::getMusicVolume(), 0.8f);
    EXPECT_EQ(audio().music().path, musicPath(kBattleTheme));
}

TEST_F(SoundManagerTest, PlayMusicCancelsATrackPendingAfterAFade)
{
    SoundManager::playMusic(kFieldTheme, true);
    SoundManager::playMusicAfterFade(kBattleTheme, 0.5f, true);
    m_harness.step(5);

    SoundManager::playMusic(kTownTheme, true);
    // A pending track starts when a fade out reaches its end, so only another finished fade can
    // prove that the battle theme was forgotten.
    SoundManager::fadeoutMusic(0.1f);
    stepUntilFadeEnds();

    EXPECT_EQ(audio().music().path, musicPath(kTownTheme));
    EXPECT_EQ(SoundManager::getCurrentPlayingBGM(), kTownTheme);
    EXPECT_EQ(SoundManager::getMusicVolume(), 0.0f);
    EXPECT_FALSE(SoundManager::isFade());
}

TEST_F(SoundManagerTest, FadesEndWithAMasterVolumeOfZeroOrADurationOfZero)
{
    struct Case {
        const char* name;
        float master;
        float seconds;
    };
    // A zero duration or master volume could put a zero into the division behind the volume step.
    // A NaN compares false with everything, so such a fade would not reach its end; the cases
    // therefore check for NaN as well as for the final volume. A negative duration must act like
    // zero.
    for (const Case& c : {Case{"silent master", 0.0f, 1.0f}, Case{"zero duration", 1.0f, 0.0f},
                          Case{"negative duration", 1.0f, -1.0f}}) {
        SCOPED_TRACE(c.name);
        SoundManager::setMasterMusicVolume(c.master);
        SoundManager::playMusic(kFieldTheme, true);
        SoundManager::playMusicAfterFade(kBattleTheme, c.seconds, true);

        // One frame ends the fade out and changes the track, and the second ends the fade in.
        m_harness.step();
        EXPECT_EQ(audio().music().path, musicPath(kBattleTheme));
        m_harness.step();
        EXPECT_FALSE(SoundManager::isFade());
        EXPECT_FALSE(std::isnan(SoundManager::getMusicVolume()));
        EXPECT_EQ(SoundManager::getMusicVolume(), c.master);
    }
}

TEST_F(SoundManagerTest, StopMusicPausesTheTrackSoThatResumeContinuesIt)
{
    SoundManager::playMusic(kFieldTheme, true);

    SoundManager::stopMusic(true);
    EXPECT_FALSE(SoundManager::isPlayingMusic());
    // Stopping clears the current id and resuming does not bring it back, although the same file
    // plays again. A caller that needs the id has to keep it.
    EXPECT_FALSE(SoundManager::getCurrentPlayingBGM().isValid());

    SoundManager::resumeMusic();
    EXPECT_TRUE(SoundManager::isPlayingMusic());
    EXPECT_EQ(audio().music().path, musicPath(kFieldTheme));
    EXPECT_FALSE(SoundManager::getCurrentPlayingBGM().isValid());
}

TEST_F(SoundManagerTest, TheMusicVolumeIsScaledByTheMasterVolume)
{
    SoundManager::setMasterMusicVolume(0.5f);
    SoundManager::setMusicVolume(0.5f);

    // The getter returns the product 0.5 * 0.5, not the value set. Effects have their own volume,
    // which the master music volume leaves alone: 0.3 stays 0.3.
    EXPECT_FLOAT_EQ(SoundManager::getMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(SoundManager::getMasterMusicVolume(), 0.5f);

    SoundManager::setSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(SoundManager::getSoundVolume(), 0.3f);
}

TEST_F(SoundManagerTest, EffectsAskedForInAFramePlayOnceEachAtItsEnd)
{
    // Requests are only queued, so there is no playing effect to name yet and the result is 0. The
    // click is asked for twice but must play once.
    EXPECT_EQ(SoundManager::playSound(kClick, true), 0u);
    SoundManager::playSound(kClick);
    SoundManager::playSound(kCoin);
    EXPECT_TRUE(callsOf("playEffect").empty());

    m_harness.step();

    auto played = callsOf("playEffect");
    // The order in which queued effects play is not part of the contract, so the paths are sorted
    // before comparing.
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, (std::vector<std::string>{effectPath(kClick), effectPath(kCoin)}));
    for (const auto& effect : audio().effects()) {
        EXPECT_FALSE(effect.second.loop);
        EXPECT_EQ(effect.second.pitch, 1.0f);
        EXPECT_EQ(effect.second.pan, 0.0f);
        EXPECT_EQ(effect.second.gain, 1.0f);
    }

    // A second frame adds no calls, which shows that the queue is emptied once played.
    m_harness.step();
    EXPECT_EQ(callsOf("playEffect").size(), 2u);
}

TEST_F(SoundManagerTest, AnEffectAskedForByAnotherUpdateOfTheFramePlaysInThatFrame)
{
    int marker = 0;
    auto& scheduler = engine::Director::getInstance().getScheduler();
    // The request is made while the frame's updates are running, so the queue has to be played
    // after this update to be heard in the same frame.
    scheduler.scheduleUpdate(&marker, 1000, false, [](float) { SoundManager::playSound(kCoin); });

    m_harness.step();

    EXPECT_EQ(callsOf("playEffect"), std::vector<std::string>{effectPath(kCoin)});
    // The scheduler knows the update by the marker's address, so it is taken off before the marker
    // goes out of scope.
    scheduler.unscheduleUpdate(&marker);
}

TEST_F(SoundManagerTest, AMissingEffectIsLoggedAndSkipped)
{
    // The missing effect is asked for first, to show that it does not keep the rest of the queue
    // from playing.
    SoundManager::playSound(kMissing);
    SoundManager::playSound(kClick);

    m_harness.step();

    EXPECT_TRUE(
        m_log.contains("[Sound][Error] SoundManager : not found resource [sound/se/009_009_00009.wav]"));
    EXPECT_EQ(callsOf("playEffect"), std::vector<std::string>{effectPath(kClick)});
}

TEST_F(SoundManagerTest, PreloadAndUnloadGiveTheAudioEngineTheFiles)
{
    SoundManager::preloadMusic(kFieldTheme);
    SoundManager::preloadSound(kClick);
    SoundManager::unloadSound(kClick);

    EXPECT_EQ(callsOf("preloadMusic"), std::vector<std::string>{musicPath(kFieldTheme)});
    EXPECT_EQ(callsOf("preloadEffect"), std::vector<std::string>{effectPath(kClick)});
    EXPECT_EQ(callsOf("unloadEffect"), std::vector<std::string>{effectPath(kClick)});
}

TEST_F(SoundManagerTest, PauseAndResumeOfTheApplicationCoverMusicAndEffects)
{
    SoundManager::playMusic(kFieldTheme, true);
    SoundManager::playSound(kClick);
    // Without this frame the click would still be queued, and effects() would be empty when its
    // first entry is read below.
    m_harness.step();

    SoundManager::onPause();
    EXPECT_FALSE(SoundManager::isPlayingMusic());
    EXPECT_TRUE(audio().effects().begin()->second.paused);
    EXPECT_TRUE(m_log.contains("[Sound][Information] SoundManager : Pause all sounds manually."));

    SoundManager::onResume();
    EXPECT_TRUE(SoundManager::isPlayingMusic());
    EXPECT_FALSE(audio().effects().begin()->second.paused);
    EXPECT_TRUE(m_log.contains("[Sound][Information] SoundManager : Resume all sounds manually."));
}

TEST_F(SoundManagerTest, TerminateStopsTheFrameWorkAndEndsTheAudioEngine)
{
    // Music, a fade and a queued effect are all under way, so anything that kept running after
    // terminate() would show up in the next three frames.
    SoundManager::playMusic(kFieldTheme, true);
    SoundManager::fadeoutMusic(1.0f);
    SoundManager::playSound(kClick);

    SoundManager::terminate();
    m_harness.step(3);

    // The list is empty although music was played before, so the engine's earlier record is gone
    // too.
    EXPECT_TRUE(audio().calls().empty());
    EXPECT_FALSE(SoundManager::isFade());
    // Calls after terminate() must do nothing rather than fail. The fixture's destructor calls
    // terminate() a second time, which has to be harmless as well.
    EXPECT_EQ(SoundManager::playSound(kClick), 0u);
    SoundManager::playMusic(kFieldTheme, true);
    EXPECT_FALSE(SoundManager::isPlayingMusic());
}

TEST_F(SoundManagerTest, StartingAgainDropsTheRunningFadeAndTheEffectsAskedFor)
{
    SoundManager::playMusic(kFieldTheme, true);
    SoundManager::fadeoutMusic(1.0f);
    SoundManager::playSound(kClick);

    // initialize() runs here without a terminate() before it and must act as a full reset: no
    // fade, volume back at the master volume and an empty queue.
    SoundManager::initialize();
    m_harness.step(10);

    EXPECT_FALSE(SoundManager::isFade());
    EXPECT_EQ(SoundManager::getMusicVolume(), 1.0f);
    EXPECT_TRUE(callsOf("playEffect").empty());
    // The coin shows that the work per frame is still scheduled after the restart, so the silence
    // before it came from the dropped queue.
    SoundManager::playSound(kCoin);
    m_harness.step();
    EXPECT_EQ(callsOf("playEffect"), std::vector<std::string>{effectPath(kCoin)});
}

} // namespace
