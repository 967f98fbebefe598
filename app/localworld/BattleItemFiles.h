#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// What using an item in the quest's battle shows beside the sword: the herb flask's icon on the item
// bar, the plate the used skill's name shows on with the light mark that sweeps over it, and the
// digits of a healing.
Files battleItemFiles();

} // namespace vardel::localworld
