#pragma once

#include "base/utility/MultiID.h"

#include "engine/base/Ref.h"

#include <climits>
#include <cstddef>
#include <functional>
#include <unordered_set>

namespace engine::audio {
class AudioEngine;
}

namespace jqv {

// Collects the effects asked for during a frame and plays each of them once at its end.
class SoundEffectRequester : public engine::Ref {
public:
    // After every other per-frame update.
    static constexpr int kUpdatePriority = INT_MAX;

    static SoundEffectRequester* create(engine::audio::AudioEngine* pAudioEngine);

    void request(const MultiID& id) { m_requests.insert(id); }
    std::size_t getRequestCount() const { return m_requests.size(); }

    void schedule();
    void unschedule();
    void update(float dt);

private:
    struct MultiIDHash {
        std::size_t operator()(const MultiID& id) const { return std::hash<std::uint32_t>()(id.getValue()); }
    };

    explicit SoundEffectRequester(engine::audio::AudioEngine* pAudioEngine) : m_pAudioEngine(pAudioEngine) {}
    ~SoundEffectRequester() override;

    engine::audio::AudioEngine* m_pAudioEngine;
    std::unordered_set<MultiID, MultiIDHash> m_requests;
};

} // namespace jqv
