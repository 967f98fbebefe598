#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The equipment icon's mark of a prize sent to the gift box.
constexpr const char* kGiftMark = "gui/common_base/icon/icon_soubi/gift.png";

// The layout scripts of the scenes, the HUD, the windows and the pop-ups on the way to the field, the
// toolkit's drop-down list with its entry and pictures, and the shared scripts the client loads at
// start-up.
Files layouts();

} // namespace vardel::localworld
