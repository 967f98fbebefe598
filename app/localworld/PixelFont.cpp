/*
 * Turns short words into blocks of pixels on a Canvas, using a glyph table built into the code. A
 * centred text is first measured, then handed to the plain painter, which looks up each character
 * and fills one square for each painted cell. Measuring and painting share the same advance per
 * character, so a change to the spacing moves both together. The only state kept between calls is
 * the constant table.
 */
#include "localworld/PixelFont.h"

#include <map>

namespace vardel::localworld {

namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
// The extra cell is the gap between neighbouring letters.
constexpr int kAdvance = kGlyphWidth + 1;

// Each glyph: seven rows of five cells from the top, '#' painted.
const std::map<char, const char*>& glyphs()
{
    // Built once, on the first call, and then shared. Lowercase letters have no entry, so they
    // come out as gaps.
    static const std::map<char, const char*> table = {
        {'A', ".###.#...##...#######...##...##...#"}, {'B', "####.#...#####.#...##...##...#####."},
        {'C', ".###.#...##....#....#....#...#.###."}, {'D', "####.#...##...##...##...##...#####."},
        {'E', "######....####.#....#....#....#####"}, {'F', "######....####.#....#....#....#...."},
        {'G', ".###.#...##....#.####...##...#.####"}, {'H', "#...##...#######...##...##...##...#"},
        {'I', ".###...#....#....#....#....#...###."}, {'J', "..###...#....#....#.#..#.#..#..##.."},
        {'K', "#...##..#.#.#..##...#.#..#..#.#...#"}, {'L', "#....#....#....#....#....#....#####"},
        {'M', "#...###.###.#.##.#.##...##...##...#"}, {'N', "#...###..##.#.##..###...##...##...#"},
        {'O', ".###.#...##...##...##...##...#.###."}, {'P', "####.#...##...#####.#....#....#...."},
        {'Q', ".###.#...##...##...##.#.##..#..##.#"}, {'R', "####.#...##...#####.#.#..#..#.#...#"},
        {'S', ".#####....#.....###.....#....#####."}, {'T', "#####..#....#....#....#....#....#.."},
        {'U', "#...##...##...##...##...##...#.###."}, {'V', "#...##...##...##...##...#.#.#...#.."},
        {'W', "#...##...##...##.#.##.#.##.#.#.#.#."}, {'X', "#...##...#.#.#...#...#.#.#...##...#"},
        {'Y', "#...##...#.#.#...#....#....#....#.."}, {'Z', "#####....#...#...#...#...#....#####"},
        {'0', ".###.#...##..###.#.###..##...#.###."}, {'1', "..#...##....#....#....#....#...###."},
        {'2', ".###.#...#....#...#...#...#...#####"}, {'3', "#####...#...#.....#.....##...#.###."},
        {'4', "...#...##..#.#.#..#.#####...#....#."}, {'5', "######....####.....#....##...#.###."},
        {'6', "..##..#...#....####.#...##...#.###."}, {'7', "#####....#...#...#...#....#....#..."},
        {'8', ".###.#...##...#.###.#...##...#.###."}, {'9', ".###.#...##...#.####....#...#..##.."},
        {'.', "..............................##..."}, {'!', "..#....#....#....#....#.........#.."},
        {'-', "...............###................."}, {':', ".......##.........##..............."},
        {'/', "....#...#....#...#...#....#...#...."}, {'%', "##...##..#...#...#...#...#..##...##"},
    };
    return table;
}

// Expects `rows` to hold at least 35 characters, since the loops read that many without checking
// the length.
void paintGlyph(Canvas& canvas, const char* rows, int left, int top, int scale, const Rgba& colour)
{
    for (int row = 0; row < kGlyphHeight; ++row) {
        for (int column = 0; column < kGlyphWidth; ++column) {
            // The rows lie end to end: row 2, column 3 is character 2 * 5 + 3 = 13, painted at
            // scale 3 as a square 9 pixels right of `left` and 6 below `top`.
            if (rows[row * kGlyphWidth + column] == '#') {
                canvas.fillRect(left + column * scale, top + row * scale, scale, scale, colour);
            }
        }
    }
}

} // namespace

int textWidth(const std::string& text, int scale)
{
    // The last letter's gap is taken off: two letters at scale 3 give (2 * 6 - 1) * 3 = 33 pixels.
    // A shadow reaches one cell further and isn't counted.
    return text.empty() ? 0 : (static_cast<int>(text.size()) * kAdvance - 1) * scale;
}

void paintText(Canvas& canvas, const std::string& text, int left, int top, int scale, const Rgba& colour,
               const Rgba& shadow)
{
    // The shadow goes first, because it overlaps the cells of its own letter and would cover the
    // face if painted later.
    for (const int pass : {0, 1}) {
        const bool shadowPass = pass == 0;
        if (shadowPass && shadow[3] == 0) {
            continue;
        }
        int x = left + (shadowPass ? scale : 0);
        const int y = top + (shadowPass ? scale : 0);
        for (const char letter : text) {
            const auto glyph = glyphs().find(letter);
            if (glyph != glyphs().end()) {
                paintGlyph(canvas, glyph->second, x, y, scale, shadowPass ? shadow : colour);
            }
            // Advances for characters without a glyph too, which makes the gap and keeps the
            // painted text in step with textWidth.
            x += kAdvance * scale;
        }
    }
}

void paintCentredText(Canvas& canvas, const std::string& text, int centreX, int centreY, int scale,
                      const Rgba& colour, const Rgba& shadow)
{
    // Halves are rounded down: two letters at scale 3 measure 33 by 21, so centring on (100, 50)
    // starts them at (84, 40).
    paintText(canvas, text, centreX - textWidth(text, scale) / 2, centreY - textHeight(scale) / 2, scale,
              colour, shadow);
}

} // namespace vardel::localworld
