#pragma once

#include "resource/dds/Dimensions.h"
#include "resource/dds/ImageFormat.h"

#include <cstddef>

namespace jqv::dds {

// Compressed images are stored in blocks of this many pixels.
struct BlockCompressionData {
    int blockWidth = 4;
    int blockHeight = 4;
    std::size_t bytesPerBlock = 0;
};

// 0 for compressed formats.
std::size_t CalcBytesPerPixel(const ImageFormat& format);
// Three-dimensional compressed images are not supported: they are logged and sized as two-dimensional.
std::size_t CalcImageByteSize(const ImageFormat& format, const Dimensions& dimensions);
// The block of a compressed type; 0 bytes for an uncompressed one.
BlockCompressionData GetBlockCompressionData(PixelDataType type);

} // namespace jqv::dds
