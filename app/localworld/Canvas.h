#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vardel::localworld {

using Rgba = std::array<std::uint8_t, 4>;

// A picture painted pixel by pixel, written out as a PNG; it starts transparent.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Points outside the picture are left alone.
    void set(int x, int y, const Rgba& colour);
    // Lays the colour over the pixel by its alpha.
    void blend(int x, int y, const Rgba& colour);
    Rgba at(int x, int y) const;
    void fillRect(int left, int top, int width, int height, const Rgba& colour);
    // The rectangle and its mirror image about the picture's middle column, for a face or a head.
    void fillMirroredRect(int left, int top, int width, int height, const Rgba& colour);
    // Lays each opaque pixel of `cells` over the picture as a square of `cellSize` pixels, from the
    // top left corner.
    void paintCells(const Canvas& cells, int cellSize);
    void fillCircle(int centreX, int centreY, int radius, const Rgba& colour);
    // Sets the pixels inside the ellipse to the colour, without blending.
    void fillEllipse(int centreX, int centreY, int radiusX, int radiusY, const Rgba& colour);
    // A stroke from one point to the other with round ends, `radius` pixels thick on each side.
    void fillLine(int fromX, int fromY, int toX, int toY, int radius, const Rgba& colour);
    // Shades the pixels at the shape's rim by `amount`, so that each part keeps its line over others.
    void outline(int amount);

    std::string png() const;
    // The picture as an uncompressed DDS texture, as the number sheets and the boards' parts read them.
    std::string dds() const;

private:
    bool isOpaque(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

// A deterministic value from 0 to 255 for the point and the seed, for the patterns' grain.
std::uint8_t grain(int x, int y, int seed);

// The colour with every channel moved by `amount`, kept within 0 and 255; alpha stays.
Rgba shaded(const Rgba& colour, int amount);

} // namespace vardel::localworld
