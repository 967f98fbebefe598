#pragma once

#include "localworld/Files.h"

#include <string>

namespace vardel::localworld {

// The data tables the client reads on its way to the field: the colours, the masks, the texture and
// battle graphics settings, the item rarities, the name colours, the player state icons, the equipment
// icon effects and the motion, animation and prefix match tables.
Files dataTables();

// The number under which the motion table finds the motion object of that name; -1 for none.
int motionObjectNumber(const std::string& name);

} // namespace vardel::localworld
