#pragma once

#include "game/testing/resource/DdsFileWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// Sprite sheets of picture digits over one 256 x 32 texture, each picture a block of its own colour:
// the digits "number_0.png" to "number_9.png" 20 x 30 side by side from x 0, "prefix.png" 10 x 20 at
// x 200, "suffix.png" 12 x 10 at x 210 and "unit.png" 14 x 10 at x 222.
namespace numbersheets {

struct Frame {
    std::string name;
    std::int16_t x;
    std::int16_t width;
    std::int16_t height;
};

inline Frame digit(int value)
{
    return {"number_" + std::to_string(value) + ".png", static_cast<std::int16_t>(20 * value), 20, 30};
}

inline const Frame kPrefix{"prefix.png", 200, 10, 20};
inline const Frame kSuffix{"suffix.png", 210, 12, 10};
inline const Frame kUnit{"unit.png", 222, 14, 10};

inline std::vector<Frame> digits(int count = 10)
{
    std::vector<Frame> frames;
    frames.reserve(static_cast<std::size_t>(count));
    for (int value = 0; value < count; ++value) {
        frames.push_back(digit(value));
    }
    return frames;
}

// The ".bss" bytes: marker, texture name, then one record per frame.
inline std::string sheetFile(const std::vector<Frame>& frames, const std::string& texture = "digits.dds")
{
    std::string bytes = std::string("\x04\x02", 2) + static_cast<char>(texture.size()) + texture;
    for (const Frame& frame : frames) {
        bytes += static_cast<char>(frame.name.size());
        bytes += frame.name;
        const std::int16_t values[9] = {frame.x,      0, frame.width, frame.height, 0, 0, frame.width,
                                        frame.height, 0};
        for (std::int16_t value : values) {
            bytes += static_cast<char>(value & 0xFF);
            bytes += static_cast<char>((value >> 8) & 0xFF);
        }
    }
    return bytes;
}

// Opaque blocks: digit d in a shade from orange to blue, the prefix green, suffix and unit purple.
inline std::string textureFile()
{
    constexpr std::uint32_t kWidth = 256;
    constexpr std::uint32_t kHeight = 32;
    DdsFileWriter file = DdsFileWriter::rgba8(kWidth, kHeight);
    file.pixels.assign(4 * kWidth * kHeight, 0);
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = &file.pixels[4 * (y * kWidth + x)];
            if (x < 200) {
                const auto value = static_cast<std::uint8_t>(x / 20);
                pixel[0] = static_cast<std::uint8_t>(250 - 25 * value);
                pixel[1] = 120;
                pixel[2] = static_cast<std::uint8_t>(25 * value);
            } else if (x < 210) {
                pixel[1] = 200;
            } else {
                pixel[0] = 160;
                pixel[2] = 200;
            }
            // A dark top row shows which way up a picture is drawn.
            pixel[3] = 255;
            if (y == 0) {
                pixel[0] = pixel[1] = pixel[2] = 0;
            }
        }
    }
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

} // namespace numbersheets
