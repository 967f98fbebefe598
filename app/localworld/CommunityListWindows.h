#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The community board's clan and party lists and their rows, placed where the friend list's stand:
// a title over the rows, the party's buttons at the foot; each row a plate with the member's face,
// name, job, level and power, a party member's quest and channel besides.
Files communityListWindows();

} // namespace vardel::localworld
