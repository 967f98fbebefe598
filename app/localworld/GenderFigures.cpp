/*
 * Paints the two hunters and their badges and returns each picture as a PNG in a string. A figure
 * starts as a canvas of 40 x 80 cells on which the head, then the body, then the outline are
 * painted; enlarged then blows each cell up into a square. The front and the back figure go
 * through the same cells, so the shadow has exactly the front's shape. The badge skips the cells
 * and is painted straight in pixels.
 */
#include "localworld/GenderFigures.h"

#include "localworld/Canvas.h"
#include "localworld/PixelFont.h"

namespace vardel::localworld {

namespace {

// The figure is painted in cells of four pixels, as the field's pixel figures are.
constexpr int kCell = 4;
// Counted in cells: 40 x 80 of them at 4 pixels each give the 160 x 320 picture.
constexpr int kCellsWide = 40;
constexpr int kCellsHigh = 80;

constexpr Rgba kSkin{236, 188, 150, 255};
constexpr Rgba kEyeWhite{245, 245, 230, 255};
constexpr Rgba kPupil{35, 35, 60, 255};
constexpr Rgba kMouth{180, 70, 70, 255};
constexpr Rgba kGold{235, 190, 60, 255};
constexpr Rgba kTrousers{95, 70, 45, 255};
constexpr Rgba kBoots{60, 40, 30, 255};
constexpr Rgba kBlade{210, 215, 225, 255};
// The alpha of 150 keeps the shadow see-through; as a tint it replaces the colour of each painted
// cell.
constexpr Rgba kShadow{20, 24, 50, 150};
constexpr Rgba kNavy{24, 30, 72, 255};
constexpr Rgba kCream{250, 240, 214, 255};

struct Look {
    Rgba hair;
    Rgba tunic;
    bool longHair;
};

// Only kWomanFigure is tested, so any other number gets the man's look instead of failing.
Look lookOf(int gender)
{
    if (gender == kWomanFigure) {
        return {{190, 120, 50, 255}, {190, 70, 110, 255}, true};
    }
    return {{150, 85, 35, 255}, {40, 100, 210, 255}, false};
}

// Works from back to front, since later shapes cover earlier ones: the long hair behind the head,
// the face, the hair on top, then the eyes and mouth.
void paintHead(Canvas& cells, const Look& look)
{
    if (look.longHair) {
        cells.fillRect(11, 12, 18, 22, look.hair);
        cells.fillEllipse(20, 33, 9, 3, look.hair);
    }
    cells.fillEllipse(20, 16, 8, 9, kSkin);
    cells.fillEllipse(20, 11, 9, 6, look.hair);
    cells.fillRect(11, 11, 2, look.longHair ? 8 : 5, look.hair);
    cells.fillRect(27, 11, 2, look.longHair ? 8 : 5, look.hair);
    for (const int x : {15, 23}) {
        cells.fillRect(x, 17, 3, 2, kEyeWhite);
        // The pupil starts one cell into the white, so the left eye has white at column 15 and
        // pupil at 16 and 17, and both eyes look the same way.
        cells.fillRect(x + 1, 17, 2, 2, kPupil);
    }
    cells.fillRect(19, 22, 3, 1, kMouth);
    cells.fillRect(18, 24, 4, 3, kSkin);
}

void paintBody(Canvas& cells, const Look& look)
{
    cells.fillRect(12, 27, 16, 19, look.tunic);
    cells.fillRect(8, 28, 4, 16, look.tunic);
    cells.fillRect(28, 28, 4, 16, look.tunic);
    cells.fillRect(8, 44, 4, 3, kSkin);
    cells.fillRect(28, 44, 4, 3, kSkin);
    cells.fillRect(12, 42, 16, 2, kGold);
    cells.fillRect(19, 27, 2, 4, kSkin);
    if (look.longHair) {
        // A skirt over the trousers' top.
        for (int row = 0; row < 8; ++row) {
            // Widens by a cell on each side every three rows: 16 cells from column 12, then 18
            // from 11, then 20 from 10.
            cells.fillRect(12 - row / 3, 44 + row, 16 + 2 * (row / 3), 1, look.tunic);
        }
    }
    cells.fillRect(14, 46, 5, 23, kTrousers);
    cells.fillRect(21, 46, 5, 23, kTrousers);
    cells.fillRect(13, 69, 7, 6, kBoots);
    cells.fillRect(20, 69, 7, 6, kBoots);
    // The hunter's sword, held point up at the right hand.
    cells.fillRect(33, 26, 2, 18, kBlade);
    // The guard starts at column 31, the last column of the right hand, which joins the sword to
    // the figure.
    cells.fillRect(31, 44, 6, 2, kGold);
    cells.fillRect(33, 46, 2, 3, kTrousers);
}

Canvas figureCells(int gender)
{
    const Look look = lookOf(gender);
    Canvas cells(kCellsWide, kCellsHigh);
    paintHead(cells, look);
    paintBody(cells, look);
    // Runs after both halves are painted, so that it works on the finished shape and not on the
    // head alone.
    cells.outline(-70);
    return cells;
}

// Each cell becomes a square of kCell pixels; a cell that is painted takes `tint` when it is given.
std::string enlarged(const Canvas& cells, const Rgba* pTint)
{
    Canvas canvas(kCellsWide * kCell, kCellsHigh * kCell);
    for (int y = 0; y < kCellsHigh; ++y) {
        for (int x = 0; x < kCellsWide; ++x) {
            const Rgba colour = cells.at(x, y);
            // Unpainted cells have to be skipped: with a tint they would turn the shadow into a
            // full rectangle.
            if (colour[3] != 0) {
                canvas.fillRect(x * kCell, y * kCell, kCell, kCell, pTint ? *pTint : colour);
            }
        }
    }
    return canvas.png();
}

void paintRing(Canvas& canvas, int centreX, int centreY, int outer, int inner, const Rgba& colour)
{
    for (int y = centreY - outer; y <= centreY + outer; ++y) {
        for (int x = centreX - outer; x <= centreX + outer; ++x) {
            // Squared distances avoid a root, and both radii count as inside. For radii 50 and 46,
            // a pixel 48 away gives 2304, between 2116 and 2500, and is painted.
            const int distance = (x - centreX) * (x - centreX) + (y - centreY) * (y - centreY);
            if (distance <= outer * outer && distance >= inner * inner) {
                canvas.set(x, y, colour);
            }
        }
    }
}

} // namespace

std::string genderFrontFigurePng(int gender)
{
    return enlarged(figureCells(gender), nullptr);
}

std::string genderBackFigurePng(int gender)
{
    return enlarged(figureCells(gender), &kShadow);
}

std::string genderSymbolPng(int gender)
{
    constexpr int kWidth = 140;
    constexpr int kBadge = 50;
    constexpr int kWordScale = 3;
    const std::string word = gender == kWomanFigure ? "FEMALE" : "MALE";
    // The disc takes the first 100 rows; the 16 extra are 8 above the word and 8 below it.
    Canvas canvas(kWidth, 2 * kBadge + textHeight(kWordScale) + 16);
    const int centre = kWidth / 2;
    canvas.fillCircle(centre, kBadge, kBadge, kNavy);
    paintRing(canvas, centre, kBadge, kBadge, kBadge - 4, kGold);
    const Rgba sign = gender == kWomanFigure ? Rgba{240, 130, 170, 255} : Rgba{110, 170, 250, 255};
    if (gender == kWomanFigure) {
        paintRing(canvas, centre, kBadge - 10, 17, 11, sign);
        // The stem begins at kBadge + 7, just where the ring ends: its centre is at kBadge - 10
        // and its radius is 17.
        canvas.fillLine(centre, kBadge + 7, centre, kBadge + 33, 3, sign);
        canvas.fillLine(centre - 10, kBadge + 22, centre + 10, kBadge + 22, 3, sign);
    } else {
        paintRing(canvas, centre - 6, kBadge + 6, 17, 11, sign);
        canvas.fillLine(centre + 6, kBadge - 6, centre + 22, kBadge - 22, 3, sign);
        // This stroke and the next meet at the shaft's upper right and form the arrow's head.
        canvas.fillLine(centre + 10, kBadge - 24, centre + 24, kBadge - 24, 3, sign);
        canvas.fillLine(centre + 24, kBadge - 24, centre + 24, kBadge - 10, 3, sign);
    }
    paintCentredText(canvas, word, centre, 2 * kBadge + 8 + textHeight(kWordScale) / 2, kWordScale, kCream,
                     kPupil);
    return canvas.png();
}

} // namespace vardel::localworld
