/*
 * Collects the images of a set in one zero-filled buffer per mipmap level, then hands the buffers
 * over. Create checks the layout, the setters copy images in any order, and createImage ends the
 * builder's use. Within a level the images lie layer by layer, with the faces of a layer side by
 * side. The level buffers and the image sizes are parallel vectors indexed by level.
 */
#include "resource/dds/ImageBuilder.h"

#include "base/debug/AssertLog.h"
#include "resource/dds/ImageCopy.h"
#include "resource/dds/ImageSizes.h"
#include "resource/dds/detail/ImageSetImpl.h"

namespace jqv::dds {

namespace {

const char* const kBuilderAssertion = "[dds::ImageBuilder] ERROR: #str";

bool isBuildableLayout(const Dimensions& dimensions, int mipmapCount, int arrayCount, int faceCount)
{
    if (faceCount != 1 && faceCount != 6) {
        return false;
    }
    if (faceCount == 6 && dimensions.numDimensions != 2) {
        return false;
    }
    if (dimensions.numDimensions == 3 && arrayCount != 1) {
        return false;
    }
    return mipmapCount >= 1 && arrayCount >= 1;
}

} // namespace

std::shared_ptr<ImageBuilder> ImageBuilder::create(const ImageFormat& format, const Dimensions& dimensions,
                                                   int mipmapCount, int arrayCount, int faceCount)
{
    if (!isBuildableLayout(dimensions, mipmapCount, arrayCount, faceCount)) {
        debug::logAssertFailure(kBuilderAssertion);
        return nullptr;
    }
    // The constructor is private, which make_shared cannot reach.
    return std::shared_ptr<ImageBuilder>(
        new ImageBuilder(format, dimensions, mipmapCount, arrayCount, faceCount));
}

ImageBuilder::ImageBuilder(const ImageFormat& format, const Dimensions& dimensions, int mipmapCount,
                           int arrayCount, int faceCount)
    : m_format(format), m_dimensions(dimensions), m_mipmapCount(mipmapCount), m_arrayCount(arrayCount),
      m_faceCount(faceCount)
{
    const std::size_t imagesPerLevel =
        static_cast<std::size_t>(arrayCount) * static_cast<std::size_t>(faceCount);
    for (int level = 0; level < mipmapCount; ++level) {
        const std::size_t imageSize = CalcImageByteSize(format, ModifySizeForMipmap(dimensions, level));
        m_imageSizes.push_back(imageSize);
        // Zero-filled, so an image that is not set stays all zero bytes.
        m_levelData.emplace_back(imageSize * imagesPerLevel, static_cast<unsigned char>(0));
    }
}

void ImageBuilder::setImageData(const void* pData, bool flipped, int level, int layer, int face)
{
    // The indices are checked here because copyImage trusts its offset; the length of the source
    // is not known, so the caller must supply getImageByteSize(level) bytes.
    if (!hasLevel(level) || layer < 0 || layer >= m_arrayCount || face < 0 || face >= m_faceCount) {
        debug::logAssertFailure(kBuilderAssertion);
        return;
    }
    // Faces and layers are small counts; their index fits an int.
    // NOLINTNEXTLINE(bugprone-misplaced-widening-cast)
    const std::size_t imageIndex = static_cast<std::size_t>(face + layer * m_faceCount);
    // With 6 faces, layer 1 and face 2 make image 8, which starts 8 image sizes into the level.
    copyImage(static_cast<const unsigned char*>(pData), flipped, level,
              imageIndex * m_imageSizes[static_cast<std::size_t>(level)]);
}

void ImageBuilder::setFullMipmapLevel(const void* pData, bool flipped, int level)
{
    if (!hasLevel(level)) {
        debug::logAssertFailure(kBuilderAssertion);
        return;
    }
    const std::size_t imageSize = m_imageSizes[static_cast<std::size_t>(level)];
    const std::size_t imageCount =
        static_cast<std::size_t>(m_arrayCount) * static_cast<std::size_t>(m_faceCount);
    const unsigned char* source = static_cast<const unsigned char*>(pData);
    for (std::size_t image = 0; image < imageCount; ++image) {
        // Source and target share one offset, so the source must be packed without gaps, faces
        // varying fastest.
        copyImage(source + image * imageSize, flipped, level, image * imageSize);
    }
}

std::shared_ptr<ImageSet> ImageBuilder::createImage()
{
    auto pImpl = std::make_shared<const detail::ImageSetImpl>(
        m_format, m_dimensions, m_mipmapCount, m_arrayCount, m_faceCount, std::move(m_levelData),
        std::move(m_imageSizes));
    // A moved-from vector has no specified content; clearing makes hasLevel refuse every level
    // from now on.
    m_levelData.clear();
    m_imageSizes.clear();
    return std::make_shared<ImageSet>(std::move(pImpl));
}

std::size_t ImageBuilder::getImageByteSize(int level) const
{
    // 0 for a level that does not exist, and for every level after createImage.
    return hasLevel(level) ? m_imageSizes[static_cast<std::size_t>(level)] : 0;
}

bool ImageBuilder::hasLevel(int level) const
{
    // Asks the buffers, not m_mipmapCount, which keeps its value after the buffers have moved out.
    return level >= 0 && static_cast<std::size_t>(level) < m_levelData.size();
}

void ImageBuilder::copyImage(const unsigned char* source, bool flipped, int level, std::size_t targetOffset)
{
    unsigned char* target = m_levelData[static_cast<std::size_t>(level)].data() + targetOffset;
    // The copy works with the extent of this level, not that of the base image.
    const ImageCopy copy(m_format, ModifySizeForMipmap(m_dimensions, level),
                         m_imageSizes[static_cast<std::size_t>(level)]);
    if (flipped) {
        copy.copyFlipped(source, target);
    } else {
        copy.copy(source, target);
    }
}

} // namespace jqv::dds
