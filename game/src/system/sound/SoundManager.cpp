/*
 * Turns sound ids into files and passes playback, volume and pausing on to the audio engine. Two
 * helpers do the per-frame work: the fade updater moves the music volume and changes tracks, and
 * the effect requester plays the effects asked for. initialize creates both and terminate drops
 * them, while the master music volume is kept outside them and survives both calls.
 */
#include "system/sound/SoundManager.h"

#include "base/logging/Log.h"
#include "system/sound/SoundEffectRequester.h"
#include "system/sound/SoundResourceFile.h"

#include "engine/audio/AudioEngine.h"

namespace jqv {

engine::audio::AudioEngine* SoundManager::s_pAudioEngine = nullptr;
engine::RefPtr<SoundFadeUpdater> SoundManager::s_pFadeUpdater;
// Names the track last asked for, not necessarily one that is sounding: playMusic and
// playMusicAfterFade set it, and only stopMusic clears it.
MultiID SoundManager::s_currentPlayingBgmMID;
float SoundManager::s_masterMusicVolume = 1.0f;
engine::RefPtr<SoundEffectRequester> SoundManager::s_pSoundEffectRequester;

void SoundManager::initialize()
{
    releaseUpdaters();
    s_pAudioEngine = engine::audio::AudioEngine::getInstance();
    s_pFadeUpdater = SoundFadeUpdater::create(s_pAudioEngine);
    s_pFadeUpdater->setMaxVolume(s_masterMusicVolume);
    s_pSoundEffectRequester = SoundEffectRequester::create(s_pAudioEngine);
    s_pSoundEffectRequester->schedule();
}

void SoundManager::terminate()
{
    // The helpers hold a plain pointer to the engine, so they go before it is ended.
    releaseUpdaters();
    if (s_pAudioEngine) {
        engine::audio::AudioEngine::end();
        s_pAudioEngine = nullptr;
    }
}

// The frame's autorelease pool may still hold them, so their updates go now.
void SoundManager::releaseUpdaters()
{
    if (s_pFadeUpdater) {
        s_pFadeUpdater->stop();
        s_pFadeUpdater.reset();
    }
    if (s_pSoundEffectRequester) {
        s_pSoundEffectRequester->unschedule();
        s_pSoundEffectRequester.reset();
    }
}

void SoundManager::playMusic(const MultiID& id, bool loop)
{
    if (!s_pAudioEngine) {
        return;
    }
    const std::string file = findBackgroundMusicFile(id);
    // An id without a file leaves the current track, its id and any running fade as they are.
    if (file.empty()) {
        return;
    }
    s_currentPlayingBgmMID = id;
    // A fade still running would go on changing the new track's volume and could swap in its own
    // pending track. The volume is set again because a fade-out may have left it at 0.
    s_pFadeUpdater->stop();
    s_pFadeUpdater->cancelNextMusic();
    s_pAudioEngine->setMusicVolume(s_pFadeUpdater->getMaxVolume());
    s_pAudioEngine->playMusic(file, loop);
}

void SoundManager::preloadMusic(const MultiID& id)
{
    if (!s_pAudioEngine) {
        return;
    }
    const std::string file = findBackgroundMusicFile(id);
    if (!file.empty()) {
        s_pAudioEngine->preloadMusic(file);
    }
}

void SoundManager::stopMusic(bool)
{
    if (!s_pAudioEngine) {
        return;
    }
    s_pAudioEngine->pauseMusic();
    // Unlike pauseMusic, this forgets the id, and resumeMusic does not bring it back.
    s_currentPlayingBgmMID.clear();
}

void SoundManager::pauseMusic()
{
    if (s_pAudioEngine) {
        s_pAudioEngine->pauseMusic();
    }
}

void SoundManager::resumeMusic()
{
    if (s_pAudioEngine) {
        s_pAudioEngine->resumeMusic();
    }
}

void SoundManager::rewindMusic()
{
    if (s_pAudioEngine) {
        s_pAudioEngine->rewindMusic();
    }
}

bool SoundManager::isPlayingMusic()
{
    return s_pAudioEngine && s_pAudioEngine->isMusicPlaying();
}

void SoundManager::fadeinMusic(float seconds)
{
    startFade(seconds, SoundFadeUpdater::kFadeIn);
}

void SoundManager::fadeoutMusic(float seconds)
{
    startFade(seconds, SoundFadeUpdater::kFadeOut);
}

void SoundManager::startFade(float seconds, SoundFadeUpdater::Direction direction)
{
    if (!s_pFadeUpdater) {
        return;
    }
    // A fade begins at the current volume but keeps the speed of the full range: with a maximum of
    // 1.0 and a volume of 0.5, a 2 s fade-in ends after about 1 s. When a fade is already running,
    // start returns early and the new duration and direction apply from its next update.
    s_pFadeUpdater->setDuration(seconds);
    s_pFadeUpdater->setDirection(direction);
    s_pFadeUpdater->start();
}

void SoundManager::playMusicAfterFade(const MultiID& id, float seconds, bool loop)
{
    if (!s_pFadeUpdater) {
        return;
    }
    s_currentPlayingBgmMID = id;
    // The file is looked up only when the fade ends. A second call before then replaces the
    // pending track.
    s_pFadeUpdater->setNextMusic(id, loop);
    fadeoutMusic(seconds);
}

bool SoundManager::isFade()
{
    return s_pFadeUpdater && s_pFadeUpdater->isFading();
}

float SoundManager::getMusicVolume()
{
    return s_pAudioEngine ? s_pAudioEngine->getMusicVolume() : 0.0f;
}

void SoundManager::setMusicVolume(float volume)
{
    if (s_pAudioEngine) {
        // With a master volume of 0.8, a volume of 0.5 gives the engine 0.4; getMusicVolume does
        // not divide the master out again.
        s_pAudioEngine->setMusicVolume(volume * s_masterMusicVolume);
    }
}

void SoundManager::setMasterMusicVolume(float volume)
{
    // The engine's present volume stays as it is; the new maximum shows with the next playMusic,
    // fade-in or setMusicVolume.
    s_masterMusicVolume = volume;
    if (s_pFadeUpdater) {
        s_pFadeUpdater->setMaxVolume(volume);
    }
}

float SoundManager::getSoundVolume()
{
    return s_pAudioEngine ? s_pAudioEngine->getEffectsVolume() : 0.0f;
}

void SoundManager::setSoundVolume(float volume)
{
    if (s_pAudioEngine) {
        s_pAudioEngine->setEffectsVolume(volume);
    }
}

unsigned SoundManager::playSound(const MultiID& id, bool)
{
    if (s_pSoundEffectRequester) {
        s_pSoundEffectRequester->request(id);
    }
    // The effect starts only in the requester's update, so no handle exists yet to return.
    return 0;
}

void SoundManager::preloadSound(const MultiID& id)
{
    if (!s_pAudioEngine) {
        return;
    }
    const std::string file = findSoundEffectFile(id);
    if (!file.empty()) {
        s_pAudioEngine->preloadEffect(file);
    }
}

void SoundManager::unloadSound(const MultiID& id)
{
    if (!s_pAudioEngine) {
        return;
    }
    const std::string file = findSoundEffectFile(id);
    if (!file.empty()) {
        s_pAudioEngine->unloadEffect(file);
    }
}

void SoundManager::stopSound(unsigned handle)
{
    if (s_pAudioEngine) {
        s_pAudioEngine->stopEffect(handle);
    }
}

void SoundManager::stopAllSound()
{
    if (s_pAudioEngine) {
        s_pAudioEngine->stopAllEffects();
    }
}

void SoundManager::pauseSound(unsigned handle)
{
    if (s_pAudioEngine) {
        s_pAudioEngine->pauseEffect(handle);
    }
}

void SoundManager::pauseAllSound()
{
    if (s_pAudioEngine) {
        s_pAudioEngine->pauseAllEffects();
    }
}

void SoundManager::resumeSound(unsigned handle)
{
    if (s_pAudioEngine) {
        s_pAudioEngine->resumeEffect(handle);
    }
}

void SoundManager::resumeAllSound()
{
    if (s_pAudioEngine) {
        s_pAudioEngine->resumeAllEffects();
    }
}

void SoundManager::onPause()
{
    // Without an engine both calls do nothing, yet the log line is still written.
    pauseMusic();
    pauseAllSound();
    log::push(log::Sound, log::Information, "SoundManager : Pause all sounds manually.");
}

void SoundManager::onResume()
{
    resumeMusic();
    resumeAllSound();
    log::push(log::Sound, log::Information, "SoundManager : Resume all sounds manually.");
}

} // namespace jqv
