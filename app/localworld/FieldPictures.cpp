/*
 * Paints the field's pictures pixel by pixel and returns each as PNG bytes: the sheet of ground
 * blocks, the tree, the backdrop and the tap ring. A ground and its shore bits become a chip
 * number in chipIndex; chipSheetPng paints that chip's cell and chipBox tells where it lies, by
 * the same cell arithmetic, so the two must change together. Within a chip, chipColour splits the
 * top from the sides. The irregular detail comes from grain, called with positions and fixed
 * seeds.
 */
#include "localworld/FieldPictures.h"

#include "localworld/Canvas.h"

#include <cmath>

namespace vardel::localworld {

namespace {

// The 5 by 4 cells are exactly filled by 4 land chips and 16 water chips; another chip needs
// another row or column.
constexpr int kSheetColumns = 5;
constexpr int kSheetRows = 4;
// Each chip sits in a cell a few pixels larger than its picture, whose margin repeats the picture's
// edge, so that sampling at a chip's border never reaches its neighbour.
constexpr int kCellWidth = 96;
constexpr int kCellHeight = 72;
constexpr int kMarginX = (kCellWidth - kChipWidth) / 2;
constexpr int kMarginY = (kCellHeight - kChipHeight) / 2;
constexpr int kSheetWidth = kSheetColumns * kCellWidth;
constexpr int kSheetHeight = kSheetRows * kCellHeight;
constexpr int kLandChips = 4;
constexpr int kWaterShoreSets = 16;

const Rgba kGrass{72, 140, 58, 255};
const Rgba kMeadow{92, 156, 64, 255};
const Rgba kPath{178, 148, 100, 255};
const Rgba kWater{42, 98, 172, 255};
const Rgba kWave{96, 152, 218, 255};
const Rgba kFoam{226, 238, 240, 255};
const Rgba kSand{222, 204, 150, 255};
const Rgba kEarth{124, 88, 52, 255};
const Rgba kFlowerColours[] = {{244, 226, 90, 255}, {250, 250, 236, 255}, {232, 112, 152, 255}};

// A point of a chip's top in the diamond's own measure: x and y run from -1 to 1 between its corners.
struct DiamondPoint {
    float x;
    float y;
};

Rgba grassTop(const Rgba& base, int x, int y, int seed)
{
    // The tint runs from -12 to 11: a grain of 30 gives 30 % 24 - 12 = -6. The dark specks below
    // use the next seed, so they are drawn apart from the tint.
    const int tint = grain(x, y, seed) % 24 - 12;
    Rgba colour = shaded(base, tint);
    if (grain(x, y, seed + 1) > 236) {
        colour = shaded(base, -34);
    }
    return colour;
}

Rgba flowersTop(int x, int y)
{
    // Dividing by 3 gives neighbouring pixels one shared roll, so a flower is a small block: x of
    // 3, 4 and 5 all become 1.
    const int blobX = x / 3;
    const int blobY = y / 3;
    if (grain(blobX, blobY, 17) > 240) {
        return kFlowerColours[grain(blobX, blobY, 18) % 3];
    }
    return grassTop(kGrass, x, y, 3);
}

Rgba pathTop(int x, int y)
{
    if (grain(x / 2, y / 2, 21) > 244) {
        return shaded(kPath, -46);
    }
    return shaded(kPath, grain(x, y, 22) % 20 - 10);
}

// How near the point is to the side of each shore bit: 0 on that side, 2 at the opposite corner.
float nearestShore(const DiamondPoint& point, int shores)
{
    // In the order of the shore bits, with y running down: lower right, upper left, lower left,
    // upper right. Past a side the distance turns negative, so the cell's margin still counts as
    // shore.
    const float distances[] = {1.0f - (point.x + point.y), 1.0f + (point.x + point.y),
                               1.0f + (point.x - point.y), 1.0f - (point.x - point.y)};
    float nearest = 2.0f;
    for (int bit = 0; bit < 4; ++bit) {
        if ((shores & (1 << bit)) != 0 && distances[bit] < nearest) {
            nearest = distances[bit];
        }
    }
    return nearest;
}

Rgba waterTop(const DiamondPoint& point, int shores, int x, int y)
{
    const float shore = nearestShore(point, shores);
    if (shore < 0.16f) {
        return shaded(kSand, grain(x, y, 31) % 16 - 8);
    }
    if (shore < 0.26f) {
        return kFoam;
    }
    if ((x + 2 * y) % 19 < 2 && grain(x / 6, y, 32) > 110) {
        return kWave;
    }
    // Without any shore the distance stays 2, giving a shade of 20 - 6 = 14; just past the foam,
    // at 0.26, it is 2 - 6 = -4.
    return shaded(kWater, static_cast<int>(shore * 10.0f) - 6);
}

Rgba topColour(int chip, const DiamondPoint& point, int x, int y)
{
    switch (chip) {
    case 0:
        return grassTop(kGrass, x, y, 1);
    case 1:
        return grassTop(kMeadow, x, y, 2);
    case 2:
        return flowersTop(x, y);
    case 3:
        return pathTop(x, y);
    default:
        // What is left of a water chip's number is its shore bits: chip 9 gives 5, bits 0 and 2.
        return waterTop(point, chip - kLandChips, x, y);
    }
}

// The block's front sides: earth under land, deep water under water; the right side lies in shade.
Rgba sideColour(int chip, int x, int y, int depth)
{
    const bool right = x >= kChipWidth / 2;
    if (chip >= kLandChips) {
        return shaded(kWater, right ? -46 : -26);
    }
    // The first three pixels under the top's edge carry the surface over the side; meadow and
    // flowers use the grass colour too.
    if (depth < 3) {
        return shaded(chip == 3 ? kPath : kGrass, -30);
    }
    const int layer = (y / 5) % 2 == 0 ? 0 : -10;
    return shaded(kEarth, (right ? -34 : 0) + layer + grain(x, y, 41) % 12 - 6);
}

// The colour of the chip's picture at (x, y) of its block, points beyond the block included.
Rgba chipColour(int chip, int x, int y)
{
    const float dx = (static_cast<float>(x) - kChipWidth / 2.0f) / (kChipWidth / 2.0f);
    const float dy = (static_cast<float>(y) - kChipWidth / 4.0f) / (kChipWidth / 4.0f);
    // The diamond's lower edge: half the chip's width down at the middle, a quarter at the left
    // and right corners. Everything above it counts as top, even outside the diamond, which fills
    // the corners and margin with matching colour.
    const float lowerEdge = kChipWidth / 4.0f * (2.0f - std::fabs(dx));
    if (static_cast<float>(y) <= lowerEdge) {
        return topColour(chip, DiamondPoint{dx, dy}, x, y);
    }
    return sideColour(chip, x, y, static_cast<int>(static_cast<float>(y) - lowerEdge));
}

void paintTree(Canvas& canvas)
{
    const Rgba bark{104, 72, 42, 255};
    // Painted from back to front: the trunk first, so that the crown covers its upper end, then
    // ever lighter leaves.
    canvas.fillRect(28, 56, 9, kTreeHeight - 56 - 2, bark);
    canvas.fillRect(28, 56, 3, kTreeHeight - 56 - 2, shaded(bark, 24));
    canvas.fillCircle(32, 36, 25, {36, 98, 42, 255});
    canvas.fillCircle(22, 42, 16, {46, 118, 48, 255});
    canvas.fillCircle(42, 30, 17, {58, 138, 54, 255});
    canvas.fillCircle(28, 24, 11, {78, 158, 64, 255});
    canvas.fillCircle(25, 20, 5, {118, 188, 86, 255});
    for (int y = 10; y < 60; ++y) {
        for (int x = 6; x < 58; ++x) {
            // Only pixels already painted are speckled, which keeps the tree's outline clear.
            if (canvas.at(x, y)[3] != 0 && grain(x, y, 51) > 232) {
                canvas.set(x, y, {30, 84, 36, 255});
            }
        }
    }
}

} // namespace

int chipCount()
{
    return kLandChips + kWaterShoreSets;
}

int chipIndex(Ground ground, int shores)
{
    switch (ground) {
    case Ground::kGrass:
        return 0;
    case Ground::kMeadow:
        return 1;
    case Ground::kFlowers:
        return 2;
    case Ground::kPath:
        return 3;
    case Ground::kWater:
        break;
    }
    // Shores matter for water alone: shores 5 gives chip 4 + 5 = 9. The mask keeps the number
    // within the sheet.
    return kLandChips + (shores & (kWaterShoreSets - 1));
}

SheetBox chipBox(int chip)
{
    // Chip 7 lies in column 2 and row 1, so its cell starts at (192, 72); the margin is left out
    // of the box.
    const int left = chip % kSheetColumns * kCellWidth + kMarginX;
    const int top = chip / kSheetColumns * kCellHeight + kMarginY;
    return {static_cast<float>(left) / kSheetWidth, static_cast<float>(top) / kSheetHeight,
            static_cast<float>(left + kChipWidth) / kSheetWidth,
            static_cast<float>(top + kChipHeight) / kSheetHeight};
}

std::string chipSheetPng()
{
    Canvas sheet(kSheetWidth, kSheetHeight);
    for (int chip = 0; chip < chipCount(); ++chip) {
        const int cellLeft = chip % kSheetColumns * kCellWidth;
        const int cellTop = chip / kSheetColumns * kCellHeight;
        for (int y = 0; y < kCellHeight; ++y) {
            for (int x = 0; x < kCellWidth; ++x) {
                // Coordinates go below 0 and past the block in the margin, which chipColour allows
                // for.
                sheet.set(cellLeft + x, cellTop + y, chipColour(chip, x - kMarginX, y - kMarginY));
            }
        }
    }
    return sheet.png();
}

std::string structureSheetPng()
{
    Canvas sheet(kTreeWidth, kTreeHeight);
    paintTree(sheet);
    return sheet.png();
}

SheetBox treeBox()
{
    // The tree fills its sheet; a second structure there would need real fractions here.
    return {0.0f, 0.0f, 1.0f, 1.0f};
}

std::string fieldBackgroundPng()
{
    constexpr int kWidth = 360;
    constexpr int kHeight = 640;
    constexpr int kHorizon = kHeight * 11 / 20;
    Canvas backdrop(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (y < kHorizon) {
                // Rises from 0 to 89 at the horizon, row 352, so the brightest sky is (159, 208,
                // 229) and no channel overflows its byte.
                const int rise = y * 90 / kHorizon;
                backdrop.set(x, y,
                             {static_cast<std::uint8_t>(70 + rise),
                              static_cast<std::uint8_t>(128 + rise * 9 / 10),
                              static_cast<std::uint8_t>(200 + rise / 3), 255});
            } else {
                const int deep = (y - kHorizon) * 70 / (kHeight - kHorizon);
                const bool wave = (x + 3 * y) % 41 < 3 && grain(x / 9, y / 2, 61) > 150;
                const Rgba sea{static_cast<std::uint8_t>(60 - deep / 2),
                               static_cast<std::uint8_t>(120 - deep / 2),
                               static_cast<std::uint8_t>(176 - deep / 3), 255};
                backdrop.set(x, y, wave ? shaded(sea, 40) : sea);
            }
        }
    }
    const int clouds[][3] = {{60, 90, 22},   {86, 84, 28},   {112, 92, 20},  {250, 170, 18}, {272, 162, 26},
                             {296, 172, 17}, {150, 250, 14}, {170, 244, 20}, {190, 252, 13}};
    for (const auto& cloud : clouds) {
        backdrop.fillCircle(cloud[0], cloud[1], cloud[2], {246, 248, 252, 255});
        // A smaller, darker circle shades each puff from below: {60, 90, 22} gets one at (64, 101)
        // with radius 16.
        backdrop.fillCircle(cloud[0] + 4, cloud[1] + cloud[2] / 2, cloud[2] * 3 / 4, {222, 230, 242, 255});
    }
    return backdrop.png();
}

std::string tapRingPng()
{
    Canvas ring(kTapRingWidth, kTapRingHeight);
    const float halfWidth = kTapRingWidth / 2.0f;
    const float halfHeight = kTapRingHeight / 2.0f;
    for (int y = 0; y < kTapRingHeight; ++y) {
        for (int x = 0; x < kTapRingWidth; ++x) {
            // Half a pixel is added to measure from pixel centres, which keeps the ring
            // symmetrical.
            const float dx = (static_cast<float>(x) + 0.5f - halfWidth) / halfWidth;
            const float dy = (static_cast<float>(y) + 0.5f - halfHeight) / halfHeight;
            const float distance = dx * dx + dy * dy;
            // The distance is squared, so 0.55 puts the inner edge at about 0.74 of the radius.
            if (distance <= 1.0f && distance >= 0.55f) {
                ring.set(x, y, {255, 215, 80, 230});
            }
        }
    }
    return ring.png();
}

} // namespace vardel::localworld
