#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The equipment screens' layouts, texts and pictures: the select screen with its pages and status
// window, the change-equipment screen and its boards, the detail window.
Files equipmentWindows();

} // namespace vardel::localworld
