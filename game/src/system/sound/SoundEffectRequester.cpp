/*
 * Gathers requested effect ids in a set and, once per scheduler update, looks up their files and
 * plays them. The set drops repeats: an id requested three times before an update plays once.
 */
#include "system/sound/SoundEffectRequester.h"

#include "system/sound/SoundResourceFile.h"

#include "engine/audio/AudioEngine.h"
#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

namespace jqv {

SoundEffectRequester* SoundEffectRequester::create(engine::audio::AudioEngine* pAudioEngine)
{
    return engine::finishCreate(new SoundEffectRequester(pAudioEngine), pAudioEngine != nullptr);
}

SoundEffectRequester::~SoundEffectRequester()
{
    if (engine::Director::hasInstance()) {
        unschedule();
    }
}

void SoundEffectRequester::schedule()
{
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, kUpdatePriority, false);
}

void SoundEffectRequester::unschedule()
{
    engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
}

void SoundEffectRequester::update(float)
{
    // The batch moves to a local set first; clear then gives the moved-from member a definite
    // empty state for the next frame.
    const auto requests = std::move(m_requests);
    m_requests.clear();
    for (const MultiID& id : requests) {
        const std::string file = findSoundEffectFile(id);
        if (!file.empty()) {
            m_pAudioEngine->playEffect(file, false, 1.0f, 0.0f, 1.0f);
        }
    }
}

} // namespace jqv
