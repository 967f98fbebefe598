#pragma once

#include "resource/resources/ImageImpl.h"

#include "engine/pictures/PixelFormat.h"

#include <memory>
#include <vector>

namespace jqv::dds {
class ImageSet;
}

namespace jqv::texture_resource_detail {

// A DDS texture: only its first image is uploaded. RGBA4444 and RGB5A1 images are down-scaled
// on the loader thread when a scale below 1 is asked for; other formats keep their pixels and
// upload with the scale.
class DdsImageImpl : public ImageImpl {
public:
    bool loadImageData(std::vector<unsigned char>& bytes, float scale) override;
    bool bindTexture(engine::Texture* pTexture) override;

    // False when the image has no engine pixel format (compressed or otherwise unsupported data).
    bool getPixelFormat(engine::PixelFormat& format) const;
    // Down-scales the first image into the resized pixels, to the current width and height.
    void resizeTexture();

    // The four pixels are the top-left, top-right, bottom-left and bottom-right neighbours.
    static unsigned short calculateColorRGBA4(const unsigned short pixels[4], float fx, float fy);
    static unsigned short calculateColorRGB5A1(const unsigned short pixels[4], float fx, float fy);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    float getScale() const { return m_scale; }
    const std::vector<unsigned short>& getResizedPixels() const { return m_resizedPixels; }

private:
    bool isSingleImage() const;

    std::shared_ptr<dds::ImageSet> m_pImages;
    std::vector<unsigned short> m_resizedPixels;
    int m_width = 0;
    int m_height = 0;
    float m_scale = 1.0f;
};

} // namespace jqv::texture_resource_detail
