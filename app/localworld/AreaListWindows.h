#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The community board's list of the characters in the area and its row, placed where a player sees and
// taps them: the filter and the two search buttons on top, the rows under them, each row a plate with
// the character's face, name, job, level, power and profile.
Files areaListWindows();

} // namespace vardel::localworld
