#pragma once

#include "localworld/Canvas.h"

#include <string>

namespace vardel::localworld {

// Words painted into the pictures in a blocky font of 5 x 7 cells, each cell `scale` pixels wide:
// capitals, digits, the space and ".!-:/%". Other characters are left as gaps.
int textWidth(const std::string& text, int scale);
constexpr int textHeight(int scale)
{
    return 7 * scale;
}
// Paints the text with its top left corner at (left, top), with a shadow one cell down and right
// when `shadow` is not transparent.
void paintText(Canvas& canvas, const std::string& text, int left, int top, int scale, const Rgba& colour,
               const Rgba& shadow = Rgba{0, 0, 0, 0});
// Paints the text centred on the point.
void paintCentredText(Canvas& canvas, const std::string& text, int centreX, int centreY, int scale,
                      const Rgba& colour, const Rgba& shadow = Rgba{0, 0, 0, 0});

} // namespace vardel::localworld
