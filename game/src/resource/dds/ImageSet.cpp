/*
 * Gives read access to a shared, constant ImageSetImpl by forwarding each query to it, so copies
 * of a set refer to the same pixels. The pointer must not be null, as it is used unchecked.
 */
#include "resource/dds/ImageSet.h"

#include "resource/dds/detail/ImageSetImpl.h"

namespace jqv::dds {

ImageSet::ImageSet(std::shared_ptr<const detail::ImageSetImpl> pImpl) : m_pImpl(std::move(pImpl))
{
}

Dimensions ImageSet::getDimensions() const
{
    return m_pImpl->getDimensions();
}

int ImageSet::getMipmapCount() const
{
    return m_pImpl->getMipmapCount();
}

int ImageSet::getArrayCount() const
{
    return m_pImpl->getArrayCount();
}

int ImageSet::getFaceCount() const
{
    return m_pImpl->getFaceCount();
}

const ImageFormat& ImageSet::getFormat() const
{
    return m_pImpl->getFormat();
}

SingleImage ImageSet::getImage(int level, int layer, int face) const
{
    // The indices are not checked here; the returned image shares ownership, so its data outlives
    // this set.
    return SingleImage(m_pImpl, level, layer, face);
}

const unsigned char* ImageSet::getImageData(int level) const
{
    return m_pImpl->getLevelData(level);
}

bool IsArrayTexture(const ImageSet& images)
{
    return images.getDimensions().numDimensions != 3 && images.getArrayCount() > 1;
}

} // namespace jqv::dds
