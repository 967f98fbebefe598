#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The payment gacha's windows as the package brings them: the list with its banner cell, the detail
// and the draw's result, on their panels, each button with its word; and the pictures of their titles
// and of the hunters' banner, each with its words.
Files gachaWindows();

} // namespace vardel::localworld
