#pragma once

#include <string>

namespace vardel::localworld {

// The ground a field tile shows.
enum class Ground { kGrass, kMeadow, kFlowers, kPath, kWater };

// The sides of a water tile that border land and so carry a shore, as bits.
enum WaterShore : int {
    kShoreNextColumn = 1,
    kShorePreviousColumn = 2,
    kShoreNextRow = 4,
    kShorePreviousRow = 8,
};

// A picture's box in a sheet, in texture coordinates.
struct SheetBox {
    float left;
    float top;
    float right;
    float bottom;
};

// A chip's picture is a block seen from above: its top diamond of 88 x 44 pixels over its two front
// sides, one level (22 pixels) high.
constexpr int kChipWidth = 88;
constexpr int kChipHeight = 66;
// The tree standing on a tile: its picture's size and how far its foot sits below the tile's centre.
constexpr int kTreeWidth = 64;
constexpr int kTreeHeight = 96;
constexpr int kTreeFoot = 10;

// Every chip of the sheet: three grasses, the path and the water with each set of shores.
int chipCount();
// The chip of the ground; `shores` only tells the water's chips apart.
int chipIndex(Ground ground, int shores);
SheetBox chipBox(int chip);
std::string chipSheetPng();
std::string structureSheetPng();
SheetBox treeBox();

// The field's backdrop behind the map: a sky over a far sea.
std::string fieldBackgroundPng();

// The ring a tapped tile shows, flat on the ground: its picture's size and the picture.
constexpr int kTapRingWidth = 56;
constexpr int kTapRingHeight = 28;
std::string tapRingPng();

} // namespace vardel::localworld
