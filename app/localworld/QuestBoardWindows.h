#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The quest board's windows as the package brings them: the chapter list with its chapter row and the
// board with its quest row, with the pictures and the texts they read.
Files questBoardWindows();

} // namespace vardel::localworld
