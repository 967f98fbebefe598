/*
 * Draws the title, login, download and character creation pictures in code and returns them as PNG
 * bytes, keyed by their paths under gui. entrancePictures assembles the set: it fills the map with
 * the title's and login's pieces itself, then hands the same map to two helpers that add the
 * download's and the character creation's. The painters each work on a canvas of their own and
 * share nothing but the colours at the top, so their order is free as long as no path is used
 * twice; a repeated path would replace the earlier picture.
 */
#include "localworld/EntrancePictures.h"

#include "localworld/Canvas.h"
#include "localworld/GenderFigures.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vardel::localworld {

namespace {

const Rgba kNavy{24, 30, 72, 255};
const Rgba kGold{222, 180, 70, 255};
const Rgba kCream{250, 240, 214, 255};
const Rgba kShadow{40, 24, 10, 255};

// A button: a rounded plate in the colour, lit at the top, with its word in the middle.
std::string buttonPng(int width, int height, const Rgba& colour, const std::string& word, const Rgba& ink)
{
    Canvas canvas(width, height);
    const int radius = height / 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Zero between the corners, and 1 to radius inside a corner's columns, growing towards
            // the edge. On a button 200 by 80 the radius is 20, so x = 0 and x = 199 both give 20
            // and the two ends come out alike.
            const int cornerX =
                x < radius ? radius - x : (x >= width - radius ? x - (width - radius - 1) : 0);
            const int cornerY =
                y < radius ? radius - y : (y >= height - radius ? y - (height - radius - 1) : 0);
            // Outside the quarter circle the pixel is left untouched and so stays transparent. At
            // the very corner of that button 20 * 20 + 20 * 20 = 800 exceeds 400, so it is
            // skipped.
            if (cornerX * cornerX + cornerY * cornerY > radius * radius) {
                continue;
            }
            // The straight tests alone would leave the rim broken at the rounded corners; the last
            // one carries its 3 pixels around the arc.
            const bool rim = x < 3 || y < 3 || x >= width - 3 || y >= height - 3 ||
                             cornerX * cornerX + cornerY * cornerY > (radius - 3) * (radius - 3);
            // Falls from about +20 at the top through 0 in the middle to about -20 at the foot,
            // whatever the height.
            const int light = (height / 2 - y) * 40 / height;
            canvas.set(x, y, rim ? shaded(colour, -70) : shaded(colour, light));
        }
    }
    // The largest whole scale that keeps the word within four fifths of the width and a twelfth of
    // the height per font pixel, but at least 2, even for a word too long for that. The inner max
    // keeps an empty word from dividing by zero.
    const int scale = std::max(2, std::min(height / 12, width * 4 / 5 / std::max(1, textWidth(word, 1))));
    paintCentredText(canvas, word, width / 2, height / 2, scale, ink, shaded(colour, -90));
    return canvas.png();
}

// The gauge's rim, drawn over its bar: a gold border around a clear middle.
std::string gaugeRimPng()
{
    constexpr int kWidth = 48;
    constexpr int kHeight = 34;
    constexpr int kRim = 5;
    Canvas canvas(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The distance to the nearest edge, 0 on the outermost pixels. Those from 0 to 4 are
            // painted, which leaves a clear middle of 38 by 24 for the bar to show through.
            const int inset = std::min(std::min(x, y), std::min(kWidth - 1 - x, kHeight - 1 - y));
            if (inset < kRim) {
                // The first and last lines of the rim are dark, and the three between them fall
                // from +10 over 0 to -10, which makes the border look raised.
                canvas.set(x, y,
                           inset == 0 || inset == kRim - 1 ? shaded(kGold, -90)
                                                           : shaded(kGold, 20 - 10 * inset));
            }
        }
    }
    return canvas.png();
}

// The download: a word for each of the patcher's states, the gauge's trough, bar and rim.
void addPatchDownload(Files& files)
{
    const char* const words[] = {"DOWNLOADING", "STARTING", "CHECKING", "PREPARING", "CONNECTING",
                                 "COMPLETE!",   "CANCELED", "FAILED",   "NO SPACE",  "WAITING"};
    // The pictures are numbered from 1 and the words from 0, so title_font01 is DOWNLOADING and
    // title_font10 is WAITING. The order of the words is therefore fixed by the numbers, and the
    // loop's end must match their count.
    for (int font = 1; font <= 10; ++font) {
        char path[64];
        std::snprintf(path, sizeof path, "gui/title/title_font%02d.png", font);
        files[path] = wordPng(words[font - 1]);
    }
    files["gui/title/image9Slice/title_gauge01.png"] = framePng(40, 24, {30, 30, 40, 255}, {60, 60, 80, 255});
    files["gui/title/image9Slice/title_gauge02.png"] = gaugeRimPng();
    Canvas bar(420, 20);
    for (int y = 0; y < bar.height(); ++y) {
        // One line at a time, from +60 at the top to -54 at the foot, which rounds the bar.
        bar.fillRect(0, y, bar.width(), 1, shaded({90, 200, 120, 255}, (bar.height() / 2 - y) * 6));
    }
    files["gui/title/title_gauge_expbar_move.png"] = bar.png();
}

