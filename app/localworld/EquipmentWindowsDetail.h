#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The equipment detail window, its skill detail with its rows, the equip cost widget and the garage's
// count of the item: their layouts, and the pictures the windows make in code (the buttons, each with its
// word, the arrow between the skills and the sealed option release's notice).
Files equipmentDetailWindows();

} // namespace vardel::localworld
