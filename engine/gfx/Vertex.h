#pragma once

#include <cstdint>

namespace engine::gfx {

// Position 3 floats, colour 4 bytes, texture coordinates 2 floats: 24 bytes.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    float u = 0.0f;
    float v = 0.0f;
};

static_assert(sizeof(Vertex) == 24, "vertex layout is 24 bytes");

} // namespace engine::gfx
