#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The field HUD's panels as the package brings them: the information bar along the top (the job and
// its level, the money, the payment points, the place of the limit timer, the trophy, community and
// shop buttons with their covers) and the field channel name under it.
Files fieldHudWindows();

} // namespace vardel::localworld
