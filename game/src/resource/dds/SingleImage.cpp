/*
 * Names one image by level, layer and face inside a shared ImageSetImpl and looks it up on each
 * call, so an image that does not exist can be made and asked about.
 */
#include "resource/dds/SingleImage.h"

#include "resource/dds/detail/ImageSetImpl.h"

namespace jqv::dds {

SingleImage::SingleImage(std::shared_ptr<const detail::ImageSetImpl> pSet, int level, int layer, int face)
    : m_pSet(std::move(pSet)), m_level(level), m_layer(layer), m_face(face)
{
}

Dimensions SingleImage::getDimensions() const
{
    return ModifySizeForMipmap(m_pSet->getDimensions(), m_level);
}

const ImageFormat& SingleImage::getFormat() const
{
    return m_pSet->getFormat();
}

std::pair<const unsigned char*, const unsigned char*> SingleImage::getImageData() const
{
    // This check must come first: getLevelData tests only the level, so a wrong layer or face
    // would give a range outside the level's images.
    if (!m_pSet->hasImage(m_level, m_layer, m_face)) {
        return {nullptr, nullptr};
    }
    const unsigned char* first =
        m_pSet->getLevelData(m_level) + m_pSet->getImageOffset(m_level, m_layer, m_face);
    return {first, first + m_pSet->getImageByteSize(m_level)};
}

std::size_t SingleImage::getImageByteSize() const
{
    return m_pSet->hasImage(m_level, m_layer, m_face) ? m_pSet->getImageByteSize(m_level) : 0;
}

} // namespace jqv::dds
