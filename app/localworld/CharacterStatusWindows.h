#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The character detail's status page on the right of the character: a box of the status values, each
// with its bar, above a box of the six elements set around their chart; each box's button changes
// what it shows.
Files characterStatusWindows();

} // namespace vardel::localworld
