#include "resource/dds/ImageSet.h"

#include "resource/dds/detail/ImageSetImpl.h"

namespace jqv::dds {

ImageSet::ImageSet(std::shared_ptr<const detail::ImageSetImpl> impl) : m_impl(std::move(impl))
{
}

Dimensions ImageSet::getDimensions() const
{
    return m_impl->getDimensions();
}

int ImageSet::getMipmapCount() const
{
    return m_impl->getMipmapCount();
}

int ImageSet::getArrayCount() const
{
    return m_impl->getArrayCount();
}

int ImageSet::getFaceCount() const
{
    return m_impl->getFaceCount();
}

const ImageFormat& ImageSet::getFormat() const
{
    return m_impl->getFormat();
}

SingleImage ImageSet::getImage(int level, int layer, int face) const
{
    return SingleImage(m_impl, level, layer, face);
}

const unsigned char* ImageSet::getImageData(int level) const
{
    return m_impl->getLevelData(level);
}

bool IsArrayTexture(const ImageSet& images)
{
    return images.getDimensions().numDimensions != 3 && images.getArrayCount() > 1;
}

} // namespace jqv::dds
