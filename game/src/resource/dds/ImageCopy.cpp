/*
 * Moves one image from a source buffer to a target buffer, changing pixel order and row order on
 * the way. The plain path either reorders 32-bit pixels while copying or copies all bytes and then
 * reorders them in place. The flipped path places rows, or block rows, in reverse and reorders
 * uncompressed pixels afterwards, so the reordering step works on the target only. Row, slice and
 * block arithmetic must agree with CalcImageByteSize, because buffers sized by it have to hold
 * whatever is written here.
 */
#include "resource/dds/ImageCopy.h"

#include "resource/dds/ImageSizes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace jqv::dds {

namespace {

// A1R5G5B5 to R5G5B5A1.
std::uint16_t convert1555(std::uint16_t v)
{
    // The shift by one puts red and blue in their new places, the mask drops the other bits, and
    // alpha and green are added separately. For example 0x801F, alpha set with full blue, becomes
    // 0x003E | 1 = 0x003F.
    return static_cast<std::uint16_t>(((v << 1) & 0xF83E) | (v >> 15) | (((v >> 5) & 0x1F) << 6));
}

// A4R4G4B4 to R4G4B4A4.
std::uint16_t convert4444(std::uint16_t v)
{
    // Each nibble moves up one place and alpha wraps to the bottom: 0x1234 gives 0x2040 | 0x0001 |
    // 0x0300 = 0x2341.
    return static_cast<std::uint16_t>(((v << 4) & 0xF0F0) | (v >> 12) | (((v >> 4) & 0xF) << 8));
}

// Rows of two bytes each (explicit alpha).
void flipExplicitAlphaBlock(unsigned char* block)
{
    // Row 0 trades with row 3 in these two swaps, and row 1 with row 2 in the next two. Both bytes
    // of a row move together, so pixels keep their column.
    std::swap(block[0], block[6]);
    std::swap(block[1], block[7]);
    std::swap(block[2], block[4]);
    std::swap(block[3], block[5]);
}

// Two end points, then four rows of twelve bits of indices.
void flipInterpolatedAlphaBlock(unsigned char* block)
{
    // A row of four 3-bit indices takes one and a half bytes, so rows cannot be swapped as bytes.
    // The six index bytes are gathered into one 48-bit value, lowest byte first.
    std::uint64_t indices = 0;
    for (int byte = 0; byte < 6; ++byte) {
        indices |= static_cast<std::uint64_t>(block[2 + byte]) << (8 * byte);
    }
    std::uint64_t flipped = 0;
    for (int row = 0; row < 4; ++row) {
        const std::uint64_t bits = (indices >> (12 * row)) & 0xFFF;
        // Row 0 moves from bits 0-11 to bits 36-47, and row 1 from bits 12-23 to bits 24-35.
        flipped |= bits << (12 * (3 - row));
    }
    for (int byte = 0; byte < 6; ++byte) {
        block[2 + byte] = static_cast<unsigned char>(flipped >> (8 * byte));
    }
}

// Two colours, then one byte of indices per row.
void flipColourBlock(unsigned char* block)
{
    // The end points in bytes 0 to 3 stay put: in BC1 their relative order also selects how the
    // indices are read, so swapping them would change the colours.
    std::swap(block[4], block[7]);
    std::swap(block[5], block[6]);
}

} // namespace

// The byte size is used by copy and its one-pass check; copyFlipped works from the format and
// dimensions alone.
ImageCopy::ImageCopy(const ImageFormat& format, const Dimensions& dimensions, std::size_t imageByteSize)
    : m_format(format), m_dimensions(dimensions), m_imageByteSize(imageByteSize)
{
}

// Source and target must not overlap, since both paths use memcpy. Compressed data goes through
// the plain copy and is left unchanged by convertToRgbaOrder, because its pixel order is not BGRA.
void ImageCopy::copy(const unsigned char* source, unsigned char* target) const
{
    if (isCopiedInOnePass()) {
        copyReordering32(source, target);
        return;
    }
    std::memcpy(target, source, m_imageByteSize);
    convertToRgbaOrder(target);
}

bool ImageCopy::isCopiedInOnePass() const
{
    // The last condition keeps the row loop inside the image and stops the tail length in
    // copyReordering32 from wrapping below zero. An image failing it takes the plain copy instead.
    return m_format.getPixelOrder() == ORDER_BGRA && m_format.getBitDepth() == BD_PACKED_32_BIT_8888_REV &&
           CalcBytesPerPixel(m_format) == 4 &&
           rowsPerSlice() * sliceCount() * rowByteCount() <= m_imageByteSize;
}

