#include "system/sound/SoundManager.h"

#include "system/logging/Log.h"
#include "system/sound/SoundEffectRequester.h"
#include "system/sound/SoundResourceFile.h"

#include "engine/audio/AudioEngine.h"

namespace jqv {

engine::audio::AudioEngine* SoundManager::m_pAudioEngine = nullptr;
engine::RefPtr<SoundFadeUpdater> SoundManager::m_pFadeUpdater;
MultiID SoundManager::m_currentPlayingBgmMID;
float SoundManager::m_masterMusicVolume = 1.0f;
engine::RefPtr<SoundEffectRequester> SoundManager::s_SoundEffectRequester;

void SoundManager::initialize()
{
    releaseUpdaters();
    m_pAudioEngine = engine::audio::AudioEngine::getInstance();
    m_pFadeUpdater = SoundFadeUpdater::create(m_pAudioEngine);
    m_pFadeUpdater->setMaxVolume(m_masterMusicVolume);
    s_SoundEffectRequester = SoundEffectRequester::create(m_pAudioEngine);
    s_SoundEffectRequester->schedule();
}

void SoundManager::terminate()
{
    releaseUpdaters();
    if (m_pAudioEngine) {
        engine::audio::AudioEngine::end();
        m_pAudioEngine = nullptr;
    }
}

// The frame's autorelease pool may still hold them, so their updates go now.
void SoundManager::releaseUpdaters()
{
    if (m_pFadeUpdater) {
        m_pFadeUpdater->stop();
        m_pFadeUpdater.reset();
    }
    if (s_SoundEffectRequester) {
        s_SoundEffectRequester->unschedule();
        s_SoundEffectRequester.reset();
    }
}

void SoundManager::playMusic(const MultiID& id, bool loop)
{
    if (!m_pAudioEngine) {
        return;
    }
    const std::string file = findBackgroundMusicFile(id);
    if (file.empty()) {
        return;
    }
    m_currentPlayingBgmMID = id;
    m_pFadeUpdater->stop();
    m_pFadeUpdater->cancelNextMusic();
    m_pAudioEngine->setMusicVolume(m_pFadeUpdater->getMaxVolume());
    m_pAudioEngine->playMusic(file, loop);
}

void SoundManager::preloadMusic(const MultiID& id)
{
    if (!m_pAudioEngine) {
        return;
    }
    const std::string file = findBackgroundMusicFile(id);
    if (!file.empty()) {
        m_pAudioEngine->preloadMusic(file);
    }
}

void SoundManager::stopMusic(bool)
{
    if (!m_pAudioEngine) {
        return;
    }
    m_pAudioEngine->pauseMusic();
    m_currentPlayingBgmMID.clear();
}

void SoundManager::pauseMusic()
{
    if (m_pAudioEngine) {
        m_pAudioEngine->pauseMusic();
    }
}

void SoundManager::resumeMusic()
{
    if (m_pAudioEngine) {
        m_pAudioEngine->resumeMusic();
    }
}

void SoundManager::rewindMusic()
{
    if (m_pAudioEngine) {
        m_pAudioEngine->rewindMusic();
    }
}

bool SoundManager::isPlayingMusic()
{
    return m_pAudioEngine && m_pAudioEngine->isMusicPlaying();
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
    if (!m_pFadeUpdater) {
        return;
    }
    m_pFadeUpdater->setDuration(seconds);
    m_pFadeUpdater->setDirection(direction);
    m_pFadeUpdater->start();
}

void SoundManager::playMusicAfterFade(const MultiID& id, float seconds, bool loop)
{
    if (!m_pFadeUpdater) {
        return;
    }
    m_currentPlayingBgmMID = id;
    m_pFadeUpdater->setNextMusic(id, loop);
    fadeoutMusic(seconds);
}

bool SoundManager::isFade()
{
    return m_pFadeUpdater && m_pFadeUpdater->isFading();
}

float SoundManager::getMusicVolume()
{
    return m_pAudioEngine ? m_pAudioEngine->getMusicVolume() : 0.0f;
}

void SoundManager::setMusicVolume(float volume)
{
    if (m_pAudioEngine) {
        m_pAudioEngine->setMusicVolume(volume * m_masterMusicVolume);
    }
}

void SoundManager::setMasterMusicVolume(float volume)
{
    m_masterMusicVolume = volume;
    if (m_pFadeUpdater) {
        m_pFadeUpdater->setMaxVolume(volume);
    }
}

float SoundManager::getSoundVolume()
{
    return m_pAudioEngine ? m_pAudioEngine->getEffectsVolume() : 0.0f;
}

void SoundManager::setSoundVolume(float volume)
{
    if (m_pAudioEngine) {
        m_pAudioEngine->setEffectsVolume(volume);
    }
}

unsigned SoundManager::playSound(const MultiID& id, bool)
{
    if (s_SoundEffectRequester) {
        s_SoundEffectRequester->request(id);
    }
    return 0;
}

void SoundManager::preloadSound(const MultiID& id)
{
    if (!m_pAudioEngine) {
        return;
    }
    const std::string file = findSoundEffectFile(id);
    if (!file.empty()) {
        m_pAudioEngine->preloadEffect(file);
    }
}

void SoundManager::unloadSound(const MultiID& id)
{
    if (!m_pAudioEngine) {
        return;
    }
    const std::string file = findSoundEffectFile(id);
    if (!file.empty()) {
        m_pAudioEngine->unloadEffect(file);
    }
}

void SoundManager::stopSound(unsigned handle)
{
    if (m_pAudioEngine) {
        m_pAudioEngine->stopEffect(handle);
    }
}

void SoundManager::stopAllSound()
{
    if (m_pAudioEngine) {
        m_pAudioEngine->stopAllEffects();
    }
}

void SoundManager::pauseSound(unsigned handle)
{
    if (m_pAudioEngine) {
        m_pAudioEngine->pauseEffect(handle);
    }
}

void SoundManager::pauseAllSound()
{
    if (m_pAudioEngine) {
        m_pAudioEngine->pauseAllEffects();
    }
}

void SoundManager::resumeSound(unsigned handle)
{
    if (m_pAudioEngine) {
        m_pAudioEngine->resumeEffect(handle);
    }
}

void SoundManager::resumeAllSound()
{
    if (m_pAudioEngine) {
        m_pAudioEngine->resumeAllEffects();
    }
}

void SoundManager::onPause()
{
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
