#pragma once

#include "resource/resources/ImageImpl.h"

#include <memory>

namespace engine {
class Image;
}

namespace jqv::texture_resource_detail {

// A picture the engine's own decoder reads (PNG, JPEG); it is never scaled.
class DefaultImageImpl : public ImageImpl {
public:
    DefaultImageImpl();

    bool loadImageData(std::vector<unsigned char>& bytes, float scale) override;
    bool bindTexture(engine::Texture* texture) override;

private:
    struct ImageRelease {
        void operator()(engine::Image* image) const;
    };

    std::unique_ptr<engine::Image, ImageRelease> m_image;
};

} // namespace jqv::texture_resource_detail
