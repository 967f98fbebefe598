#include "engine/gfx/SoftwareDevice.h"

#include "engine/gfx/PngWriter.h"
#include "engine/gfx/Rasteriser.h"

#include <algorithm>

namespace engine::gfx {

SoftwareDevice::SoftwareDevice(int width, int height)
{
    SoftwareDevice::setScreenSize(width, height);
}

void SoftwareDevice::setScreenSize(int width, int height)
{
    RecordingDevice::setScreenSize(width, height);
    if (width != m_screen.width || height != m_screen.height) {
        m_screen.resize(width, height);
    }
}

void SoftwareDevice::beginFrame()
{
    RecordingDevice::beginFrame();
    if (!m_drawsScreen) {
        return;
    }
    const std::size_t pixels =
        static_cast<std::size_t>(m_screen.width) * static_cast<std::size_t>(m_screen.height);
    for (std::size_t i = 0; i < pixels; ++i) {
        m_screen.rgba[i * 4] = 0;
        m_screen.rgba[i * 4 + 1] = 0;
        m_screen.rgba[i * 4 + 2] = 0;
        m_screen.rgba[i * 4 + 3] = 255;
    }
    m_screen.depth.clear();
}

void SoftwareDevice::uploadTexture(TextureId texture, const TextureImage& image)
{
    RecordingDevice::uploadTexture(texture, image);
    PixelSurface& surface = m_textureSurfaces[texture];
    const TextureFilter filter = surface.filter;
    surface.assign(image);
    surface.filter = filter;
}

void SoftwareDevice::setTextureFilter(TextureId texture, TextureFilter filter)
{
    RecordingDevice::setTextureFilter(texture, filter);
    const auto found = m_textureSurfaces.find(texture);
    if (found != m_textureSurfaces.end()) {
        found->second.filter = filter;
    }
}

void SoftwareDevice::deleteTexture(TextureId texture)
{
    RecordingDevice::deleteTexture(texture);
    m_textureSurfaces.erase(texture);
}

void SoftwareDevice::loseContext()
{
    RecordingDevice::loseContext();
    m_textureSurfaces.clear();
}

PixelSurface* SoftwareDevice::targetSurface(TextureId target)
{
    if (target == 0) {
        return m_drawsScreen ? &m_screen : nullptr;
    }
    const auto found = m_textureSurfaces.find(target);
    return found == m_textureSurfaces.end() ? nullptr : &found->second;
}

const PixelSurface* SoftwareDevice::sampledSurface(const DrawState& state) const
{
    const auto found = m_textureSurfaces.find(state.texture);
    return found == m_textureSurfaces.end() ? nullptr : &found->second;
}

void SoftwareDevice::onDraw(const RecordedDraw& draw)
{
    PixelSurface* target = targetSurface(draw.state.renderTarget);
    if (!target) {
        return;
    }
    Rasteriser(*target, sampledSurface(draw.state), draw.state).draw(draw);
}

void SoftwareDevice::onClear(const RecordedClear& clear)
{
    PixelSurface* target = targetSurface(clear.renderTarget);
    if (!target) {
        return;
    }
    DrawState state;
    state.scissorEnabled = clear.scissorEnabled;
    state.scissorBox = clear.scissorBox;
    Rasteriser(*target, nullptr, state).clear(clear.color, clear.depth);
}

Color4B SoftwareDevice::screenPixel(int x, int y) const
{
    return m_screen.pixel(x, y);
}

Color4B SoftwareDevice::texturePixel(TextureId texture, int x, int y) const
{
    const auto found = m_textureSurfaces.find(texture);
    return found == m_textureSurfaces.end() ? Color4B(0, 0, 0, 0) : found->second.pixel(x, y);
}

std::vector<std::uint8_t> SoftwareDevice::screenRowsFromTop() const
{
    std::vector<std::uint8_t> rows(m_screen.rgba.size());
    const std::size_t rowBytes = static_cast<std::size_t>(m_screen.width) * 4;
    for (int y = 0; y < m_screen.height; ++y) {
        const auto from = m_screen.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes) * y;
        std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
                  rows.begin() + static_cast<std::ptrdiff_t>(rowBytes) * (m_screen.height - 1 - y));
    }
    return rows;
}

bool SoftwareDevice::writeScreenPng(const std::string& path) const
{
    std::vector<std::uint8_t> rows = screenRowsFromTop();
    for (std::size_t i = 3; i < rows.size(); i += 4) {
        rows[i] = 255;
    }
    return PngWriter::write(path, m_screen.width, m_screen.height, rows);
}

} // namespace engine::gfx
