#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The layout scripts of the scenes, the HUD, the windows and the pop-ups on the way to the field,
// and the shared scripts the client loads at start-up.
Files layouts();

} // namespace vardel::localworld
