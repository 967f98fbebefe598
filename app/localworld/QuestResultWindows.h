#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The quest's result as the package brings it: the curtain that opens on it, the result window with
// its title, its flash, the quest's clear stamp, the frame of the rewards paid, the tip with its
// goblin and the Next button.
Files questResultWindows();

} // namespace vardel::localworld
