#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The gacha's windows as the package brings them: the list with its banner cell, the payment and the
// money gacha's detail and the draw's result, on their panels, each button with its word; and the
// pictures of their titles, of the hunters' banner and of the money draw's count, each with its words.
Files gachaWindows();

} // namespace vardel::localworld
