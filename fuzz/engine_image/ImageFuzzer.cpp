// Decodes arbitrary bytes as a picture through the image's own entry point, as a texture loader
// thread does. A decoded picture has a size within the limit and exactly its pixels' bytes; a
// refused one keeps nothing.
#include "engine/pictures/Image.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto* image = new engine::Image;
    if (image->initWithImageData(data, size)) {
        const int width = image->getWidth();
        const int height = image->getHeight();
        const std::size_t bytesPerPixel = image->hasAlpha() ? 4 : 3;
        if (width <= 0 || height <= 0 || width > engine::Image::kMaxDimension ||
            height > engine::Image::kMaxDimension ||
            image->getData().size() !=
                static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bytesPerPixel) {
            std::abort();
        }
    } else if (image->getWidth() != 0 || image->getHeight() != 0 || !image->getData().empty()) {
        std::abort();
    }
    image->release();
    return 0;
}
