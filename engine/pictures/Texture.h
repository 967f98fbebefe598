#pragma once

#include "engine/base/Ref.h"
#include "engine/gfx/Device.h"
#include "engine/math/Size.h"
#include "engine/pictures/PixelFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;
struct FontDefinition;

// Pixels for drawing, kept with their format so a device can upload them again. A texture given a
// scale reports its pixel size and content size divided by the scale and truncated to whole
// numbers, while texture coordinates still span everything uploaded. Textures made from images
// have straight (not premultiplied) alpha.
//
// The director's device gets the pixels before the next frame renders. When the graphics context
// is lost, a volatile texture (text rendered into a texture, render targets) is uploaded again by
// the engine; any other texture stays without pixels on the device until its owner initialises
// it again.
class Texture : public Ref {
public:
    // Holds no pixels until one of the inits fills it.
    static Texture* create();
    static Texture* createWithImage(const Image* image);
    // Null when the sizes are not positive, the scale is not a positive number or `length` is
    // shorter than the pixels.
    static Texture* createWithData(const void* data, std::size_t length, PixelFormat format, int pixelsWide,
                                   int pixelsHigh, const Size& contentSize, bool premultipliedAlpha = false,
                                   float scale = 1.0f);
    // The text rendered with the current font backend (TextRenderer): premultiplied RGBA8888 of the
    // text's box, volatile. Null for an empty text or a box without area.
    static Texture* createWithString(const std::string& text, const FontDefinition& definition);

    bool initWithImage(const Image* image);
    bool initWithData(const void* data, std::size_t length, PixelFormat format, int pixelsWide,
                      int pixelsHigh, const Size& contentSize, bool premultipliedAlpha = false,
                      float scale = 1.0f);
    bool initWithString(const std::string& text, const FontDefinition& definition);

    int getPixelsWide() const;
    int getPixelsHigh() const;
    Size getContentSize() const;
    int getUploadedWidth() const { return m_uploadedWidth; }
    int getUploadedHeight() const { return m_uploadedHeight; }
    float getScale() const { return m_scale; }
    PixelFormat getPixelFormat() const { return m_format; }
    bool hasPremultipliedAlpha() const { return m_premultipliedAlpha; }
    const std::vector<std::uint8_t>& getData() const { return m_data; }
    // Unique among live textures; never 0.
    gfx::TextureId getName() const { return m_name; }

    // Nearest-neighbour sampling instead of linear.
    void setAliasTexParameters();
    void setAntiAliasTexParameters();
    bool isNearestFilter() const { return m_nearestFilter; }

    void setVolatile(bool isVolatile) { m_volatile = isVolatile; }
    bool isVolatile() const { return m_volatile; }

protected:
    ~Texture() override;

private:
    friend class TextureRegistry;

    Texture();
    void uploadTo(gfx::Device& device) const;

    gfx::TextureId m_name;
    PixelFormat m_format = PixelFormat::RGBA8888;
    int m_uploadedWidth = 0;
    int m_uploadedHeight = 0;
    Size m_uploadedContentSize;
    float m_scale = 1.0f;
    bool m_premultipliedAlpha = false;
    bool m_nearestFilter = false;
    bool m_volatile = false;
    std::vector<std::uint8_t> m_data;
};

} // namespace engine
