#include "resource/dds/SingleImage.h"

#include "resource/dds/detail/ImageSetImpl.h"

namespace jqv::dds {

SingleImage::SingleImage(std::shared_ptr<const detail::ImageSetImpl> set, int level, int layer, int face)
    : m_set(std::move(set)), m_level(level), m_layer(layer), m_face(face)
{
}

Dimensions SingleImage::getDimensions() const
{
    return ModifySizeForMipmap(m_set->getDimensions(), m_level);
}

const ImageFormat& SingleImage::getFormat() const
{
    return m_set->getFormat();
}

std::pair<const unsigned char*, const unsigned char*> SingleImage::getImageData() const
{
    if (!m_set->hasImage(m_level, m_layer, m_face)) {
        return {nullptr, nullptr};
    }
    const unsigned char* first =
        m_set->getLevelData(m_level) + m_set->getImageOffset(m_level, m_layer, m_face);
    return {first, first + m_set->getImageByteSize(m_level)};
}

std::size_t SingleImage::getImageByteSize() const
{
    return m_set->hasImage(m_level, m_layer, m_face) ? m_set->getImageByteSize(m_level) : 0;
}

} // namespace jqv::dds
