#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The NPC dialogue as the package brings it: a veil over the whole screen, the talk frame with its
// text, name plate and next and exit buttons inside it, and the choice frame, with their pictures.
Files npcDialogueWindows();

} // namespace vardel::localworld
