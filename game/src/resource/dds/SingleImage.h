#pragma once

#include "resource/dds/Dimensions.h"
#include "resource/dds/ImageFormat.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace jqv::dds {

namespace detail {
class ImageSetImpl;
}

// One image (mipmap level, array layer, face) of a shared image set.
class SingleImage {
public:
    SingleImage(std::shared_ptr<const detail::ImageSetImpl> pSet, int level, int layer, int face);

    // The extent of its level.
    Dimensions getDimensions() const;
    const ImageFormat& getFormat() const;
    // The first and one-past-last byte; both null for an image the set does not have.
    std::pair<const unsigned char*, const unsigned char*> getImageData() const;
    // The size of an image of its level; 0 for an image the set does not have.
    std::size_t getImageByteSize() const;

private:
    std::shared_ptr<const detail::ImageSetImpl> m_pSet;
    int m_level;
    int m_layer;
    int m_face;
};

} // namespace jqv::dds
