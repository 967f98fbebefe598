/*
 * Turns the bytes of a DDS file into an image set. Header fields are read from fixed offsets and
 * checked, giving face count, extent, level count and pixel format; then the total size is held
 * against the data, and after that an ImageBuilder is created and filled image by image. The order
 * matters: the level count is checked against the extent, and the copy loop has no bounds check of
 * its own but relies on the size check before it. Helpers refuse a file by throwing, and
 * LoadFromMemory turns that into null.
 */
#include "resource/dds/DdsLoader.h"

#include "resource/dds/DdsFileMalformedException.h"
#include "resource/dds/DdsFileUnsupportedException.h"
#include "resource/dds/ImageBuilder.h"
#include "resource/dds/ImageSizes.h"
#include "resource/dds/InvalidFormatException.h"
#include "resource/dds/detail/DdsReader.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace jqv::dds {

namespace {

// The 4 magic bytes and the 124-byte header; pixel data starts right after them.
constexpr std::size_t kHeaderSize = 128;
// The bytes 'D', 'D', 'S', ' ' read as a little-endian number.
constexpr std::uint32_t kMagic = 0x20534444;

constexpr std::uint32_t kHeightPresent = 0x2;
constexpr std::uint32_t kMipmapCountPresent = 0x20000;
constexpr std::uint32_t kDepthPresent = 0x800000;
// The cube map bit 0x200 together with the six face bits 0x400 to 0x8000.
constexpr std::uint32_t kCubeMapBits = 0xFE00;

constexpr std::uint32_t kAlphaPixels = 0x1;
constexpr std::uint32_t kFourCharacterCode = 0x4;
constexpr std::uint32_t kRgb = 0x40;
constexpr std::uint32_t kLuminance = 0x20000;

// Sides beyond these are refused before anything is sized from them.
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint32_t kMaxDepth = 2048;

// One pixel layout the reader accepts and the image format it becomes. Rows with a four-character
// code are matched by that code, the others by bit count and masks.
struct FormatRow {
    std::uint32_t flags;
    std::uint32_t bitCount;
    std::uint32_t redMask;
    std::uint32_t greenMask;
    std::uint32_t blueMask;
    std::uint32_t alphaMask;
    std::uint32_t fourCharacterCode;
    UncheckedImageFormat format;
};

// The first character lands in the lowest byte, as readLittle32 sees it in the file: 'D', 'X',
// '1', '0' gives 0x30315844.
constexpr std::uint32_t fourCharacterCode(char a, char b, char c, char d)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24;
}

constexpr std::uint32_t kExtendedHeaderCode = fourCharacterCode('D', 'X', '1', '0');