void ImageCopy::copyReordering32(const unsigned char* source, unsigned char* target) const
{
    const std::size_t width = static_cast<std::size_t>(m_dimensions.width);
    const std::size_t rowBytes = rowByteCount();
    const std::size_t rows = rowsPerSlice() * sliceCount();
    for (std::size_t row = 0; row < rows; ++row) {
        const unsigned char* in = source + row * rowBytes;
        unsigned char* out = target + row * rowBytes;
        for (std::size_t column = 0; column < width; ++column) {
            // Going through memcpy lets the pixel start at an address that is not aligned for a
            // 32-bit word. Bytes 11 22 33 44 are read as 0x44332211 and written back as
            // 0x44112233, that is 33 22 11 44.
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, in + 4 * column, sizeof(pixel));
            // Bytes B, G, R, A as a little-endian word: the first and third trade places.
            pixel = (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
            std::memcpy(out + 4 * column, &pixel, sizeof(pixel));
        }
        // Alignment padding is carried over unchanged. With width 3 and alignment 8 a row has 16
        // bytes, of which the last 4 are padding.
        std::memcpy(out + 4 * width, in + 4 * width, rowBytes - 4 * width);
    }
    // Bytes past the last whole row are copied as they are, so the target receives the full image
    // size as in the plain path.
    std::memcpy(target + rows * rowBytes, source + rows * rowBytes, m_imageByteSize - rows * rowBytes);
}

void ImageCopy::copyFlipped(const unsigned char* source, unsigned char* target) const
{
    // Compressed blocks need their own flip because each one holds four pixel rows.
    if (m_format.isCompressed()) {
        flipCompressed(source, target);
        return;
    }
    flipUncompressed(source, target);
    convertToRgbaOrder(target);
}

// Includes the padding after the last pixel, so it is the distance between row starts. Loops over
// pixels must stop at the width instead.
std::size_t ImageCopy::rowByteCount() const
{
    return m_format.getAlignByteCount(CalcBytesPerPixel(m_format) *
                                      static_cast<std::size_t>(m_dimensions.width));
}

std::size_t ImageCopy::rowsPerSlice() const
{
    // Height is read only from two dimensions up, and depth in sliceCount only for three;
    // otherwise they count as 1.
    return m_dimensions.numDimensions >= 2 ? static_cast<std::size_t>(m_dimensions.height) : 1;
}

std::size_t ImageCopy::sliceCount() const
{
    return m_dimensions.numDimensions == 3 ? static_cast<std::size_t>(m_dimensions.depth) : 1;
}

void ImageCopy::flipUncompressed(const unsigned char* source, unsigned char* target) const
{
    const std::size_t rowBytes = rowByteCount();
    const std::size_t rows = rowsPerSlice();
    for (std::size_t slice = 0; slice < sliceCount(); ++slice) {
        const std::size_t sliceStart = slice * rows * rowBytes;
        for (std::size_t row = 0; row < rows; ++row) {
            // Rows are reversed inside their own slice and the slices keep their order. With 3
            // rows, row 0 lands at 2, row 1 stays and row 2 lands at 0.
            std::memcpy(target + sliceStart + (rows - 1 - row) * rowBytes,
                        source + sliceStart + row * rowBytes, rowBytes);
        }
    }
}

void ImageCopy::flipCompressed(const unsigned char* source, unsigned char* target) const
{
    const std::size_t bytesPerBlock = GetBlockCompressionData(m_format.getPixelDataType()).bytesPerBlock;
    const std::size_t height =
        m_dimensions.numDimensions == 1 ? 1 : static_cast<std::size_t>(m_dimensions.height);
    const std::size_t blockRows = (height + 3) / 4;
    // A partly filled block still takes its full size: a BC1 image 10 pixels wide has 3 blocks of
    // 8 bytes, 24 bytes per block row.
    const std::size_t blockRowBytes = (static_cast<std::size_t>(m_dimensions.width) + 3) / 4 * bytesPerBlock;
    for (std::size_t row = 0; row < blockRows; ++row) {
        unsigned char* targetRow = target + (blockRows - 1 - row) * blockRowBytes;
        std::memcpy(targetRow, source + row * blockRowBytes, blockRowBytes);
        for (std::size_t offset = 0; offset < blockRowBytes; offset += bytesPerBlock) {
            // Moving the block rows reverses the image only in steps of four pixels; the rows
            // inside each block are then reversed in the target, leaving the source untouched.
            flipBlock(targetRow + offset);
        }
    }
}

