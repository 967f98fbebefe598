#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The front HUD's parts as the package brings them: the main menu's row along the foot of the menus,
// six buttons each with its icon over its word, and the limit timer of a quest or a stay, its clock
// face with the time left and its unit.
Files frontHudWindows();

} // namespace vardel::localworld
