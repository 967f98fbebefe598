/*
 * Paints a plate in layers, back to front, on one canvas and returns its PNG.
 */
#include "localworld/WordPlates.h"

#include "localworld/PixelFont.h"

namespace vardel::localworld {

std::string wordPlatePng(int width, int height, const std::string& words, const Rgba& fill, const Rgba& rim,
                         int scale)
{
    constexpr int kRim = 3;
    Canvas canvas(width, height);
    canvas.fillRect(0, 0, width, height, rim);
    // Leaves the rim showing on all sides: a 100 by 40 plate gets a 94 by 34 fill.
    canvas.fillRect(kRim, kRim, width - 2 * kRim, height - 2 * kRim, fill);
    paintCentredText(canvas, words, width / 2, height / 2, scale, Rgba{250, 240, 214, 255},
                     Rgba{20, 16, 30, 255});
    return canvas.png();
}

} // namespace vardel::localworld
