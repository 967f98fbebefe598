#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The quest rewards' icons as the package brings them: the reward icon with its count, the item icon
// it shows an item in, and the picture of the poro the quests pay.
Files questRewardWindows();

} // namespace vardel::localworld