// The first matching row wins, so order counts. A row with an alpha mask of 0 also accepts files
// that have alpha, so the 32-bit RGBA row must stay ahead of the RGBX row with the same colour
// masks. DXT2 shares its format with DXT3, and DXT4 with DXT5, so the set does not tell
// premultiplied alpha apart.
const FormatRow kFormatRows[] = {
    {kRgb | kAlphaPixels,
     32,
     0xFF,
     0xFF00,
     0xFF0000,
     0xFF000000,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_RGBA, BD_PER_COMP_8, 1}},
    {kRgb | kAlphaPixels,
     32,
     0xFF0000,
     0xFF00,
     0xFF,
     0xFF000000,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_BGRA, BD_PACKED_32_BIT_8888_REV, 1}},
    {kRgb,
     32,
     0xFF,
     0xFF00,
     0xFF0000,
     0,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBX, ORDER_RGBA, BD_PER_COMP_8, 1}},
    {kRgb,
     24,
     0xFF,
     0xFF00,
     0xFF0000,
     0,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGB, ORDER_RGBA, BD_PER_COMP_8, 1}},
    {kRgb,
     24,
     0xFF0000,
     0xFF00,
     0xFF,
     0,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGB, ORDER_BGRA, BD_PER_COMP_8, 1}},
    {kRgb,
     16,
     0xF800,
     0x7E0,
     0x1F,
     0,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGB, ORDER_RGBA, BD_PACKED_16_BIT_565, 1}},
    {kRgb,
     16,
     0x7C00,
     0x3E0,
     0x1F,
     0x8000,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_BGRA, BD_PACKED_16_BIT_1555_REV, 1}},
    {kRgb,
     16,
     0xF00,
     0xF0,
     0xF,
     0xF000,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_BGRA, BD_PACKED_16_BIT_4444_REV, 1}},
    {kFourCharacterCode,
     0,
     0,
     0,
     0,
     0,
     fourCharacterCode('D', 'X', 'T', '1'),
     {DT_COMPRESSED_BC1, FMT_COLOR_RGB, ORDER_COMPRESSED, BD_COMPRESSED, 1}},
    {kFourCharacterCode,
     0,
     0,
     0,
     0,
     0,
     fourCharacterCode('D', 'X', 'T', '2'),
     {DT_COMPRESSED_BC2, FMT_COLOR_RGBA, ORDER_COMPRESSED, BD_COMPRESSED, 1}},
    {kFourCharacterCode,
     0,
     0,
     0,
     0,
     0,
     fourCharacterCode('D', 'X', 'T', '3'),
     {DT_COMPRESSED_BC2, FMT_COLOR_RGBA, ORDER_COMPRESSED, BD_COMPRESSED, 1}},
    {kFourCharacterCode,
     0,
     0,
     0,
     0,
     0,
     fourCharacterCode('D', 'X', 'T', '4'),
     {DT_COMPRESSED_BC3, FMT_COLOR_RGBA, ORDER_COMPRESSED, BD_COMPRESSED, 1}},
    {kFourCharacterCode,
     0,
     0,
     0,
     0,
     0,
     fourCharacterCode('D', 'X', 'T', '5'),
     {DT_COMPRESSED_BC3, FMT_COLOR_RGBA, ORDER_COMPRESSED, BD_COMPRESSED, 1}},
    {kRgb,
     32,
     0xFFFF,
     0xFFFF0000,
     0,
     0,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RG, ORDER_RGBA, BD_PER_COMP_16, 1}},
    {kRgb, 16, 0xFF, 0xFF00, 0, 0, 0, {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RG, ORDER_RGBA, BD_PER_COMP_8, 1}},
    {kLuminance,
     16,
     0xFFFF,
     0,
     0,
     0,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RED, ORDER_RGBA, BD_PER_COMP_16, 1}},
    {kLuminance,
     8,
     0xFF,
     0,
     0,
     0,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RED, ORDER_RGBA, BD_PER_COMP_8, 1}},
    {kLuminance | kAlphaPixels,
     32,
     0xFFFF,
     0,
     0,
     0xFFFF0000,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RG, ORDER_RGBA, BD_PER_COMP_16, 1}},
    {kLuminance | kAlphaPixels,
     16,
     0xFF,
     0,
     0,
     0xFF00,
     0,
     {DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RG, ORDER_RGBA, BD_PER_COMP_8, 1}},
};

// The header fields the reader uses, as raw values; nothing in here is checked yet.
struct Header {
    std::uint32_t flags;
    std::uint32_t height;
    std::uint32_t width;
    std::uint32_t depth;
    std::uint32_t mipmapCount;
    std::uint32_t pixelFlags;
    std::uint32_t fourCharacterCode;
    std::uint32_t bitCount;
    std::uint32_t redMask;
    std::uint32_t greenMask;
    std::uint32_t blueMask;
    std::uint32_t alphaMask;
    std::uint32_t caps2;
};

// Assembled byte by byte, so neither the host's byte order nor the alignment of the offset
// matters. The caller makes sure that offset + 3 is inside the data.
std::uint32_t readLittle32(const std::vector<unsigned char>& data, std::size_t offset)
{
    return static_cast<std::uint32_t>(data[offset]) | static_cast<std::uint32_t>(data[offset + 1]) << 8 |
           static_cast<std::uint32_t>(data[offset + 2]) << 16 |
           static_cast<std::uint32_t>(data[offset + 3]) << 24;
}

