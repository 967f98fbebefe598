/*
 * Owns the pixel buffers of a texture and finds an image in them by level, layer and face.
 * ImageSet and SingleImage share one constant instance, so the pointers it hands out last as long
 * as some owner remains.
 */
#pragma once

#include "resource/dds/Dimensions.h"
#include "resource/dds/ImageFormat.h"

#include <cstddef>
#include <vector>

namespace jqv::dds::detail {

// The pixels of every image of a set. A level's buffer holds its images layer by layer and, within
// a layer, face by face.
class ImageSetImpl {
public:
    // Both vectors are taken over by moving and need at least mipmapCount entries, since lookups
    // check the level against that count and not against the vector sizes.
    ImageSetImpl(const ImageFormat& format, const Dimensions& dimensions, int mipmapCount, int arrayCount,
                 int faceCount, std::vector<std::vector<unsigned char>>&& levelData,
                 std::vector<std::size_t>&& imageSizes)
        : m_format(format), m_dimensions(dimensions), m_mipmapCount(mipmapCount), m_arrayCount(arrayCount),
          m_faceCount(faceCount), m_levelData(std::move(levelData)), m_imageSizes(std::move(imageSizes))
    {
    }

    const ImageFormat& getFormat() const { return m_format; }
    const Dimensions& getDimensions() const { return m_dimensions; }
    int getMipmapCount() const { return m_mipmapCount; }
    int getArrayCount() const { return m_arrayCount; }
    int getFaceCount() const { return m_faceCount; }
    bool hasImage(int level, int layer, int face) const
    {
        return level >= 0 && level < m_mipmapCount && layer >= 0 && layer < m_arrayCount && face >= 0 &&
               face < m_faceCount;
    }
    // Null for a level outside the set.
    const unsigned char* getLevelData(int level) const
    {
        return level >= 0 && level < m_mipmapCount ? m_levelData[static_cast<std::size_t>(level)].data()
                                                   : nullptr;
    }
    std::size_t getImageByteSize(int level) const
    {
        return level >= 0 && level < m_mipmapCount ? m_imageSizes[static_cast<std::size_t>(level)] : 0;
    }
    std::size_t getImageOffset(int level, int layer, int face) const
    {
        // With 6 faces, layer 1 and face 2 is image 2 + 1 * 6 = 8, so at 64 bytes per image it
        // starts at 512. Layer and face are not checked; call hasImage first.
        return static_cast<std::size_t>(face + layer * m_faceCount) * getImageByteSize(level);
    }

private:
    ImageFormat m_format;
    Dimensions m_dimensions;
    int m_mipmapCount;
    int m_arrayCount;
    int m_faceCount;
    std::vector<std::vector<unsigned char>> m_levelData;
    // One entry per level, giving the size of a single image and not of the level's whole buffer.
    std::vector<std::size_t> m_imageSizes;
};

} // namespace jqv::dds::detail
