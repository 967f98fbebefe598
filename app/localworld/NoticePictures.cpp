/*
 * Paints the notices' pictures in code and hands them back as PNG data under the paths they are
 * loaded by.
 */
#include "localworld/NoticePictures.h"

#include "localworld/Canvas.h"

#include <cstdlib>

namespace vardel::localworld {

namespace {

constexpr Rgba kGold{210, 170, 60, 255};

// A ring around a four-pointed star, pale and nearly clear, so that the words over it read.
std::string crestPng()
{
    constexpr int kSize = 320;
    constexpr int kCentre = kSize / 2;
    constexpr int kRingOuter = 150;
    constexpr int kRingInner = 134;
    constexpr int kPoint = 120;
    constexpr int kWaist = 26;
    const Rgba faint{150, 170, 230, 36};
    Canvas canvas(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int dx = std::abs(x - kCentre);
            const int dy = std::abs(y - kCentre);
            // The distance stays squared, which spares a root: the ring takes 134 * 134 = 17956 to
            // 150 * 150 = 22500, so a pixel 140 straight out, at 19600, is on it.
            const int distance = dx * dx + dy * dy;
            const bool ring = distance <= kRingOuter * kRingOuter && distance >= kRingInner * kRingInner;
            // Two crossed rhombuses make the star. The first is dx / 26 + dy / 120 <= 1 multiplied
            // out to stay in integers, reaching 120 up and down but 26 sideways; the second swaps
            // the axes.
            const bool star =
                dx * kPoint + dy * kWaist <= kWaist * kPoint || dy * kPoint + dx * kWaist <= kWaist * kPoint;
            if (ring || star) {
                canvas.set(x, y, faint);
            }
        }
    }
    return canvas.png();
}

// A gold rule six pixels high, lit along its top.
std::string linePng()
{
    constexpr int kWidth = 12;
    constexpr int kHeight = 6;
    Canvas canvas(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        canvas.fillRect(0, y, kWidth, 1, shaded(kGold, y == 0 ? 40 : (y == kHeight - 1 ? -80 : 0)));
    }
    return canvas.png();
}

} // namespace

Files noticePictures()
{
    Files files;
    files["gui/notify/mark.png"] = crestPng();
    files["gui/notify/line.png"] = linePng();
    files["gui/notify/touch.png"] = Canvas(40, 40).png();
    return files;
}

} // namespace vardel::localworld
