#pragma once

#include "localworld/Files.h"

#include "base/utility/MultiID.h"

namespace vardel::localworld {

// The field the character is warped to: a meadow of 48 x 48 tiles with a path from the first tile,
// where the character arrives, two lakes with their shores and trees about.
constexpr int kFieldColumns = 48;
constexpr int kFieldRows = 48;

jqv::MultiID fieldMapID();

// The map's terrain, its chip and structure sheets and the four info tables every map is read with,
// by the names the field loads them under.
Files fieldMapFiles();

} // namespace vardel::localworld
