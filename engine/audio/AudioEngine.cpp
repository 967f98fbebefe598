#include "engine/audio/AudioEngine.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {
namespace audio {
namespace {

float clampVolume(float volume)
{
    return std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

std::unique_ptr<AudioEngine> AudioEngine::s_pInstance;

AudioEngine* AudioEngine::getInstance()
{
    if (!s_pInstance) {
        s_pInstance.reset(new AudioEngine());
    }
    return s_pInstance.get();
}

void AudioEngine::end()
{
    s_pInstance.reset();
}

std::string AudioEngine::findFile(const std::string& path) const
{
    std::string file = FileUtils::getInstance().resolvePackagePath(path);
    if (file.empty()) {
        log("AudioEngine: no sound file at %s", path.c_str());
    }
    return file;
}

void AudioEngine::record(const char* operation, const std::string& path, unsigned handle)
{
    m_calls.push_back(AudioCall{operation, path, handle});
}

void AudioEngine::preloadMusic(const std::string& path)
{
    record("preloadMusic", path);
    const std::string file = findFile(path);
    if (!file.empty()) {
        m_preloaded.insert(file);
    }
}

void AudioEngine::playMusic(const std::string& path, bool loop)
{
    record("playMusic", path);
    const float volume = m_music.volume;
    m_music = MusicState();
    m_music.volume = volume;
    m_music.path = path;
    m_music.loop = loop;
    m_music.file = findFile(path);
    m_music.playing = !m_music.file.empty();
}

void AudioEngine::stopMusic()
{
    record("stopMusic", m_music.path);
    m_music.playing = false;
    m_music.paused = false;
}

void AudioEngine::pauseMusic()
{
    record("pauseMusic", m_music.path);
    if (!m_music.playing) {
        return;
    }
    m_music.playing = false;
    m_music.paused = true;
}

void AudioEngine::resumeMusic()
{
    record("resumeMusic", m_music.path);
    if (!m_music.paused) {
        return;
    }
    m_music.paused = false;
    m_music.playing = true;
}

void AudioEngine::rewindMusic()
{
    record("rewindMusic", m_music.path);
    if (m_music.file.empty()) {
        return;
    }
    m_music.paused = false;
    m_music.playing = true;
}

bool AudioEngine::isMusicPlaying() const
{
    return m_music.playing;
}

float AudioEngine::getMusicVolume() const
{
    return m_music.volume;
}

void AudioEngine::setMusicVolume(float volume)
{
    m_music.volume = clampVolume(volume);
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    const std::string file = findFile(path);
    if (file.empty()) {
        record("playEffect", path, 0);
        return 0;
    }
    const unsigned handle = ++m_lastHandle;
    m_effects[handle] = EffectState{path, file, loop, pitch, pan, gain, false};
    record("playEffect", path, handle);
    return handle;
}

void AudioEngine::pauseEffect(unsigned handle)
{
    record("pauseEffect", std::string(), handle);
    const auto found = m_effects.find(handle);
    if (found != m_effects.end()) {
        found->second.paused = true;
    }
}

void AudioEngine::pauseAllEffects()
{
    record("pauseAllEffects");
    for (auto& effect : m_effects) {
        effect.second.paused = true;
    }
}

void AudioEngine::resumeEffect(unsigned handle)
{
    record("resumeEffect", std::string(), handle);
    const auto found = m_effects.find(handle);
    if (found != m_effects.end()) {
        found->second.paused = false;
    }
}

void AudioEngine::resumeAllEffects()
{
    record("resumeAllEffects");
    for (auto& effect : m_effects) {
        effect.second.paused = false;
    }
}

void AudioEngine::stopEffect(unsigned handle)
{
    record("stopEffect", std::string(), handle);
    m_effects.erase(handle);
}

void AudioEngine::stopAllEffects()
{
    record("stopAllEffects");
    m_effects.clear();
}

void AudioEngine::preloadEffect(const std::string& path)
{
    record("preloadEffect", path);
    const std::string file = findFile(path);
    if (!file.empty()) {
        m_preloaded.insert(file);
    }
}

void AudioEngine::unloadEffect(const std::string& path)
{
    record("unloadEffect", path);
    std::string file = FileUtils::getInstance().resolvePackagePath(path);
    m_preloaded.erase(file);
}

float AudioEngine::getEffectsVolume() const
{
    return m_effectsVolume;
}

void AudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = clampVolume(volume);
}

} // namespace audio
} // namespace engine
