#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a ".bss" file whose frames are 2 x 1 rectangles side by side, in the given order.
inline std::string spriteSheetFile(const std::string& texture, const std::vector<std::string>& frames)
{
    std::string bytes = std::string("\x04\x02", 2) + static_cast<char>(texture.size()) + texture;
    std::int16_t x = 0;
    for (const std::string& name : frames) {
        bytes += static_cast<char>(name.size());
        bytes += name;
        const std::int16_t values[9] = {x, 0, 2, 1, 0, 0, 2, 1, 0};
        for (std::int16_t value : values) {
            bytes += static_cast<char>(value & 0xFF);
            bytes += static_cast<char>((value >> 8) & 0xFF);
        }
        x = static_cast<std::int16_t>(x + 2);
    }
    return bytes;
}