// A round plate with an arrow pointing to the side where the other gender stands.
std::string arrowButtonPng(bool pointsRight)
{
    constexpr int kSize = 96;
    Canvas canvas(kSize, kSize);
    const Rgba plate{90, 90, 170, 255};
    // The dark disc is 4 pixels larger in radius than the plate painted over it, and what remains
    // visible is the rim.
    canvas.fillCircle(kSize / 2, kSize / 2, kSize / 2 - 1, shaded(plate, -70));
    canvas.fillCircle(kSize / 2, kSize / 2, kSize / 2 - 5, plate);
    // The two directions mirror each other about the middle of 48: pointing right the tip is at 72
    // and the tail at 32, pointing left they are at 24 and 64.
    const int tip = pointsRight ? kSize * 3 / 4 : kSize / 4;
    const int tail = pointsRight ? kSize / 3 : kSize * 2 / 3;
    canvas.fillLine(tail, kSize / 4, tip, kSize / 2, 5, kCream);
    canvas.fillLine(tip, kSize / 2, tail, kSize * 3 / 4, 5, kCream);
    return canvas.png();
}

void addCharacterCreation(Files& files)
{
    files["gui/characreate/slice/charaselect_titlebase.png"] = framePng(64, 64, kNavy, kGold);
    files["gui/characreate/charaselect_title01.png"] =
        buttonPng(320, 70, {60, 70, 140, 255}, "CHOOSE", kCream);
    files["gui/characreate/charaselect_ok.png"] = buttonPng(200, 80, {70, 150, 70, 255}, "OK", kCream);
    files["gui/characreate/charaselect_change01.png"] = arrowButtonPng(true);
    files["gui/characreate/charaselect_change02.png"] = arrowButtonPng(false);
    for (const int gender : {kManFigure, kWomanFigure}) {
        // The gender's number is part of the name behind a fixed zero, so it has to be a single
        // digit. The last digit then picks the front, the back or the badge.
        const std::string stem = "gui/characreate/charaselect_0" + std::to_string(gender) + "_0";
        files[stem + "1.png"] = genderFrontFigurePng(gender);
        files[stem + "2.png"] = genderBackFigurePng(gender);
        files[stem + "3.png"] = genderSymbolPng(gender);
    }
}

// The consent box: a cream square in a gold rim, ticked in green once the terms are agreed to.
std::string checkBoxPng(bool ticked)
{
    constexpr int kSize = 40;
    Canvas canvas(kSize, kSize);
    // Each square covers the middle of the one before: 2 pixels of dark edge and 3 of gold remain
    // around a cream field of 30 by 30.
    canvas.fillRect(0, 0, kSize, kSize, shaded(kGold, -90));
    canvas.fillRect(2, 2, kSize - 4, kSize - 4, kGold);
    canvas.fillRect(5, 5, kSize - 10, kSize - 10, kCream);
    if (ticked) {
        const Rgba green{40, 150, 60, 255};
        // Both strokes meet at 17, 28, the tick's lowest point, as y grows downwards.
        canvas.fillLine(10, 20, 17, 28, 3, green);
        canvas.fillLine(17, 28, 31, 10, 3, green);
    }
    return canvas.png();
}

} // namespace

// The title picture: the game's name in gold over a dark outline, on a transparent ground.
std::string titlePng()
{
    constexpr int kScale = 8;
    const std::string name = "VARDEL";
    // Two font pixels of margin on each side, 16 in all, leave room for the outline, which reaches
    // 3 pixels beyond the letters.
    const int width = textWidth(name, kScale) + 4 * kScale;
    const int height = textHeight(kScale) + 4 * kScale;
    Canvas canvas(width, height);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // The name is stamped nine times in the dark colour, shifted by 3 pixels in each
            // direction; the gold one painted afterwards covers the middle and leaves the outline.
            paintText(canvas, name, 2 * kScale + dx * 3, 2 * kScale + dy * 3, kScale, kShadow);
        }
    }
    paintText(canvas, name, 2 * kScale, 2 * kScale, kScale, kGold);
    // A lighter top half of each letter, as on a struck metal plate.
    for (int y = 2 * kScale; y < 2 * kScale + textHeight(kScale) / 2; ++y) {
        for (int x = 0; x < width; ++x) {
            // The exact comparison picks the letters' own pixels and passes over the outline and
            // the ground, so it depends on the letters being painted in unmixed gold.
            if (canvas.at(x, y) == kGold) {
                canvas.set(x, y, shaded(kGold, 30));
            }
        }
    }
    return canvas.png();
}

