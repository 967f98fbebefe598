#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The gift box's page as the package brings it: its title bar, its list, its pager with the sort
// button and its action buttons, each button with its word; a gift's row and its detail.
Files giftWindows();

} // namespace vardel::localworld
