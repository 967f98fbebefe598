/*
 * Paints the HUD's pictures in code and returns them as PNG files under the paths of the GUI.
 * Eight buttons share one plate and differ only in the icon painter and the word given to
 * buttonPng; the band, the marks, the job's name and colour and the parts of the EP bar each have
 * a function of their own. Each picture starts on a fresh canvas, so none depends on another or on
 * the order in which they are made.
 */
#include "localworld/HudPictures.h"

#include "localworld/Canvas.h"
#include "localworld/PixelFont.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vardel::localworld {

namespace {

constexpr int kSize = 80;
constexpr int kIconCentreX = kSize / 2;
// Ten pixels above the plate's middle, which leaves the foot free for the word centred at 64.
constexpr int kIconCentreY = 30;
const Rgba kPlate{28, 44, 92, 255};
const Rgba kRim{214, 172, 64, 255};
const Rgba kInk{250, 240, 214, 255};
const Rgba kDark{20, 16, 30, 255};
// The size of the trough and the rim, which have to match to lie over each other. The gauge is 8
// less each way, 124 x 12, which makes a margin of 4 on each side when centred.
constexpr int kEPWidth = 132;
constexpr int kEPHeight = 20;

using IconPainter = void (*)(Canvas&);

void paintFace(Canvas& canvas)
{
    canvas.fillCircle(kIconCentreX, kIconCentreY, 17, {250, 206, 70, 255});
    canvas.fillCircle(kIconCentreX - 6, kIconCentreY - 4, 2, kDark);
    canvas.fillCircle(kIconCentreX + 6, kIconCentreY - 4, 2, kDark);
    for (int x = -8; x <= 8; ++x) {
        // Bends the mouth into a smile, as y grows downwards: the division gives 2 for x from -4
        // to 4, 1 at 5 and 6 and 0 at 7 and 8 on either side, so the ends sit highest.
        const int y = kIconCentreY + 6 + (64 - x * x) / 24;
        canvas.fillRect(kIconCentreX + x, y, 1, 2, kDark);
    }
}

void paintStamp(Canvas& canvas)
{
    canvas.fillRect(kIconCentreX - 5, kIconCentreY - 18, 10, 16, {170, 110, 60, 255});
    canvas.fillCircle(kIconCentreX, kIconCentreY - 18, 7, {190, 130, 70, 255});
    canvas.fillRect(kIconCentreX - 16, kIconCentreY - 2, 32, 8, {200, 60, 60, 255});
    // The stamp's print: fainter through its alpha of 180, and four rows below the base, which
    // ends at row 35 while the print starts at 40.
    canvas.fillRect(kIconCentreX - 14, kIconCentreY + 10, 28, 4, {200, 60, 60, 180});
}

void paintBubble(Canvas& canvas)
{
    canvas.fillRect(kIconCentreX - 18, kIconCentreY - 14, 36, 22, kInk);
    for (int row = 0; row < 8; ++row) {
        // The tail's left edge stays put while its width falls from 8 to 1, so it ends in a point
        // at the lower left.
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

void paintCup(Canvas& canvas)
{
    const Rgba gold{250, 200, 70, 255};
    canvas.fillEllipse(kIconCentreX, kIconCentreY - 8, 12, 10, gold);
    // Squares off the upper half of the ellipse, whose top is also at row 12, and so gives the
    // bowl a flat brim.
    canvas.fillRect(kIconCentreX - 12, kIconCentreY - 18, 24, 10, gold);
    canvas.fillRect(kIconCentreX - 3, kIconCentreY, 6, 8, gold);
    canvas.fillRect(kIconCentreX - 10, kIconCentreY + 8, 20, 5, gold);
}

// The farther friend is painted first, so that the nearer one covers part of it.
void paintFriends(Canvas& canvas)
{
    const Rgba near{120, 200, 240, 255};
    const Rgba far{70, 150, 200, 255};
    canvas.fillCircle(kIconCentreX + 8, kIconCentreY - 10, 6, far);
    canvas.fillEllipse(kIconCentreX + 8, kIconCentreY + 8, 10, 8, far);
    canvas.fillCircle(kIconCentreX - 6, kIconCentreY - 8, 7, near);
    canvas.fillEllipse(kIconCentreX - 6, kIconCentreY + 10, 12, 8, near);
}

void paintBag(Canvas& canvas)
{
    const Rgba cloth{200, 140, 70, 255};
    canvas.fillEllipse(kIconCentreX, kIconCentreY + 2, 15, 13, cloth);
    canvas.fillRect(kIconCentreX - 6, kIconCentreY - 16, 12, 6, shaded(cloth, -30));
    paintCentredText(canvas, "G", kIconCentreX, kIconCentreY + 3, 2, {250, 220, 90, 255});
}

// The top band: the HUD's blue, see-through, over a gold line along its foot.
std::string bandPng()
{
    constexpr int kWidth = 720;
    constexpr int kHeight = 120;
    Canvas canvas(kWidth, kHeight);
    for (int y = 0; y < kHeight - 3; ++y) {
        // Darkens by one step every 8 rows, from 0 at the top to -14 at row 116. The alpha is set
        // afterwards, so the shading has no say in it.
        Rgba fill = shaded(kPlate, -y / 8);
        fill[3] = 210;
        canvas.fillRect(0, y, kWidth, 1, fill);
    }
    canvas.fillRect(0, kHeight - 3, kWidth, 3, kRim);
    return canvas.png();
}

// A small round mark: the coin for the money, the gem for the payment points.
std::string markPng(const Rgba& colour)
{
    constexpr int kMark = 24;
    Canvas canvas(kMark, kMark);
    // Radius 11 under radius 9 leaves a dark rim of 2 pixels; the light spot goes on last, up and
    // to the left.
    canvas.fillCircle(kMark / 2, kMark / 2, kMark / 2 - 1, shaded(colour, -50));
    canvas.fillCircle(kMark / 2, kMark / 2, kMark / 2 - 3, colour);
    canvas.fillCircle(kMark / 2 - 3, kMark / 2 - 3, 3, shaded(colour, 60));
    return canvas.png();
}

// The EP bar's parts: the dark trough, the gauge that fills it from the left, the gold rim laid over
// both, and the counter's words.
std::string troughPng()
{
    Canvas canvas(kEPWidth, kEPHeight);
    canvas.fillRect(0, 0, kEPWidth, kEPHeight, kDark);
    return canvas.png();
}

std::string gaugePng()
{
    Canvas canvas(kEPWidth - 8, kEPHeight - 8);
    for (int y = 0; y < canvas.height(); ++y) {
        // Runs from 30 lighter at the top to 80 darker at the last row, 11; row 3 has the plain
        // colour.
        canvas.fillRect(0, y, canvas.width(), 1, shaded({60, 200, 150, 255}, 30 - 10 * y));
    }
    return canvas.png();
}

// Paints the four edges only, 2 pixels thick; the middle stays unpainted so that the gauge and the
// trough show through.
std::string rimPng()
{
    Canvas canvas(kEPWidth, kEPHeight);
    canvas.fillRect(0, 0, kEPWidth, 2, kRim);
    canvas.fillRect(0, kEPHeight - 2, kEPWidth, 2, kRim);
    canvas.fillRect(0, 0, 2, kEPHeight, kRim);
    canvas.fillRect(kEPWidth - 2, 0, 2, kEPHeight, kRim);
    return canvas.png();
}

std::string wordPng(const std::string& word)
{
    // The 2 extra pixels each way go with the second colour passed to paintText; jobNamePng passes
    // a single colour and measures its word exactly.
    Canvas canvas(textWidth(word, 2) + 2, textHeight(2) + 2);
    paintText(canvas, word, 0, 0, 2, kInk, kDark);
    return canvas.png();
}

// The information bar marks the hunter's job with its name over a band of its colour, a little
// larger than the name so that the band shows round it.
std::string jobNamePng()
{
    Canvas canvas(textWidth("HUNTER", 2), textHeight(2));
    paintText(canvas, "HUNTER", 0, 0, 2, kInk);
    return canvas.png();
}

std::string jobColourPng()
{
    constexpr int kWidth = 80;
    constexpr int kHeight = 24;
    const Rgba rust{150, 70, 45, 255};
    Canvas canvas(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        // The band's ends are cut at a slant.
        const int inset = std::abs(kHeight / 2 - y) / 2;
        // The inset is 6 at the top row, 0 around the middle and 5 at the last row, so the band is
        // 68 wide at the top and 80 at its widest. The first three rows form a bright edge, and
        // below it the shade falls from 10 to 0.
        canvas.fillRect(inset, y, kWidth - 2 * inset, 1, shaded(rust, y < 3 ? 40 : (kHeight - y) / 2));
    }
    canvas.outline(-70);
    return canvas.png();
}

// The plate: a rounded frame in the HUD's blue and gold, the icon over the word.
std::string buttonPng(IconPainter paintIcon, const std::string& word)
{
    Canvas canvas(kSize, kSize);
    constexpr int kRadius = 12;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // How far the pixel lies inside a corner's strip, or 0 between the strips. At 0, 0
            // both are 12, and 288 is more than 144, so the pixel stays unpainted and the corner
            // comes out round.
            const int dx = std::max({kRadius - x, x - (kSize - 1 - kRadius), 0});
            const int dy = std::max({kRadius - y, y - (kSize - 1 - kRadius), 0});
            const int distance = dx * dx + dy * dy;
            if (distance > kRadius * kRadius) {
                continue;
            }
            // Keeps the rim 3 pixels wide round the corners as well as along the sides. At
            // mid-height x = 2 gives 10 * 10 = 100, more than 81, and is rim; x = 3 gives just 81
            // and is plate.
            const bool rim = distance > (kRadius - 3) * (kRadius - 3) || x < 3 || y < 3 || x >= kSize - 3 ||
                             y >= kSize - 3;
            // Shades the plate from 13 lighter at the top to 13 darker at the foot.
            canvas.set(x, y, rim ? kRim : shaded(kPlate, (kSize / 2 - y) / 3));
        }
    }
    // The icon and the word have to follow the plate, which would otherwise paint over them.
    paintIcon(canvas);
    paintCentredText(canvas, word, kSize / 2, 64, 2, kInk, kDark);
    return canvas.png();
}

} // namespace

