#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The field's map, as wide and deep as kFieldMapSide tiles of one walkable ground chip, with its chip,
// structure, shadow and border tables and its texture sheets.
constexpr int kFieldMapSide = 12;
Files fieldMap();

} // namespace vardel::localworld
