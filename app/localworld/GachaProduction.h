#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// A draw's production as the package brings it: the ordinary production's flash, ten capsules over a
// night sky, and the ball each rarity shows in its capsule.
Files gachaProduction();

} // namespace vardel::localworld
