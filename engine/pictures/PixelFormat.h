/*
 * Lists pixel layouts and the bytes one pixel of each takes: a 10 x 10 RGB565 picture needs 10 *
 * 10 * 2 = 200.
 */
#pragma once

#include <cstddef>

namespace engine {

enum class PixelFormat {
    RGBA8888,
    RGB888,
    RGB565,
    RGB5A1,
    RGBA4444,
    A8,
};

constexpr std::size_t bytesPerPixel(PixelFormat format)
{
    switch (format) {
    case PixelFormat::RGBA8888:
        return 4;
    case PixelFormat::RGB888:
        return 3;
    case PixelFormat::RGB565:
    case PixelFormat::RGB5A1:
    case PixelFormat::RGBA4444:
        return 2;
    case PixelFormat::A8:
        return 1;
    }
    // Reached only by a value outside the enumerators.
    return 4;
}

} // namespace engine
