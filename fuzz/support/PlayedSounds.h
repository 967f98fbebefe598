#pragma once

#include "engine/audio/AudioEngine.h"

namespace fuzzsupport {

// Stops the sound effects an input played and drops the headless audio's record of its calls, which
// would otherwise grow with every input, so that the input ends having freed what it made.
inline void forgetPlayedSounds()
{
    engine::audio::AudioEngine* pAudio = engine::audio::AudioEngine::getInstance();
    pAudio->stopAllEffects();
    pAudio->clearCalls();
}

} // namespace fuzzsupport