void ImageCopy::flipBlock(unsigned char* block) const
{
    switch (m_format.getPixelDataType()) {
    case DT_COMPRESSED_BC1:
        flipColourBlock(block);
        break;
    // BC2 and BC3 blocks keep alpha in the first 8 bytes and colour in the last 8, so the two
    // halves are flipped separately.
    case DT_COMPRESSED_BC2:
        flipExplicitAlphaBlock(block);
        flipColourBlock(block + 8);
        break;
    case DT_COMPRESSED_BC3:
        flipInterpolatedAlphaBlock(block);
        flipColourBlock(block + 8);
        break;
    case DT_COMPRESSED_UNSIGNED_BC4:
    case DT_COMPRESSED_SIGNED_BC4:
        flipInterpolatedAlphaBlock(block);
        break;
    // A BC5 block is two BC4-style blocks side by side, one per channel.
    case DT_COMPRESSED_UNSIGNED_BC5:
    case DT_COMPRESSED_SIGNED_BC5:
        flipInterpolatedAlphaBlock(block);
        flipInterpolatedAlphaBlock(block + 8);
        break;
    default:
        // BC6H and BC7 blocks have no fixed row layout: they keep their inner rows.
        break;
    }
}

void ImageCopy::convertToRgbaOrder(unsigned char* pixels) const
{
    if (m_format.getPixelOrder() != ORDER_BGRA) {
        return;
    }
    const BitDepth depth = m_format.getBitDepth();
    // BGRA order alone is not enough to convert: depths outside this list, such as 565, leave the
    // pixels as they are.
    const bool bgr8 = depth == BD_PER_COMP_8 && m_format.getPixelFormat() == FMT_COLOR_RGB;
    const bool converted = bgr8 || depth == BD_PACKED_32_BIT_8888_REV || depth == BD_PACKED_16_BIT_1555_REV ||
                           depth == BD_PACKED_16_BIT_4444_REV;
    if (!converted) {
        return;
    }
    const std::size_t pixelBytes = CalcBytesPerPixel(m_format);
    const std::size_t width = static_cast<std::size_t>(m_dimensions.width);
    const std::size_t rowBytes = rowByteCount();
    const std::size_t rows = rowsPerSlice() * sliceCount();
    // One loop per kind with its pixel size fixed, so each runs without deciding the kind again
    // for every pixel and the compiler can take many pixels at a time.
    const auto eachPixel = [&](auto size, auto convert) {
        for (std::size_t row = 0; row < rows; ++row) {
            unsigned char* start = pixels + row * rowBytes;
            for (std::size_t column = 0; column < width; ++column) {
                convert(start + column * decltype(size)::value);
            }
        }
    };
    // The 16-bit kinds go as whole words: the host is little-endian, like the file.
    const auto eachWord = [&](auto convert) {
        for (std::size_t row = 0; row < rows; ++row) {
            unsigned char* start = pixels + row * rowBytes;
            for (std::size_t column = 0; column < width; ++column) {
                std::uint16_t word = 0;
                std::memcpy(&word, start + 2 * column, sizeof(word));
                word = convert(word);
                std::memcpy(start + 2 * column, &word, sizeof(word));
            }
        }
    };
    // The two 16-bit kinds are picked by depth first, since their channels do not fill whole bytes
    // and cannot be reordered by swapping bytes 0 and 2.
    if (depth == BD_PACKED_16_BIT_1555_REV) {
        eachWord(convert1555);
    } else if (depth == BD_PACKED_16_BIT_4444_REV) {
        eachWord(convert4444);
    } else if (pixelBytes == 4) {
        eachPixel(std::integral_constant<std::size_t, 4>(),
                  [](unsigned char* pixel) { std::swap(pixel[0], pixel[2]); });
    } else if (pixelBytes == 3) {
        eachPixel(std::integral_constant<std::size_t, 3>(),
                  [](unsigned char* pixel) { std::swap(pixel[0], pixel[2]); });
    } else {
        for (std::size_t row = 0; row < rows; ++row) {
            unsigned char* pixel = pixels + row * rowBytes;
            for (std::size_t column = 0; column < width; ++column, pixel += pixelBytes) {
                std::swap(pixel[0], pixel[2]);
            }
        }
    }
}

} // namespace jqv::dds
