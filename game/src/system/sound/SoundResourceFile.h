#pragma once

#include "base/utility/MultiID.h"

#include <string>

namespace jqv {

// The file the audio engine is given for a sound id, asked of the resource manager as
// "sound/bgm/<id>.mp3" for music (stored as ".ogg") and "sound/se/<id>.wav" for effects. Empty,
// after logging the asked path, when no storage holds it.
std::string findBackgroundMusicFile(const MultiID& id);
std::string findSoundEffectFile(const MultiID& id);

} // namespace jqv
