#pragma once

#include "localworld/Canvas.h"
#include "localworld/Files.h"

#include <cstdint>
#include <string>

namespace vardel::localworld {

// The equipment screens' layouts, texts and pictures: the select screen with its pages and status
// window, the change-equipment screen and its boards, the detail window.
Files equipmentWindows();

// The row an item picture centres its word on, and the word's colour: under the marks in the icon's top
// corners, over the level band along its foot.
constexpr int kItemWordCentre = 58;
constexpr Rgba kItemWordColour{250, 240, 200, 255};

// Where the icon of a weapon's picture number is, as the equipment icons look it up.
std::string weaponIconPath(std::uint32_t icon);

} // namespace vardel::localworld