// Paints the whole set again at each call, as nothing is cached. A new button needs only a painter
// that works around the icon centre, a word and a path.
Files hudPictures()
{
    return {
        {"gui/HUD/footer_emotion.png", buttonPng(&paintFace, "EMOTE")},
        {"gui/HUD/footer_stamp.png", buttonPng(&paintStamp, "STAMP")},
        {"gui/HUD/footer_chat.png", buttonPng(&paintBubble, "CHAT")},
        {"gui/HUD/footer_guide.png", buttonPng(&paintQuestion, "GUIDE")},
        {"gui/HUD/footer_menu.png", buttonPng(&paintBars, "MENU")},
        {"gui/HUD/info_trophy.png", buttonPng(&paintCup, "TROPHY")},
        {"gui/HUD/info_community.png", buttonPng(&paintFriends, "FRIEND")},
        {"gui/HUD/info_shop.png", buttonPng(&paintBag, "SHOP")},
        {"gui/HUD/info_band.png", bandPng()},
        {"gui/HUD/info_money.png", markPng({240, 190, 60, 255})},
        {"gui/HUD/jobname/field_parameter_job_001.png", jobNamePng()},
        {"gui/HUD/jobcolor/field_parameter_parts_001.png", jobColourPng()},
        {"gui/HUD/info_payment.png", markPng({90, 210, 230, 255})},
        {"gui/Battle/bat_ep_base.png", troughPng()},
        {"gui/Battle/bat_ep_gauge.png", gaugePng()},
        {"gui/Battle/bat_ep_waku.png", rimPng()},
        {"gui/Battle/bat_ep_font01.png", wordPng("EP")},
        {"gui/Battle/bat_ep_font02.png", wordPng("/")},
    };
}

} // namespace vardel::localworld
