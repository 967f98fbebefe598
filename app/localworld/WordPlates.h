#pragma once

#include "localworld/Canvas.h"

#include <string>

namespace vardel::localworld {

// A plate of the fill inside a rim three pixels wide, its words centred on it in the pixel font at the
// scale, light with a dark shadow; no words leaves the plate bare.
std::string wordPlatePng(int width, int height, const std::string& words, const Rgba& fill, const Rgba& rim,
                         int scale = 2);

} // namespace vardel::localworld
