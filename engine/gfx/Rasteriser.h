#pragma once

#include "engine/gfx/PixelSurface.h"
#include "engine/gfx/RecordingDevice.h"

#include <array>

namespace engine::gfx {

// Turns one recorded draw, or a clear, into pixels of a target surface under the state it carries:
// the program, the sampled surface, depth, blending and scissor (see SoftwareDevice).
class Rasteriser {
public:
    // `texture` is the sampled surface; null samples opaque black.
    Rasteriser(PixelSurface& target, const PixelSurface* texture, const DrawState& state);

    void draw(const RecordedDraw& draw);
    // The colour and depth of every pixel inside the clip; depth is clamped to [0, 1].
    void clear(const Color4F& color, float depth);

private:
    // Position in target pixels, then depth, colour (0 to 1) and texture coordinates.
    struct Corner {
        float x = 0.0f;
        float y = 0.0f;
        std::array<float, 7> attributes{};
    };
    struct Fragment {
        float r, g, b, a;
    };

    static constexpr std::size_t kDepth = 0;
    static constexpr std::size_t kRed = 1;
    static constexpr std::size_t kU = 5;

    Corner project(const Vertex& vertex, const Mat4& matrix) const;
    void triangle(const Corner& first, const Corner& second, const Corner& third);
    void line(const Corner& from, const Corner& to);
    void shade(int x, int y, const std::array<float, 7>& attributes);
    bool fragmentColor(const std::array<float, 7>& attributes, Fragment& out) const;
    Fragment sample(float u, float v) const;
    void blend(std::uint8_t* pixel, const Fragment& source) const;

    PixelSurface& m_target;
    const PixelSurface* m_pTexture;
    const DrawState& m_state;
    // The pixels that may change: [x0, x1) x [y0, y1).
    int m_x0 = 0;
    int m_y0 = 0;
    int m_x1 = 0;
    int m_y1 = 0;
};

} // namespace engine::gfx
