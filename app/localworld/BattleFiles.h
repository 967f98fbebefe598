#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// What the quest's battle reads: its field's background, the characters' shadow, the command menu's,
// the skills' and the lock-on's pictures, the start count's digits, the weather and lock-on effects,
// the battle's music, the plates' titles and the battle's productions, in which the figures move.
Files battleFiles();

} // namespace vardel::localworld
