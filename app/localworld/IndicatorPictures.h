#pragma once

#include "localworld/Canvas.h"
#include "localworld/Files.h"

namespace vardel::localworld {

// The patch indicator's pictures: the letters of "Now Loading..." in the blocky font, and the
// emblem's thirteen frames on one sheet, a golden wheel whose spoke turns a thirteenth of a round
// from frame to frame while its hub glows brighter.
Files indicatorPictures();

// The letters' face.
inline constexpr Rgba kTickerLetterColour{255, 236, 140, 255};
// The hub of emblem frame n (from 0) is red 255, blue 40 and green kEmblemHubGreen + n × kEmblemHubStep.
inline constexpr int kEmblemHubGreen = 60;
inline constexpr int kEmblemHubStep = 10;

} // namespace vardel::localworld