Header readHeader(const std::vector<unsigned char>& data)
{
    // This one check covers every fixed offset below, the highest read ending at byte 115.
    if (data.size() < kHeaderSize) {
        throw DdsFileMalformedException("", "The data is way too small to store actual information.");
    }
    if (readLittle32(data, 0) != kMagic) {
        throw DdsFileMalformedException("", "The Magic number is missing from the file.");
    }
    Header header;
    // Offsets count from the start of the data, magic included.
    header.flags = readLittle32(data, 8);
    header.height = readLittle32(data, 12);
    header.width = readLittle32(data, 16);
    header.depth = readLittle32(data, 24);
    header.mipmapCount = readLittle32(data, 28);
    header.pixelFlags = readLittle32(data, 80);
    header.fourCharacterCode = readLittle32(data, 84);
    header.bitCount = readLittle32(data, 88);
    header.redMask = readLittle32(data, 92);
    header.greenMask = readLittle32(data, 96);
    header.blueMask = readLittle32(data, 100);
    header.alphaMask = readLittle32(data, 104);
    header.caps2 = readLittle32(data, 112);
    return header;
}

int faceCountOf(const Header& header)
{
    if ((header.caps2 & kCubeMapBits) == 0) {
        return 1;
    }
    // Either none of the bits or all seven: a file with some faces left out would break the fixed
    // count of six that the copy loop steps through.
    if ((header.caps2 & kCubeMapBits) != kCubeMapBits) {
        throw DdsFileUnsupportedException("", "All cubemap faces must be specified.");
    }
    return 6;
}

int checkedSide(std::uint32_t side, std::uint32_t limit)
{
    if (side == 0) {
        throw DdsFileMalformedException("", "An image side is zero.");
    }
    if (side > limit) {
        throw DdsFileUnsupportedException("", "An image side is too large.");
    }
    // Lossless, since both limits fit an int.
    return static_cast<int>(side);
}

Dimensions dimensionsOf(const Header& header)
{
    Dimensions dimensions;
    dimensions.width = checkedSide(header.width, kMaxSide);
    // The height field counts only when its flag is set; otherwise the image is one-dimensional
    // and keeps the default height of 1.
    if (header.flags & kHeightPresent) {
        dimensions.height = checkedSide(header.height, kMaxSide);
        dimensions.numDimensions = 2;
    }
    // The depth flag alone makes the image three-dimensional.
    if (header.flags & kDepthPresent) {
        dimensions.depth = checkedSide(header.depth, kMaxDepth);
        dimensions.numDimensions = 3;
    }
    return dimensions;
}

// Counts the levels down to a longest side of 1, halving with the same rounding down as
// ModifySizeForMipmap: 256 gives 9 levels, and 5 gives 3 (5, 2, 1).
int fullMipmapChainLength(const Dimensions& dimensions)
{
    int longest = std::max({dimensions.width, dimensions.height, dimensions.depth});
    int levels = 1;
    while (longest > 1) {
        longest /= 2;
        ++levels;
    }
    return levels;
}

int mipmapCountOf(const Header& header, const Dimensions& dimensions)
{
    // Without the flag the count field is ignored and the file holds just the base level.
    if (!(header.flags & kMipmapCountPresent)) {
        return 1;
    }
    // Compared as unsigned before the cast, so a huge count cannot turn negative. A count of 0
    // passes here and is refused later by ImageBuilder::create.
    if (header.mipmapCount > static_cast<std::uint32_t>(fullMipmapChainLength(dimensions))) {
        throw DdsFileMalformedException("", "There are more mipmap levels than the image sides allow.");
    }
    return static_cast<int>(header.mipmapCount);
}

