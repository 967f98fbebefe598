#pragma once

#include "resource/dds/Dimensions.h"
#include "resource/dds/ImageFormat.h"

#include <cstddef>

namespace jqv::dds {

// Copies the bytes of one image into an image set's buffer, turning BGRA-ordered pixels into
// RGBA order and, when asked, storing the rows bottom to top (BC6H and BC7 blocks keep their
// inner rows).
class ImageCopy {
public:
    ImageCopy(const ImageFormat& format, const Dimensions& dimensions, std::size_t imageByteSize);

    void copy(const unsigned char* source, unsigned char* target) const;
    void copyFlipped(const unsigned char* source, unsigned char* target) const;

private:
    std::size_t rowByteCount() const;
    std::size_t rowsPerSlice() const;
    std::size_t sliceCount() const;
    void flipUncompressed(const unsigned char* source, unsigned char* target) const;
    void flipCompressed(const unsigned char* source, unsigned char* target) const;
    void flipBlock(unsigned char* block) const;
    void convertToRgbaOrder(unsigned char* pixels) const;
    // True when the pixels are 32-bit words in BGRA order laid out in whole rows within the
    // image: those are copied and reordered in one pass.
    bool isCopiedInOnePass() const;
    void copyReordering32(const unsigned char* source, unsigned char* target) const;

    ImageFormat m_format;
    Dimensions m_dimensions;
    std::size_t m_imageByteSize;
};

} // namespace jqv::dds
