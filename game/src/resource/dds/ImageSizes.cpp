/*
 * Works out how many bytes pixels, blocks and whole images take. Uncompressed sizes build up from
 * bytes per pixel to an aligned row, then height and depth; compressed ones count 4 by 4 blocks.
 */
#include "resource/dds/ImageSizes.h"

#include "base/debug/AssertLog.h"

namespace jqv::dds {

namespace {

std::size_t blocksAlong(int side)
{
    // Rounds up, so a side of 5 needs 2 blocks and a side of 1 still needs a whole one.
    return (static_cast<std::size_t>(side) + 3) / 4;
}

} // namespace

std::size_t CalcBytesPerPixel(const ImageFormat& format)
{
    // Used only by the per-component depths; a packed depth fixes the size of the whole pixel
    // whatever its channels.
    const std::size_t components =
        static_cast<std::size_t>(ImageFormat::componentCount(format.getPixelFormat()));
    switch (format.getBitDepth()) {
    case BD_COMPRESSED:
        return 0;
    case BD_PER_COMP_8:
        return components;
    case BD_PER_COMP_16:
        return 2 * components;
    case BD_PER_COMP_32:
        return 4 * components;
    case BD_PACKED_16_BIT_565:
    case BD_PACKED_16_BIT_5551:
    case BD_PACKED_16_BIT_4444:
    case BD_PACKED_16_BIT_565_REV:
    case BD_PACKED_16_BIT_1555_REV:
    case BD_PACKED_16_BIT_4444_REV:
        return 2;
    case BD_PACKED_32_BIT_8888:
    case BD_PACKED_32_BIT_1010102:
    case BD_PACKED_32_BIT_248:
    case BD_PACKED_32_BIT_8888_REV:
    case BD_PACKED_32_BIT_2101010_REV:
    case BD_PACKED_32_BIT_101111_REV:
    case BD_PACKED_32_BIT_5999_REV:
        return 4;
    }
    return 0;
}

std::size_t CalcImageByteSize(const ImageFormat& format, const Dimensions& dimensions)
{
    if (format.isCompressed()) {
        if (dimensions.numDimensions == 3) {
            debug::logAssertFailure("No support for 3D compressed formats.");
        }
        const int height = dimensions.numDimensions == 1 ? 1 : dimensions.height;
        // A 10 by 6 BC1 image takes 3 * 2 blocks of 8 bytes, 48 in all. Row alignment plays no
        // part for compressed data.
        return blocksAlong(dimensions.width) * blocksAlong(height) *
               GetBlockCompressionData(format.getPixelDataType()).bytesPerBlock;
    }
    // The row is aligned before multiplying, so every row carries its padding: 3 RGB pixels of 8
    // bits at alignment 4 take 12 bytes, and two such rows take 24, not 18.
    std::size_t size =
        format.getAlignByteCount(CalcBytesPerPixel(format) * static_cast<std::size_t>(dimensions.width));
    if (dimensions.numDimensions >= 2) {
        size *= static_cast<std::size_t>(dimensions.height);
    }
    if (dimensions.numDimensions == 3) {
        size *= static_cast<std::size_t>(dimensions.depth);
    }
    return size;
}

BlockCompressionData GetBlockCompressionData(PixelDataType type)
{
    BlockCompressionData block;
    switch (type) {
    case DT_COMPRESSED_BC1:
    case DT_COMPRESSED_UNSIGNED_BC4:
    case DT_COMPRESSED_SIGNED_BC4:
        block.bytesPerBlock = 8;
        break;
    default:
        // The compressed types not listed above use 16 bytes per block.
        block.bytesPerBlock = isCompressedType(type) ? 16 : 0;
        break;
    }
    return block;
}

} // namespace jqv::dds
