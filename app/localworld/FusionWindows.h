#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The grow fusion's windows with their texts and pictures: the material selection with the item to
// grow, its experience gauge, the confirmation, the result with its gauge and status rows, and the
// equipment detail's grow button.
Files fusionWindows();

} // namespace vardel::localworld
