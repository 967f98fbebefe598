/*
 * Draws the loading ticker's letters and the turning emblem in memory and returns them as files
 * keyed by resource path. Each letter becomes a PNG of its own, while the emblem's frames share
 * one DDS texture that a separate sheet file cuts into named cells. Texture and sheet are built by
 * two independent loops that agree only through the shared frame count and cell size, so a change
 * to the frame layout has to reach both.
 */
#include "localworld/IndicatorPictures.h"

#include "localworld/PixelFont.h"

#include "base/indicator/BackgroundPatchDisplay.h"
#include "game/testing/resource/NumberSheetFiles.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace vardel::localworld {

namespace {

constexpr const char* kLetterPrefix = "gui/system/indicator/indicator/top_status_txt_";
constexpr const char* kEmblemSheet = "gui/system/indicator/indicator.bss";
constexpr const char* kEmblemTexture = "indicator.dds";
constexpr const char* kEmblemDirectory = "gui/system/indicator/";
constexpr int kLetterScale = 3;
constexpr int kEmblemSize = 30;
// The frames stand in one row: thirteen cells of 30 pixels take 390 of the 512, and the height of
// 32 leaves two rows spare.
constexpr int kTextureWidth = 512;
constexpr int kTextureHeight = 32;
constexpr Rgba kShadow{60, 30, 10, 255};
constexpr Rgba kGold{230, 180, 60, 255};

// A letter's picture: its glyph with a shadow, one cell of room on the right.
std::string letterPicture(const std::string& glyph)
{
    Canvas canvas(textWidth(glyph, kLetterScale) + 2 * kLetterScale, textHeight(kLetterScale) + kLetterScale);
    paintText(canvas, glyph, 0, 0, kLetterScale, kTickerLetterColour, kShadow);
    return canvas.png();
}

// The wheel of frame `frame`, drawn with its top left corner at `left` of the canvas.
void paintEmblemFrame(Canvas& canvas, int frame, int left)
{
    const int centre = kEmblemSize / 2;
    constexpr int kRim = 13;
    constexpr int kInside = 10;
    for (int y = 0; y < kEmblemSize; ++y) {
        for (int x = 0; x < kEmblemSize; ++x) {
            const int dx = x - centre;
            const int dy = y - centre;
            const int distance = dx * dx + dy * dy;
            // Squared distances avoid a root: the ring keeps pixels more than 10 and at most 13
            // from the centre, so it spans 2 to 28 and stays inside its own 30-pixel cell.
            if (distance <= kRim * kRim && distance > kInside * kInside) {
                canvas.set(left + x, y, kGold);
            }
        }
    }
    constexpr double kPi = 3.14159265358979323846;
    const double angle = 2.0 * kPi * frame / jqv::indicator::BackgroundPatchDisplay::kEmblemFrameCount;
    // The steps run from -10 to 10 along the angle, so the spoke is a whole diameter. Frame 0 lies
    // level, with block centres from x = 5 to 25.
    for (int step = 0; step <= 2 * kInside; ++step) {
        const double along = step - kInside;
        const int x = centre + static_cast<int>(std::lround(std::cos(angle) * along));
        const int y = centre + static_cast<int>(std::lround(std::sin(angle) * along));
        canvas.fillRect(left + x - 1, y - 1, 3, 3, kGold);
    }
    // Painted last so that the hub covers the spoke's middle. Green climbs from 60 to 180 at frame
    // 12; a larger step or more frames must keep it within 255, or the cast wraps.
    const Rgba hub{255, static_cast<std::uint8_t>(kEmblemHubGreen + frame * kEmblemHubStep), 40, 255};
    canvas.fillCircle(left + centre, centre, 3, hub);
}

std::string emblemTexture()
{
    Canvas canvas(kTextureWidth, kTextureHeight);
    for (int frame = 0; frame < jqv::indicator::BackgroundPatchDisplay::kEmblemFrameCount; ++frame) {
        paintEmblemFrame(canvas, frame, frame * kEmblemSize);
    }
    return canvas.dds();
}

std::string emblemSheet()
{
    std::vector<numbersheets::Frame> frames;
    for (int frame = 0; frame < jqv::indicator::BackgroundPatchDisplay::kEmblemFrameCount; ++frame) {
        char name[40];
        // Names count from 01 while frames count from 0: frame 12 is top_status_mandla_13.png, at
        // x = 360.
        std::snprintf(name, sizeof name, "top_status_mandla_%02d.png", frame + 1);
        frames.push_back({name, static_cast<std::int16_t>(frame * kEmblemSize), kEmblemSize, kEmblemSize});
    }
    return numbersheets::sheetFile(frames, kEmblemTexture);
}

} // namespace

Files indicatorPictures()
{
    // The font has capitals only: the small letters of the ticker are drawn as capitals too.
    const std::pair<const char*, const char*> letters[] = {
        {"Ln", "N"}, {"o", "O"}, {"w", "W"}, {"Ll", "L"}, {"a", "A"},
        {"d", "D"},  {"i", "I"}, {"n", "N"}, {"g", "G"},  {"dot", "."},
    };
    Files files;
    for (const auto& [name, glyph] : letters) {
        files[std::string(kLetterPrefix) + name + ".png"] = letterPicture(glyph);
    }
    files[kEmblemSheet] = emblemSheet();
    // The sheet refers to its texture by bare file name, so both use kEmblemTexture and lie in the
    // same directory.
    files[std::string(kEmblemDirectory) + kEmblemTexture] = emblemTexture();
    return files;
}

} // namespace vardel::localworld
