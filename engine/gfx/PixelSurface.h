#pragma once

#include "engine/gfx/Device.h"
#include "engine/math/Color4B.h"

#include <cstdint>
#include <vector>

namespace engine::gfx {

// RGBA pixels, 4 bytes each, in stored rows, with a depth value per pixel once it is drawn into
// with depth.
struct PixelSurface {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::vector<float> depth;
    TextureFilter filter = TextureFilter::Linear;

    // Transparent black, no depth.
    void resize(int newWidth, int newHeight);
    // Depth 1 everywhere when there is none yet.
    void ensureDepth();
    // Transparent black outside.
    Color4B pixel(int x, int y) const;
    // The image converted from its format: 565, 5551 and 4444 are 16-bit words in the machine's order,
    // A8 gives black of that alpha, RGB888 opaque.
    void assign(const TextureImage& image);
};

} // namespace engine::gfx
