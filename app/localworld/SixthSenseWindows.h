#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The sixth-sense screens' look and layouts: the settings table with its pictures and digit sheets, the
// equipped panel of the equipment screen, the group and item pages, the detail and confirmation windows.
Files sixthSenseWindows();

} // namespace vardel::localworld
