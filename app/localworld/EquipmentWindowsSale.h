#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The equipment list's sell-mode windows: the automatic pick's options and the sell confirmation, with
// their pictures and words.
Files equipmentSaleWindows();

} // namespace vardel::localworld
