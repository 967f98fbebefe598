#pragma once

#include "localworld/Files.h"

#include <cstdint>
#include <string>

namespace vardel::localworld {

// The equipment screens' layouts, texts and pictures: the select screen with its pages and status
// window, the change-equipment screen and its boards, the detail window.
Files equipmentWindows();

// Where the icon of a weapon's picture number is, as the equipment icons look it up.
std::string weaponIconPath(std::uint32_t icon);

} // namespace vardel::localworld