bool rowMatches(const FormatRow& row, const Header& header)
{
    // One shared flag bit is enough here; the tests below tell apart rows that share a bit. A
    // 32-bit file with kRgb set, masks 0xFF, 0xFF00, 0xFF0000 and no alpha passes this test for
    // the first row, fails it on the alpha mask, and ends at the RGBX row.
    if ((row.flags & header.pixelFlags) == 0) {
        return false;
    }
    // Bit count and masks are not looked at for compressed formats.
    if (row.flags & kFourCharacterCode) {
        return row.fourCharacterCode == header.fourCharacterCode;
    }
    const auto contains = [](std::uint32_t fileMask, std::uint32_t rowMask) {
        // The file's mask may have more bits than the row asks for; a row mask of 0 accepts
        // anything.
        return (fileMask & rowMask) == rowMask;
    };
    return row.bitCount == header.bitCount && contains(header.redMask, row.redMask) &&
           contains(header.greenMask, row.greenMask) && contains(header.blueMask, row.blueMask) &&
           contains(header.alphaMask, row.alphaMask);
}

ImageFormat formatOf(const Header& header)
{
    for (const FormatRow& row : kFormatRows) {
        if (rowMatches(row, header)) {
            return ImageFormat(row.format);
        }
    }
    throw DdsFileUnsupportedException("", "Could not use the DDS9's image format.");
}

// The whole size is known before anything is allocated, so a header cannot make the reader
// allocate or read more than the data holds.
void checkImageBytesPresent(const ImageFormat& format, const Dimensions& dimensions, int mipmapCount,
                            int faceCount, std::size_t available)
{
    // Refused before any size is calculated for such an image.
    if (format.isCompressed() && dimensions.numDimensions == 3) {
        throw DdsFileUnsupportedException("", "Three-dimensional compressed images are not supported.");
    }
    std::uint64_t needed = 0;
    for (int level = 0; level < mipmapCount; ++level) {
        // Sums the levels of one face, using the same size functions as ImageBuilder, so this
        // total equals what the copy loop will read.
        needed += CalcImageByteSize(format, ModifySizeForMipmap(dimensions, level));
        // Tested after each level, so the loop ends at the first level that does not fit.
        if (needed * static_cast<std::uint64_t>(faceCount) > available) {
            throw DdsFileMalformedException("", "The data is shorter than its header announces.");
        }
    }
}

} // namespace

std::shared_ptr<ImageSet> detail::readImageSet(const std::vector<unsigned char>& data)
{
    const Header header = readHeader(data);
    // Files with the extended header are turned away with null, not an exception, before the other
    // fields are interpreted.
    if (header.fourCharacterCode == kExtendedHeaderCode) {
        return nullptr;
    }
    const int faceCount = faceCountOf(header);
    const Dimensions dimensions = dimensionsOf(header);
    const int mipmapCount = mipmapCountOf(header, dimensions);
    const ImageFormat format = formatOf(header);
    const int arrayCount = 1;
    // The subtraction cannot wrap, because readHeader has refused data shorter than the header.
    checkImageBytesPresent(format, dimensions, mipmapCount, faceCount, data.size() - kHeaderSize);

    const std::shared_ptr<ImageBuilder> pBuilder =
        ImageBuilder::create(format, dimensions, mipmapCount, arrayCount, faceCount);
    // A level count of 0 or a cube map that is not two-dimensional gets this far and is refused
    // here.
    if (!pBuilder) {
        throw DdsFileUnsupportedException("", "");
    }
    // The file stores each face with its whole mipmap chain before the next face, largest level
    // first, while the builder groups images by level. The loops therefore follow the file's
    // order, and setImageData finds the place in the builder.
    std::size_t position = kHeaderSize;
    for (int layer = 0; layer < arrayCount; ++layer) {
        for (int face = 0; face < faceCount; ++face) {
            for (int level = 0; level < mipmapCount; ++level) {
                pBuilder->setImageData(data.data() + position, false, level, layer, face);
                // Sizes must be asked for before createImage, which empties the builder.
                position += pBuilder->getImageByteSize(level);
            }
        }
    }
    return pBuilder->createImage();
}

std::shared_ptr<ImageSet> LoadFromMemory(const std::vector<unsigned char>& data)
{
    // A refused format, a refused file and a failed allocation all end as null; other exceptions
    // pass through.
    try {
        return detail::readImageSet(data);
    } catch (const InvalidFormatException&) {
    } catch (const DdsLoaderException&) {
    } catch (const std::bad_alloc&) {
    }
    return nullptr;
}

} // namespace jqv::dds
