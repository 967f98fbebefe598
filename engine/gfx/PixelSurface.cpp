/*
 * Stores an image as 8-bit RGBA, whatever format it arrives in, with a depth plane made only on
 * demand. `assign` sizes the surface first, then converts pixel by pixel; resizing discards both
 * colour and depth.
 */
#include "engine/gfx/PixelSurface.h"

#include <cstring>

namespace engine::gfx {

namespace {

// Scales to 0..255, rounding to nearest by adding half the divisor: 5-bit 16 gives (4080 + 15) /
// 31 = 132, and 31 gives 255. `value` must fit in `bits`.
std::uint8_t widen(unsigned value, unsigned bits)
{
    const unsigned maximum = (1u << bits) - 1u;
    return static_cast<std::uint8_t>((value * 255u + maximum / 2u) / maximum);
}

std::uint16_t readWord(const std::uint8_t* at)
{
    // Copied because the bytes may not be aligned for a 16-bit load; the word is read in the
    // machine's byte order.
    std::uint16_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

void convertPixel(PixelFormat format, const std::uint8_t* in, std::uint8_t* out)
{
    switch (format) {
    case PixelFormat::RGBA8888:
        std::memcpy(out, in, 4);
        return;
    case PixelFormat::RGB888:
        std::memcpy(out, in, 3);
        out[3] = 255;
        return;
    case PixelFormat::RGB565: {
        const std::uint16_t word = readWord(in);
        // The top field needs no mask, as the shift leaves only its bits: 0xF800 gives 31, hence
        // red 255.
        out[0] = widen(word >> 11u, 5);
        out[1] = widen((word >> 5u) & 0x3Fu, 6);
        out[2] = widen(word & 0x1Fu, 5);
        out[3] = 255;
        return;
    }
    case PixelFormat::RGB5A1: {
        const std::uint16_t word = readWord(in);
        out[0] = widen(word >> 11u, 5);
        out[1] = widen((word >> 6u) & 0x1Fu, 5);
        out[2] = widen((word >> 1u) & 0x1Fu, 5);
        out[3] = (word & 1u) ? 255 : 0;
        return;
    }
    case PixelFormat::RGBA4444: {
        const std::uint16_t word = readWord(in);
        out[0] = widen(word >> 12u, 4);
        out[1] = widen((word >> 8u) & 0xFu, 4);
        out[2] = widen((word >> 4u) & 0xFu, 4);
        out[3] = widen(word & 0xFu, 4);
        return;
    }
    case PixelFormat::A8:
        // Alpha-only pixels get black as their colour.
        out[0] = out[1] = out[2] = 0;
        out[3] = in[0];
        return;
    }
}

} // namespace

void PixelSurface::resize(int newWidth, int newHeight)
{
    // Negative sizes become 0, which keeps the unsigned product below from wrapping to a huge one.
    width = newWidth > 0 ? newWidth : 0;
    height = newHeight > 0 ? newHeight : 0;
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    // An empty plane makes `ensureDepth` build one of the new size.
    depth.clear();
}

void PixelSurface::ensureDepth()
{
    if (depth.empty()) {
        // 1.0 is the farthest depth, that of z = -1024, so the first fragment drawn anywhere in
        // range passes the test.
        depth.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 1.0f);
    }
}

Color4B PixelSurface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Color4B(0, 0, 0, 0);
    }
    // Four bytes a pixel, row by row: at width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* at =
        &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
              4];
    return Color4B(at[0], at[1], at[2], at[3]);
}

void PixelSurface::assign(const TextureImage& image)
{
    resize(image.width, image.height);
    // Without pixels the surface keeps its size and stays transparent black.
    if (!image.pixels) {
        return;
    }
    const std::size_t inStep = bytesPerPixel(image.format);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
        convertPixel(image.format, image.pixels + i * inStep, &rgba[i * 4]);
    }
}

} // namespace engine::gfx
