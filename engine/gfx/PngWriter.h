#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::gfx {

// Writes RGBA pictures, 4 bytes a pixel in rows from the top, as PNG through libpng.
class PngWriter {
public:
    // Empty when the picture cannot be encoded (no pixels, or fewer bytes than its size needs).
    static std::vector<std::uint8_t> encode(int width, int height, const std::vector<std::uint8_t>& rgba);
    // False when the picture cannot be encoded or the file cannot be written.
    static bool write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
};

} // namespace engine::gfx
