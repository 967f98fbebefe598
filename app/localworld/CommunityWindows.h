#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The community board, its friend list and the friend's row, placed where a player sees and taps them,
// with their plates: the title and tabs on top, the list under them, each row a framed plate with the
// friend's name, job and login; and the character popup with its buttons' plates.
Files communityWindows();

} // namespace vardel::localworld
