#pragma once

#include "engine/gfx/PixelSurface.h"
#include "engine/gfx/RecordingDevice.h"
#include "engine/math/Color4B.h"

#include <map>
#include <string>
#include <vector>

namespace engine::gfx {

// A recording device that also draws: every recorded draw is rasterised into RGBA pixels with a
// depth buffer, on the screen or on the texture that is the render target, so a frame can be looked
// at (`writeScreenPng`). Triangles cover the pixels whose centres lie inside them (shared edges
// once); lines are quads of the line width; texture coordinates clamp to the edge, sampled nearest
// or bilinear by the texture's filter. Each frame starts on an opaque black screen with depth 1, as
// the engine's frame clear does; render targets keep their pixels until cleared. Textures keep the
// pixels uploaded in their stored row order, so a render target's first row is its bottom.
class SoftwareDevice : public RecordingDevice {
public:
    SoftwareDevice(int width, int height);

    void setScreenSize(int width, int height) override;
    void beginFrame() override;
    void uploadTexture(TextureId texture, const TextureImage& image) override;
    void setTextureFilter(TextureId texture, TextureFilter filter) override;
    void deleteTexture(TextureId texture) override;
    void loseContext() override;

    // Off, the screen keeps its last picture and frames draw only into render targets, which later
    // frames may sample: a program that looks at a few frames draws only those. On by default.
    void setDrawsScreen(bool draws) { m_drawsScreen = draws; }

    // A screen pixel, x from the left and y from the bottom; transparent black outside.
    Color4B screenPixel(int x, int y) const;
    // A texture's pixel in its stored rows; transparent black outside or for an unknown texture.
    Color4B texturePixel(TextureId texture, int x, int y) const;
    // The screen as RGBA rows from the top.
    std::vector<std::uint8_t> screenRowsFromTop() const;
    // The screen as the display shows it: the display ignores the frame's alpha, so every pixel is
    // written opaque. False when the file cannot be written.
    bool writeScreenPng(const std::string& path) const;

protected:
    void onDraw(const RecordedDraw& draw) override;
    void onClear(const RecordedClear& clear) override;

private:
    PixelSurface* targetSurface(TextureId target);
    const PixelSurface* sampledSurface(const DrawState& state) const;

    PixelSurface m_screen;
    bool m_drawsScreen = true;
    std::map<TextureId, PixelSurface> m_textureSurfaces;
};

} // namespace engine::gfx
