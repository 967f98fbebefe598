#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The data tables the client reads on its way to the field: the colours, the masks, the texture and
// battle graphics settings, the item rarities, the name colours, the player state icons, the equipment
// icon effects and the motion, animation and prefix match tables.
Files dataTables();

} // namespace vardel::localworld
