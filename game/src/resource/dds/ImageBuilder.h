#pragma once

#include "resource/dds/Dimensions.h"
#include "resource/dds/ImageFormat.h"
#include "resource/dds/ImageSet.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace jqv::dds {

// Assembles an image set image by image. Pixels in BGRA order are turned to RGBA order as they
// are copied; the format keeps its order.
class ImageBuilder {
public:
    // Empty (after an assertion log line) for a layout an image set cannot have: faces other than
    // 1 or 6, six faces that are not two-dimensional, a three-dimensional array, or no level or layer.
    static std::shared_ptr<ImageBuilder> create(const ImageFormat& format, const Dimensions& dimensions,
                                                int mipmapCount, int arrayCount, int faceCount);

    // Reads one image's worth of bytes from `pData`.
    void setImageData(const void* pData, bool flipped, int level, int layer, int face);
    // Reads every image of the level, in the level buffer's order.
    void setFullMipmapLevel(const void* pData, bool flipped, int level);
    // Moves the buffers into the set; the builder is empty afterwards.
    std::shared_ptr<ImageSet> createImage();

    std::size_t getImageByteSize(int level) const;

private:
    ImageBuilder(const ImageFormat& format, const Dimensions& dimensions, int mipmapCount, int arrayCount,
                 int faceCount);

    bool hasLevel(int level) const;
    void copyImage(const unsigned char* source, bool flipped, int level, std::size_t targetOffset);

    ImageFormat m_format;
    Dimensions m_dimensions;
    int m_mipmapCount;
    int m_arrayCount;
    int m_faceCount;
    std::vector<std::vector<unsigned char>> m_levelData;
    std::vector<std::size_t> m_imageSizes;
};

} // namespace jqv::dds
