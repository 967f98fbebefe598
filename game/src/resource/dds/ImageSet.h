#pragma once

#include "resource/dds/Dimensions.h"
#include "resource/dds/ImageFormat.h"
#include "resource/dds/SingleImage.h"

#include <memory>

namespace jqv::dds {

namespace detail {
class ImageSetImpl;
}

// Every mipmap level of every array layer and face of one texture, in one format.
class ImageSet {
public:
    explicit ImageSet(std::shared_ptr<const detail::ImageSetImpl> pImpl);

    // Of level 0.
    Dimensions getDimensions() const;
    int getMipmapCount() const;
    int getArrayCount() const;
    int getFaceCount() const;
    const ImageFormat& getFormat() const;
    SingleImage getImage(int level, int layer, int face) const;
    // The start of the level's buffer; null for a level the set does not have.
    const unsigned char* getImageData(int level) const;

private:
    std::shared_ptr<const detail::ImageSetImpl> m_pImpl;
};

// Not three-dimensional and more than one array layer.
bool IsArrayTexture(const ImageSet& images);

} // namespace jqv::dds
