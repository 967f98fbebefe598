/*
 * Paints pictures into one row-by-row buffer of four bytes a pixel, red, green, blue and alpha,
 * and encodes it as PNG or DDS. The shapes all end in set, which drops points outside the picture,
 * so a shape may run over an edge. Rectangles and circles reach it through blend and mix with what
 * lies beneath, while ellipses and lines overwrite. Later paint lies over earlier paint, so the
 * order of calls shapes the picture, and outline belongs after the parts whose common rim it
 * shades.
 */
#include "localworld/Canvas.h"

#include "engine/testing/PictureFiles.h"
#include "game/testing/resource/DdsFileWriter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vardel::localworld {

// The factors are widened before they are multiplied, so the byte count is not worked out in int;
// neither size may be negative.
Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0)
{
}

// Replaces all four channels, so a translucent colour also lowers the alpha of an opaque pixel.
void Canvas::set(int x, int y, const Rgba& colour)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    std::copy(colour.begin(), colour.end(),
              m_pixels.begin() + (static_cast<std::ptrdiff_t>(y) * m_width + x) * 4);
}

void Canvas::blend(int x, int y, const Rgba& colour)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    const Rgba under = at(x, y);
    const int alpha = colour[3];
    Rgba mixed{};
    for (int channel = 0; channel < 3; ++channel) {
        mixed[channel] =
            static_cast<std::uint8_t>((colour[channel] * alpha + under[channel] * (255 - alpha)) / 255);
    }
    // The larger alpha wins, so translucent paint leaves an opaque picture opaque: red 30 at alpha
    // 235 over an opaque 210 gives (30 * 235 + 210 * 20) / 255 = 44, still at alpha 255.
    mixed[3] = static_cast<std::uint8_t>(std::max<int>(under[3], alpha));
    set(x, y, mixed);
}

// Does no bounds check: the point must lie inside the picture, which blend and isOpaque test
// first.
Rgba Canvas::at(int x, int y) const
{
    Rgba colour{};
    const auto first = m_pixels.begin() + (static_cast<std::ptrdiff_t>(y) * m_width + x) * 4;
    std::copy(first, first + 4, colour.begin());
    return colour;
}

void Canvas::fillRect(int left, int top, int width, int height, const Rgba& colour)
{
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            blend(x, y, colour);
        }
    }
}

void Canvas::fillMirroredRect(int left, int top, int width, int height, const Rgba& colour)
{
    fillRect(left, top, width, height, colour);
    // In a picture 40 wide, columns 5 to 12 are mirrored to 40 - 5 - 8 = 27 up to 34. A rectangle
    // that crosses the middle is blended twice where the two overlap.
    fillRect(m_width - left - width, top, width, height, colour);
}

void Canvas::paintCells(const Canvas& cells, int cellSize)
{
    for (int y = 0; y < cells.height(); ++y) {
        for (int x = 0; x < cells.width(); ++x) {
            const Rgba colour = cells.at(x, y);
            if (colour[3] != 0) {
                fillRect(x * cellSize, y * cellSize, cellSize, cellSize, colour);
            }
        }
    }
}

void Canvas::fillCircle(int centreX, int centreY, int radius, const Rgba& colour)
{
    for (int y = centreY - radius; y <= centreY + radius; ++y) {
        for (int x = centreX - radius; x <= centreX + radius; ++x) {
            const int dx = x - centreX;
            const int dy = y - centreY;
            if (dx * dx + dy * dy <= radius * radius) {
                blend(x, y, colour);
            }
        }
    }
}

// Both radii must be above zero, since the offsets are divided by them.
void Canvas::fillEllipse(int centreX, int centreY, int radiusX, int radiusY, const Rgba& colour)
{
    for (int y = centreY - radiusY; y <= centreY + radiusY; ++y) {
        for (int x = centreX - radiusX; x <= centreX + radiusX; ++x) {
            const float dx = static_cast<float>(x - centreX) / static_cast<float>(radiusX);
            const float dy = static_cast<float>(y - centreY) / static_cast<float>(radiusY);
            if (dx * dx + dy * dy <= 1.0f) {
                set(x, y, colour);
            }
        }
    }
}

void Canvas::fillLine(int fromX, int fromY, int toX, int toY, int radius, const Rgba& colour)
{
    // One step for each pixel of the longer axis leaves no gaps in the stroke; the 1 keeps the
    // division below defined when both ends are the same point.
    const int steps = std::max({std::abs(toX - fromX), std::abs(toY - fromY), 1});
    for (int step = 0; step <= steps; ++step) {
        const int x = fromX + (toX - fromX) * step / steps;
        const int y = fromY + (toY - fromY) * step / steps;
        // Neighbouring dots overlap, and as fillEllipse overwrites, a translucent stroke keeps an
        // even alpha instead of building up.
        fillEllipse(x, y, radius, radius, colour);
    }
}

bool Canvas::isOpaque(int x, int y) const
{
    // The bounds come before at, which needs a point inside; outside counts as clear, so a shape
    // cut by the picture's edge gets a rim there too.
    return x >= 0 && y >= 0 && x < m_width && y < m_height && at(x, y)[3] != 0;
}

void Canvas::outline(int amount)
{
    std::vector<std::pair<int, int>> rim;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (isOpaque(x, y) &&
                (!isOpaque(x - 1, y) || !isOpaque(x + 1, y) || !isOpaque(x, y - 1) || !isOpaque(x, y + 1))) {
                rim.emplace_back(x, y);
            }
        }
    }
    for (const auto& [x, y] : rim) {
        set(x, y, shaded(at(x, y), amount));
    }
}

std::string Canvas::png() const
{
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(m_width, m_height, m_pixels);
    // Built from the range, not from a C string, so zero bytes in the encoded data do not cut it
    // short.
    return std::string(bytes.begin(), bytes.end());
}

std::string Canvas::dds() const
{
    DdsFileWriter file =
        DdsFileWriter::rgba8(static_cast<std::uint32_t>(m_width), static_cast<std::uint32_t>(m_height));
    file.pixels = m_pixels;
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

std::uint8_t grain(int x, int y, int seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates are fine and equal
    // arguments give the same value on each run.
    auto value = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                 static_cast<std::uint32_t>(seed) * 83492791u;
    value ^= value >> 13;
    value *= 0x5bd1e995u;
    // The shifts fold high bits down into the low byte, the only one returned.
    value ^= value >> 15;
    return static_cast<std::uint8_t>(value & 0xffu);
}

Rgba shaded(const Rgba& colour, int amount)
{
    Rgba result = colour;
    for (int channel = 0; channel < 3; ++channel) {
        // The sum is an int, so 250 + 40 is clamped from 290 to 255 before the cast could wrap it.
        result[channel] = static_cast<std::uint8_t>(std::clamp(colour[channel] + amount, 0, 255));
    }
    return result;
}

} // namespace vardel::localworld
