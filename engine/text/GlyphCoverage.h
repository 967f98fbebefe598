#pragma once

#include <vector>

namespace engine {

// How much of each pixel the glyphs of a text cover, from 0 to 1, in rows from the top.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    GlyphCoverage(int w, int h)
        : width(w), height(h),
          values(static_cast<std::size_t>(w > 0 ? w : 0) * static_cast<std::size_t>(h > 0 ? h : 0))
    {
    }

    // Empties the coverage for a picture of w x h, keeping the storage it has.
    void reset(int w, int h)
    {
        width = w;
        height = h;
        values.assign(static_cast<std::size_t>(w > 0 ? w : 0) * static_cast<std::size_t>(h > 0 ? h : 0),
                      0.0f);
    }

    // Keeps the larger coverage; nothing outside.
    void cover(int x, int y, float amount)
    {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return;
        }
        float& value = values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(x)];
        if (amount > value) {
            value = amount;
        }
    }
    float at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0.0f;
        }
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

} // namespace engine
