#pragma once

#include "base/utility/MultiID.h"
#include "system/sound/SoundFadeUpdater.h"

#include "engine/base/RefPtr.h"

namespace engine::audio {
class AudioEngine;
}

namespace jqv {

class SoundEffectRequester;

// Background music and sound effects through the engine's audio engine. Music can fade in and out
// and change track after a fade-out; effects asked for during a frame play once each at its end.
// Main thread only.
class SoundManager {
public:
    static void initialize();
    static void terminate();
    static bool isInitialized() { return s_pAudioEngine != nullptr; }

    static void playMusic(const MultiID& id, bool loop);
    static void preloadMusic(const MultiID& id);
    // Pauses the track, so that resumeMusic continues it; the flag has no effect.
    static void stopMusic(bool flag = false);
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    static bool isPlayingMusic();
    static void fadeinMusic(float seconds);
    static void fadeoutMusic(float seconds);
    // The id counts as playing at once, while the old track still fades out.
    static void playMusicAfterFade(const MultiID& id, float seconds, bool loop);
    static bool isFade();
    static MultiID getCurrentPlayingBGM() { return s_currentPlayingBgmMID; }

    static float getMusicVolume();
    // The engine's music volume becomes `volume` times the master music volume.
    static void setMusicVolume(float volume);
    static float getMasterMusicVolume() { return s_masterMusicVolume; }
    // Also the volume that fades end at.
    static void setMasterMusicVolume(float volume);
    static float getSoundVolume();
    static void setSoundVolume(float volume);

    // Returns 0; the loop flag has no effect.
    static unsigned playSound(const MultiID& id, bool loop = false);
    static void preloadSound(const MultiID& id);
    static void unloadSound(const MultiID& id);
    static void stopSound(unsigned handle);
    static void stopAllSound();
    static void pauseSound(unsigned handle);
    static void pauseAllSound();
    static void resumeSound(unsigned handle);
    static void resumeAllSound();

    static void onPause();
    static void onResume();

private:
    static void releaseUpdaters();
    static void startFade(float seconds, SoundFadeUpdater::Direction direction);

    static engine::audio::AudioEngine* s_pAudioEngine;
    static engine::RefPtr<SoundFadeUpdater> s_pFadeUpdater;
    static MultiID s_currentPlayingBgmMID;
    static float s_masterMusicVolume;
    static engine::RefPtr<SoundEffectRequester> s_pSoundEffectRequester;
};

} // namespace jqv
