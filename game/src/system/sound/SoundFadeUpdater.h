#pragma once

#include "base/utility/MultiID.h"

#include "engine/base/Ref.h"

namespace engine::audio {
class AudioEngine;
}

namespace jqv {

// Fades the music volume frame by frame between 0 and the maximum, and can start a next track
// once a fade has ended; that track then fades in over the same duration.
class SoundFadeUpdater : public engine::Ref {
public:
    enum Direction { kFadeIn = 0, kFadeOut = 1 };

    static constexpr int kUpdatePriority = 0;

    static SoundFadeUpdater* create(engine::audio::AudioEngine* pAudioEngine);

    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void setMaxVolume(float volume) { m_maxVolume = volume; }
    float getMaxVolume() const { return m_maxVolume; }
    bool isFading() const { return m_fading; }

    // Sets the fading flag and registers the per-frame update; a running fade just goes on.
    void start();
    // Clears the fading flag and removes the per-frame update.
    void stop();

    void setNextMusic(const MultiID& id, bool loop);
    void cancelNextMusic();
    bool isNextMusicPending() const { return m_nextMusicPending; }
    const MultiID& getNextMusicID() const { return m_nextMusicID; }
    bool getNextMusicLoop() const { return m_nextMusicLoop; }

    void update(float dt);

private:
    explicit SoundFadeUpdater(engine::audio::AudioEngine* pAudioEngine) : m_pAudioEngine(pAudioEngine) {}
    ~SoundFadeUpdater() override;

    // The volume after this frame's step; a duration that is not positive fades at once.
    float stepVolume(float volume, float dt) const;
    bool hasReachedEnd(float volume) const;
    void finishFade();
    void nextPlayMusic();

    engine::audio::AudioEngine* m_pAudioEngine;
    float m_duration = 0.0f;
    Direction m_direction = kFadeOut;
    float m_maxVolume = 1.0f;
    bool m_fading = false;
    bool m_nextMusicPending = false;
    bool m_nextMusicLoop = true;
    MultiID m_nextMusicID;
};

} // namespace jqv
