/*
 * Starts the record's sound through SoundManager when the action runs, wrapping the packed id in a
 * MultiID.
 */
#include "battle/production/BPActionSound.h"

#include "base/utility/MultiID.h"
#include "system/sound/SoundManager.h"

namespace jqv {

BPActionSound* BPActionSound::create(const battleProduction::BPSoundSrc& sound, float triggerTime)
{
    return engine::finishCreate(new BPActionSound(sound, triggerTime), true);
}

void BPActionSound::update(float)
{
    SoundManager::playSound(MultiID(m_sound.soundId), m_sound.loop);
}

} // namespace jqv
