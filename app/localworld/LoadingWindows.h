#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The loading screen as the package brings it: the background the screen is covered with, and the
// quest's title on its band over the place of the symbol, both fitted to the screen.
Files loadingWindows();

} // namespace vardel::localworld
