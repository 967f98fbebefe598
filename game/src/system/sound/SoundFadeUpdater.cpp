/*
 * Moves the engine's music volume one step per scheduler update until it reaches 0 or the maximum,
 * then unregisters itself. If a next track is pending at that point, it is started and the updater
 * registers again to fade it in. Duration, direction and maximum are read on every update, so
 * changing them steers a running fade.
 */
#include "system/sound/SoundFadeUpdater.h"

#include "system/sound/SoundResourceFile.h"

#include "engine/audio/AudioEngine.h"
#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

namespace jqv {

SoundFadeUpdater* SoundFadeUpdater::create(engine::audio::AudioEngine* pAudioEngine)
{
    return engine::finishCreate(new SoundFadeUpdater(pAudioEngine), pAudioEngine != nullptr);
}

SoundFadeUpdater::~SoundFadeUpdater()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
    }
}

void SoundFadeUpdater::start()
{
    if (m_fading) {
        return;
    }
    m_fading = true;
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, kUpdatePriority, false);
}

void SoundFadeUpdater::stop()
{
    m_fading = false;
    engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
}

void SoundFadeUpdater::setNextMusic(const MultiID& id, bool loop)
{
    m_nextMusicID = id;
    m_nextMusicLoop = loop;
    m_nextMusicPending = true;
}

void SoundFadeUpdater::cancelNextMusic()
{
    m_nextMusicPending = false;
    m_nextMusicLoop = true;
    m_nextMusicID.clear();
}

void SoundFadeUpdater::update(float dt)
{
    float volume = stepVolume(m_pAudioEngine->getMusicVolume(), dt);
    if (hasReachedEnd(volume)) {
        // The final volume is chosen before finishFade, which may turn m_direction to kFadeIn for
        // the next track; chosen afterwards, a finished fade-out would jump to the maximum.
        volume = m_direction == kFadeIn ? m_maxVolume : 0.0f;
        finishFade();
    }
    m_pAudioEngine->setMusicVolume(volume);
}

float SoundFadeUpdater::stepVolume(float volume, float dt) const
{
    if (!(m_duration > 0.0f)) {
        return m_direction == kFadeIn ? m_maxVolume : 0.0f;
    }
    // The duration spans the whole range from 0 to the maximum: with a maximum of 0.8, a duration
    // of 2 s and a dt of 0.5, the step is 0.2.
    const float step = dt / m_duration * m_maxVolume;
    return m_direction == kFadeIn ? volume + step : volume - step;
}

// At the end itself counts, so that a maximum of 0 still ends a fade.
bool SoundFadeUpdater::hasReachedEnd(float volume) const
{
    return m_direction == kFadeIn ? volume >= m_maxVolume : volume <= 0.0f;
}

void SoundFadeUpdater::finishFade()
{
    // Stopping comes first because start returns early while m_fading is set, and nextPlayMusic
    // needs it to register again.
    stop();
    if (m_nextMusicPending) {
        nextPlayMusic();
    }
}

void SoundFadeUpdater::nextPlayMusic()
{
    const std::string file = findBackgroundMusicFile(m_nextMusicID);
    if (!file.empty()) {
        m_direction = kFadeIn;
        m_pAudioEngine->playMusic(file, m_nextMusicLoop);
        start();
    }
    cancelNextMusic();
}

} // namespace jqv
