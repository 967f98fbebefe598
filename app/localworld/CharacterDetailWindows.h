#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The home menu's character detail, placed where a player sees it: its tabs on top, the character
// standing on the left with its name, level, rank and player code above it, and the main page's
// overall power, ranking, gift box and news buttons on the right.
Files characterDetailWindows();

} // namespace vardel::localworld
