#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The title's animations, screen-sized documents drawn over the title background: the logo's entrance,
// its stay and its exit, the start prompt and its reaction to the tap, and the background's far layer
// and sky, with the pictures they show.
Files titleAnimations();

} // namespace vardel::localworld
