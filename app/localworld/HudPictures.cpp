#include "localworld/HudPictures.h"

#include "localworld/Canvas.h"
#include "localworld/PixelFont.h"

#include <algorithm>
#include <string>

namespace vardel::localworld {

namespace {

constexpr int kSize = 80;
constexpr int kIconCentreX = kSize / 2;
constexpr int kIconCentreY = 30;
const Rgba kPlate{28, 44, 92, 255};
const Rgba kRim{214, 172, 64, 255};
const Rgba kInk{250, 240, 214, 255};
const Rgba kDark{20, 16, 30, 255};

using IconPainter = void (*)(Canvas&);

void paintFace(Canvas& canvas)
{
    canvas.fillCircle(kIconCentreX, kIconCentreY, 17, {250, 206, 70, 255});
    canvas.fillCircle(kIconCentreX - 6, kIconCentreY - 4, 2, kDark);
    canvas.fillCircle(kIconCentreX + 6, kIconCentreY - 4, 2, kDark);
    for (int x = -8; x <= 8; ++x) {
        const int y = kIconCentreY + 6 + (64 - x * x) / 24;
        canvas.fillRect(kIconCentreX + x, y, 1, 2, kDark);
    }
}

void paintStamp(Canvas& canvas)
{
    canvas.fillRect(kIconCentreX - 5, kIconCentreY - 18, 10, 16, {170, 110, 60, 255});
    canvas.fillCircle(kIconCentreX, kIconCentreY - 18, 7, {190, 130, 70, 255});
    canvas.fillRect(kIconCentreX - 16, kIconCentreY - 2, 32, 8, {200, 60, 60, 255});
    canvas.fillRect(kIconCentreX - 14, kIconCentreY + 10, 28, 4, {200, 60, 60, 180});
}

void paintBubble(Canvas& canvas)
{
    canvas.fillRect(kIconCentreX - 18, kIconCentreY - 14, 36, 22, kInk);
    for (int row = 0; row < 8; ++row) {
        canvas.fillRect(kIconCentreX - 10, kIconCentreY + 8 + row, 8 - row, 1, kInk);
    }
    for (const int x : {-9, 0, 9}) {
        canvas.fillCircle(kIconCentreX + x, kIconCentreY - 3, 2, kPlate);
    }
}

void paintQuestion(Canvas& canvas)
{
    canvas.fillCircle(kIconCentreX, kIconCentreY, 17, {70, 150, 220, 255});
    paintCentredText(canvas, "?", kIconCentreX + 1, kIconCentreY, 3, kInk);
}

void paintBars(Canvas& canvas)
{
    for (const int y : {-12, -2, 8}) {
        canvas.fillRect(kIconCentreX - 16, kIconCentreY + y, 32, 5, kInk);
    }
}

// The plate: a rounded frame in the HUD's blue and gold, the icon over the word.
std::string buttonPng(IconPainter paintIcon, const std::string& word)
{
    Canvas canvas(kSize, kSize);
    constexpr int kRadius = 12;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int dx = std::max({kRadius - x, x - (kSize - 1 - kRadius), 0});
            const int dy = std::max({kRadius - y, y - (kSize - 1 - kRadius), 0});
            const int distance = dx * dx + dy * dy;
            if (distance > kRadius * kRadius) {
                continue;
            }
            const bool rim = distance > (kRadius - 3) * (kRadius - 3) || x < 3 || y < 3 || x >= kSize - 3 ||
                             y >= kSize - 3;
            canvas.set(x, y, rim ? kRim : shaded(kPlate, (kSize / 2 - y) / 3));
        }
    }
    paintIcon(canvas);
    paintCentredText(canvas, word, kSize / 2, 64, 2, kInk, kDark);
    return canvas.png();
}

} // namespace

Files hudPictures()
{
    return {
        {"gui/HUD/footer_emotion.png", buttonPng(&paintFace, "EMOTE")},
        {"gui/HUD/footer_stamp.png", buttonPng(&paintStamp, "STAMP")},
        {"gui/HUD/footer_chat.png", buttonPng(&paintBubble, "CHAT")},
        {"gui/HUD/footer_guide.png", buttonPng(&paintQuestion, "GUIDE")},
        {"gui/HUD/footer_menu.png", buttonPng(&paintBars, "MENU")},
    };
}

} // namespace vardel::localworld
