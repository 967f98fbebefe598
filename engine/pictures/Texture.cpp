#include "engine/pictures/Texture.h"

#include "engine/pictures/Image.h"
#include "engine/pictures/TextureRegistry.h"
#include "engine/text/FontBackend.h"
#include "engine/text/TextRenderer.h"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {

gfx::TextureId nextTextureName()
{
    static std::atomic<gfx::TextureId> counter{0};
    return ++counter;
}

} // namespace

Texture::Texture() : m_name(nextTextureName())
{
    TextureRegistry::getInstance().add(this);
}

Texture::~Texture()
{
    TextureRegistry::getInstance().remove(this);
}

Texture* Texture::create()
{
    return finishCreate(new Texture, true);
}

Texture* Texture::createWithImage(const Image* image)
{
    auto* texture = new Texture;
    return finishCreate(texture, texture->initWithImage(image));
}

Texture* Texture::createWithData(const void* data, std::size_t length, PixelFormat format, int pixelsWide,
                                 int pixelsHigh, const Size& contentSize, bool premultipliedAlpha,
                                 float scale)
{
    auto* texture = new Texture;
    return finishCreate(texture, texture->initWithData(data, length, format, pixelsWide, pixelsHigh,
                                                       contentSize, premultipliedAlpha, scale));
}

Texture* Texture::createWithString(const std::string& text, const FontDefinition& definition)
{
    auto* texture = new Texture;
    return finishCreate(texture, texture->initWithString(text, definition));
}

bool Texture::initWithImage(const Image* image)
{
    if (!image || image->getWidth() <= 0) {
        return false;
    }
    const auto& pixels = image->getData();
    return initWithData(pixels.data(), pixels.size(), image->getPixelFormat(), image->getWidth(),
                        image->getHeight(),
                        Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight())));
}

bool Texture::initWithData(const void* data, std::size_t length, PixelFormat format, int pixelsWide,
                           int pixelsHigh, const Size& contentSize, bool premultipliedAlpha, float scale)
{
    if (!data || pixelsWide <= 0 || pixelsHigh <= 0 || !(scale > 0.0f) || !std::isfinite(scale)) {
        return false;
    }
    const std::size_t needed =
        static_cast<std::size_t>(pixelsWide) * static_cast<std::size_t>(pixelsHigh) * bytesPerPixel(format);
    if (length < needed) {
        return false;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    m_data.assign(bytes, bytes + needed);
    m_format = format;
    m_uploadedWidth = pixelsWide;
    m_uploadedHeight = pixelsHigh;
    m_uploadedContentSize = contentSize;
    m_premultipliedAlpha = premultipliedAlpha;
    m_scale = scale;
    TextureRegistry::getInstance().requestUpload(this);
    return true;
}

bool Texture::initWithString(const std::string& text, const FontDefinition& definition)
{
    // Kept by the thread, up to a size: the pixels are copied into the texture's own storage.
    constexpr std::size_t kKeptBytes = 512 * 512 * 4;
    thread_local RenderedText t_rendered;
    RenderedText& rendered = t_rendered;
    TextRenderer::render(text, definition, FontBackend::current(), rendered);
    bool stored = false;
    if (rendered.width > 0 && rendered.height > 0) {
        m_volatile = true;
        stored =
            initWithData(rendered.rgba.data(), rendered.rgba.size(), PixelFormat::RGBA8888, rendered.width,
                         rendered.height,
                         Size(static_cast<float>(rendered.width), static_cast<float>(rendered.height)), true);
    }
    if (rendered.rgba.capacity() > kKeptBytes) {
        rendered = RenderedText();
    }
    return stored;
}

void Texture::setAliasTexParameters()
{
    m_nearestFilter = true;
    TextureRegistry::getInstance().requestUpload(this);
}

void Texture::setAntiAliasTexParameters()
{
    m_nearestFilter = false;
    TextureRegistry::getInstance().requestUpload(this);
}

void Texture::uploadTo(gfx::Device& device) const
{
    if (m_data.empty()) {
        return;
    }
    device.uploadTexture(m_name,
                         gfx::TextureImage{m_format, m_uploadedWidth, m_uploadedHeight, m_data.data()});
    device.setTextureFilter(m_name,
                            m_nearestFilter ? gfx::TextureFilter::Nearest : gfx::TextureFilter::Linear);
}

int Texture::getPixelsWide() const
{
    return static_cast<int>(m_uploadedWidth / m_scale);
}

int Texture::getPixelsHigh() const
{
    return static_cast<int>(m_uploadedHeight / m_scale);
}

Size Texture::getContentSize() const
{
    return Size(std::trunc(m_uploadedContentSize.width / m_scale),
                std::trunc(m_uploadedContentSize.height / m_scale));
}

} // namespace engine
