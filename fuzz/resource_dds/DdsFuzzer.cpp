// Reads arbitrary bytes as a DDS texture; whatever loads must describe images that lie inside
// their level buffers, and decoding it for a texture at several scales must stay inside them too.
#include "resource/dds/DdsLoader.h"
#include "resource/dds/ImageSizes.h"
#include "resource/resources/DdsImageImpl.h"

#include "engine/pictures/PixelFormat.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void checkImages(const jqv::dds::ImageSet& images)
{
    for (int level = 0; level < images.getMipmapCount(); ++level) {
        // Taken once per level from layer 0, face 0, because all layers and faces of a level must
        // have the same byte size.
        const std::size_t expected =
            jqv::dds::CalcImageByteSize(images.getFormat(), images.getImage(level, 0, 0).getDimensions());
        for (int layer = 0; layer < images.getArrayCount(); ++layer) {
            for (int face = 0; face < images.getFaceCount(); ++face) {
                const jqv::dds::SingleImage image = images.getImage(level, layer, face);
                const auto range = image.getImageData();
                // The null test comes first, so the pointers are subtracted only for an image that
                // has data.
                if (!range.first || static_cast<std::size_t>(range.second - range.first) != expected ||
                    image.getImageByteSize() != expected) {
                    std::abort();
                }
            }
        }
    }
}

void decodeForTexture(const std::vector<unsigned char>& bytes, float scale)
{
    jqv::texture_resource_detail::DdsImageImpl image;
    // Each scale decodes its own copy, so one pass cannot alter the bytes the next one reads.
    std::vector<unsigned char> copy = bytes;
    if (!image.loadImageData(copy, scale)) {
        return;
    }
    engine::PixelFormat format;
    image.getPixelFormat(format);
    const std::size_t resized = image.getResizedPixels().size();
    // An empty buffer is accepted as not resized. Otherwise it needs one element per pixel: 16 by
    // 8 requires 128. Both sides are widened before multiplying, so the product is not computed in
    // int.
    if (resized != 0 &&
        resized != static_cast<std::size_t>(image.getWidth()) * static_cast<std::size_t>(image.getHeight())) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    if (const auto images = jqv::dds::LoadFromMemory(bytes)) {
        checkImages(*images);
    }
    // These passes run even when the loader above refused the bytes, so the two ways in are tested
    // independently.
    for (float scale : {1.0f, 0.5f, 0.1f}) {
        decodeForTexture(bytes, scale);
    }
    return 0;
}
