#pragma once

#include <cstdint>
#include <vector>

namespace engine::testing {

// Encodes pictures for tests: `pixels` are rows from the top, 4 bytes a pixel for PNG (RGBA) and
// 3 for JPEG (RGB).
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& pixels);
std::vector<std::uint8_t> encodeJpeg(int width, int height, const std::vector<std::uint8_t>& pixels,
                                     int quality = 95);

} // namespace engine::testing
