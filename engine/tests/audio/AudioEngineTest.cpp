#include "engine/audio/AudioEngine.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

using engine::audio::AudioEngine;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AudioEngine::end();
        // FileUtils is destroyed before the root is set, since destroying it forgets its
        // directories.
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        m_package.writeFile("sound/bgm/001_000_00001.ogg", "OggS");
        m_package.writeFile("sound/bgm/001_000_00002.ogg", "OggS");
        m_package.writeFile("sound/se/001_000_00001.wav", "RIFF");
        m_patchFile = m_patch.writeFile("sound/se/002_000_00001.wav", "RIFF");
        // The sink captures this fixture, so TearDown has to remove it before m_log is destroyed.
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override
    {
        engine::setLogSink(nullptr);
        AudioEngine::end();
        engine::FileUtils::destroyInstance();
    }

    // Fetches the instance anew on each call, so a test can go on using it after
    // AudioEngine::end() without holding a stale reference.
    AudioEngine& audio() { return *AudioEngine::getInstance(); }

    testkit::TemporaryDirectory m_package;
    testkit::TemporaryDirectory m_patch;
    // Absolute path of the effect in m_patch, which lies outside the package root.
    std::string m_patchFile;
    std::vector<std::string> m_log;
};

TEST_F(AudioEngineTest, PlayingMusicRecordsTrackLoopAndReplacesTheCurrentOne)
{
    audio().playMusic("sound/bgm/001_000_00001.ogg", true);
    audio().playMusic("sound/bgm/001_000_00002.ogg", false);

    // `path` keeps the name as it was requested, while `file` holds the full path it resolved to
    // under the package root.
    const auto& music = audio().music();
    EXPECT_EQ(music.path, "sound/bgm/001_000_00002.ogg");
    EXPECT_EQ(music.file, m_package.path() + "/sound/bgm/001_000_00002.ogg");
    EXPECT_FALSE(music.loop);
    EXPECT_TRUE(audio().isMusicPlaying());
    // Starting the second track replaces the first as current music, but both requests stay in the
    // call list, oldest first.
    ASSERT_EQ(audio().calls().size(), 2u);
    EXPECT_EQ(audio().calls()[0].operation, "playMusic");
    EXPECT_EQ(audio().calls()[0].path, "sound/bgm/001_000_00001.ogg");
}

TEST_F(AudioEngineTest, PauseThenResumeContinuesTheSameTrack)
{
    audio().playMusic("sound/bgm/001_000_00001.ogg", true);
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().music().paused);

    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_FALSE(audio().music().paused);
    EXPECT_EQ(audio().music().path, "sound/bgm/001_000_00001.ogg");
    EXPECT_TRUE(audio().music().loop);
}

TEST_F(AudioEngineTest, ResumeAfterStopOrWithoutTrackDoesNotPlay)
{
    // Nothing has been played yet, so resuming has no track to start.
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().playMusic("sound/bgm/001_000_00001.ogg", true);
    audio().stopMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    // Stopping does not forget the track: resume leaves it silent, but rewind starts it again.
    audio().rewindMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(AudioEngineTest, MissingMusicFileIsLoggedAndDoesNotPlay)
{
    audio().playMusic("sound/bgm/009_000_00009.ogg", true);
    EXPECT_FALSE(audio().isMusicPlaying());
    // An empty `file` marks a path that resolved to nothing. The log must hold exactly one line,
    // and it must name the requested path.
    EXPECT_EQ(audio().music().file, "");
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log[0].find("sound/bgm/009_000_00009.ogg"), std::string::npos);
}

TEST_F(AudioEngineTest, VolumeReadsBackWhatWasSetWithinZeroToOne)
{
    struct Case {
        float set;
        float read;
    };
    // Values outside 0 to 1 are clamped to the nearer end: 1.5 reads back as 1 and -0.1 as 0.
    // Values inside come back unchanged, so exact comparison of floats works here.
    const Case cases[] = {{0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.5f, 1.0f}, {-0.1f, 0.0f}};
    for (const Case& c : cases) {
        audio().setMusicVolume(c.set);
        audio().setEffectsVolume(c.set);
        EXPECT_EQ(audio().getMusicVolume(), c.read) << c.set;
        EXPECT_EQ(audio().getEffectsVolume(), c.read) << c.set;
    }
}

TEST_F(AudioEngineTest, MusicVolumeOutlivesATrackChange)
{
    audio().setMusicVolume(0.5f);
    audio().playMusic("sound/bgm/001_000_00001.ogg", true);
    EXPECT_EQ(audio().getMusicVolume(), 0.5f);
}

TEST_F(AudioEngineTest, EffectsArePlayedFromPackageOrAbsolutePathAndControlledByHandle)
{
    const unsigned packaged = audio().playEffect("sound/se/001_000_00001.wav");
    const unsigned patched = audio().playEffect(m_patchFile, false, 1.0f, 0.0f, 1.0f);
    // Zero is the handle of an effect that failed to start. Both handles are asserted first
    // because `at` would throw on an unknown key below.
    ASSERT_NE(packaged, 0u);
    ASSERT_NE(patched, 0u);
    EXPECT_NE(packaged, patched);
    EXPECT_EQ(audio().effects().at(patched).file, m_patchFile);

    audio().pauseEffect(packaged);
    EXPECT_TRUE(audio().effects().at(packaged).paused);
    EXPECT_FALSE(audio().effects().at(patched).paused);
    audio().pauseAllEffects();
    EXPECT_TRUE(audio().effects().at(patched).paused);
    // Resuming all effects also resumes `packaged`, although that one had been paused on its own
    // beforehand.
    audio().resumeAllEffects();
    EXPECT_FALSE(audio().effects().at(packaged).paused);

    audio().stopEffect(packaged);
    // A stopped effect leaves the map altogether instead of staying there with a flag.
    EXPECT_EQ(audio().effects().count(packaged), 0u);
    audio().stopAllEffects();
    EXPECT_TRUE(audio().effects().empty());
}

TEST_F(AudioEngineTest, MissingEffectGivesNoHandleAndUnknownHandlesAreIgnored)
{
    EXPECT_EQ(audio().playEffect("sound/se/missing.wav"), 0u);
    audio().pauseEffect(42);
    audio().stopEffect(42);
    EXPECT_TRUE(audio().effects().empty());
    // A call on an unknown handle changes no effect but is still recorded, so the last entry is
    // the stop of handle 42.
    EXPECT_EQ(audio().calls().back().operation, "stopEffect");
}

TEST_F(AudioEngineTest, PreloadAndUnloadTrackTheFiles)
{
    audio().preloadEffect("sound/se/001_000_00001.wav");
    audio().preloadMusic("sound/bgm/001_000_00001.ogg");
    audio().preloadEffect("sound/se/missing.wav");
    // Three preloads leave two entries, because the missing file is not recorded.
    EXPECT_EQ(audio().preloadedFiles().size(), 2u);
    audio().unloadEffect("sound/se/001_000_00001.wav");
    // Entries are keyed by the resolved full path, although unloading takes the package path.
    EXPECT_EQ(audio().preloadedFiles().count(m_package.path() + "/sound/se/001_000_00001.wav"), 0u);
}

TEST_F(AudioEngineTest, EndStopsEverythingAndStartsAfresh)
{
    audio().playMusic("sound/bgm/001_000_00001.ogg", true);
    audio().playEffect("sound/se/001_000_00001.wav");
    AudioEngine::end();
    // This call reaches the engine after end(), and it must show no music, no effects and an empty
    // call list.
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().effects().empty());
    EXPECT_TRUE(audio().calls().empty());
}

} // namespace
