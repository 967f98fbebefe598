#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace audio {

struct MusicState {
    std::string path; // as asked for
    std::string file; // where it was found; empty when nothing was found
    bool loop = false;
    bool playing = false;
    bool paused = false;
    float volume = 1.0f;
};

struct EffectState {
    std::string path;
    std::string file;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    bool paused = false;
};

struct AudioCall {
    std::string operation;
    std::string path;
    unsigned handle = 0;
};

// The engine's audio, headless: nothing is heard; every call but the volume ones is recorded and
// the state it leaves is kept for tests. A path is a package path or an absolute local path; a file
// that is not there is logged and does not play. Volumes are kept within 0 to 1. Main thread only.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    // Ends the engine: everything stops and the next getInstance starts afresh.
    static void end();

    void preloadMusic(const std::string& path);
    // Replaces the current track.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    // Pausing keeps the track; resuming continues it. Neither does anything without a track.
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    bool isMusicPlaying() const;
    float getMusicVolume() const;
    void setMusicVolume(float volume);

    // Returns the effect's handle, 0 when its file is not there.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void pauseEffect(unsigned handle);
    void pauseAllEffects();
    void resumeEffect(unsigned handle);
    void resumeAllEffects();
    void stopEffect(unsigned handle);
    void stopAllEffects();
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);

    const MusicState& music() const { return m_music; }
    // The effects that were started and not stopped, by handle.
    const std::map<unsigned, EffectState>& effects() const { return m_effects; }
    const std::set<std::string>& preloadedFiles() const { return m_preloaded; }
    const std::vector<AudioCall>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    AudioEngine() = default;

    std::string findFile(const std::string& path) const;
    void record(const char* operation, const std::string& path = std::string(), unsigned handle = 0);

    static std::unique_ptr<AudioEngine> s_pInstance;

    MusicState m_music;
    std::map<unsigned, EffectState> m_effects;
    std::set<std::string> m_preloaded;
    std::vector<AudioCall> m_calls;
    float m_effectsVolume = 1.0f;
    unsigned m_lastHandle = 0;
};

} // namespace audio
} // namespace engine
