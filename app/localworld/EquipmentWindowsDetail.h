#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The equipment detail window, its skill detail with its rows and the equip cost widget: their layouts
// and the pictures of the buttons the window makes in code, each with its word.
Files equipmentDetailWindows();

} // namespace vardel::localworld