// The banner the title picture rests on: a ribbon with cut ends.
std::string bannerPng()
{
    constexpr int kWidth = 420;
    constexpr int kHeight = 110;
    Canvas canvas(kWidth, kHeight);
    const Rgba ribbon{150, 30, 40, 255};
    for (int y = 0; y < kHeight; ++y) {
        // The cut is deepest at mid height: there the notch is 0 and the row runs from 30 to 390,
        // while at y = 0 it is 30 and the row spans the full 420.
        const int notch = std::abs(y - kHeight / 2) * 30 / (kHeight / 2);
        for (int x = 30 - notch; x < kWidth - 30 + notch; ++x) {
            const bool edge = y < 5 || y >= kHeight - 5;
            canvas.set(x, y, edge ? kGold : shaded(ribbon, (kHeight / 2 - y) / 3));
        }
    }
    return canvas.png();
}

// A word on a transparent ground, as the patch download's state pictures show it.
std::string wordPng(const std::string& word)
{
    constexpr int kScale = 4;
    // The word starts in the corner, so the 8 extra pixels lie to its right and below it, where
    // they give the shadow room.
    Canvas canvas(textWidth(word, kScale) + 2 * kScale, textHeight(kScale) + 2 * kScale);
    paintText(canvas, word, 0, 0, kScale, kCream, kShadow);
    return canvas.png();
}

Files entrancePictures()
{
    Files files;
    files["gui/title/title_pach.png"] = titlePng();
    files["gui/title/title_pach02.png"] = titlePng();
    files["gui/title/title_base01.png"] = bannerPng();
    files["gui/title/image9Slice/title_base.png"] = framePng(96, 96, kNavy, kGold);
    files["gui/title/image9Slice/title_base_02.png"] =
        framePng(64, 64, {236, 224, 196, 255}, {120, 84, 40, 255});
    files["gui/title/image9Slice/title_version_base.png"] =
        framePng(40, 40, {20, 20, 60, 255}, {90, 90, 150, 255});
    files["gui/title/title_ok.png"] = buttonPng(260, 96, {230, 170, 40, 255}, "START", kCream);
    // The cover grows opaque over the disabled button as the download proceeds.
    files["gui/title/title_ok_cover.png"] = buttonPng(260, 96, {230, 170, 40, 255}, "START", kCream);
    files["gui/title/takeover01_02.png"] = buttonPng(220, 70, {60, 120, 170, 255}, "HAND-OVER", kCream);
    // The same size and word as the button it covers, in grey, so the two coincide when laid over
    // each other.
    files["gui/title/takeover01_02_cover.png"] =
        buttonPng(220, 70, {110, 110, 110, 255}, "HAND-OVER", kCream);
    files["gui/title/title01_button01.png"] = buttonPng(200, 70, {190, 60, 60, 255}, "NO", kCream);
    files["gui/title/title01_button02.png"] = buttonPng(200, 70, {60, 160, 70, 255}, "YES", kCream);
    files["gui/title/news.png"] = buttonPng(96, 40, {90, 120, 200, 255}, "NEWS", kCream);
    files["gui/title/takeover03.png"] = buttonPng(220, 70, {60, 120, 170, 255}, "HAND-OVER", kCream);
    files["gui/title/takeover03_cover.png"] = buttonPng(220, 70, {110, 110, 110, 255}, "HAND-OVER", kCream);
    files["gui/title/mainte02_maintenance_base.png"] = framePng(96, 96, {60, 30, 30, 255}, kGold);
    files["gui/title/mainte02_maintenance.png"] = wordPng("MAINTENANCE");
    files["gui/splash/logo.png"] = titlePng();
    files["gui/common_base/checkbox01.png"] = checkBoxPng(false);
    files["gui/common_base/checkbox02.png"] = checkBoxPng(true);
    addPatchDownload(files);
    addCharacterCreation(files);
    return files;
}

} // namespace vardel::localworld
