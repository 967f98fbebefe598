/*
 * Checks the rules for pixel formats, the size arithmetic built on them, and the builder that
 * assembles image sets in memory. A format is validated when it is constructed; its bit depth and
 * alignment then decide row, image and block sizes, and the builder uses the format to place and
 * flip copied pixels. Data passes from setImageData or setFullMipmapLevel into the builder and
 * comes out through createImage, after which the builder takes no more copies. Refused requests
 * are logged, not thrown, whereas an invalid format throws.
 */
#include "../system/LogCapture.h"

#include "resource/dds/ImageBuilder.h"
#include "resource/dds/ImageFormat.h"
#include "resource/dds/ImageSizes.h"
#include "resource/dds/InvalidFormatException.h"

#include <gtest/gtest.h>

namespace {

using namespace jqv::dds;

TEST(DdsImageFormatTest, ValidationGivesTheFirstBrokenRule)
{
    // Pairs a format with the message expected for it; an empty message marks a valid format.
    struct Case {
        UncheckedImageFormat format;
        const char* message;
    };
    // Values stand in the order data type, pixel format, pixel order, bit depth, alignment.
    // Validation reports just the first broken rule, so a row aimed at a late rule has to satisfy
    // the ones checked before it, or it would receive their message. Keep that in mind when adding
    // rows or moving a rule.
    const Case cases[] = {
        {{DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_RGBA, BD_PER_COMP_8, 1}, ""},
        {{DT_COMPRESSED_BC1, FMT_COLOR_RGB, ORDER_RGBA, BD_COMPRESSED, 1},
         "Compressed types must use PixelOrder::COMPRESSED ordering."},
        {{DT_COMPRESSED_BC1, FMT_COLOR_RGB, ORDER_COMPRESSED, BD_PER_COMP_8, 1},
         "Compressed types must use BitDepth::COMPRESSED bitdepth."},
        {{DT_COMPRESSED_BC3, FMT_COLOR_RGB, ORDER_COMPRESSED, BD_COMPRESSED, 1},
         "BC2, 3, and 7 compression must use an RGBA format."},
        {{DT_COMPRESSED_BC1, FMT_COLOR_RG, ORDER_COMPRESSED, BD_COMPRESSED, 1},
         "BC1 compression must use an RGB or RGBA format"},
        {{DT_COMPRESSED_SIGNED_BC4, FMT_COLOR_RG, ORDER_COMPRESSED, BD_COMPRESSED, 1},
         "BC4 compression must use the RED format."},
        {{DT_COMPRESSED_UNSIGNED_BC5, FMT_COLOR_RED, ORDER_COMPRESSED, BD_COMPRESSED, 1},
         "BC5 compression must use the RG format."},
        {{DT_COMPRESSED_SIGNED_BC6H, FMT_COLOR_RGBA, ORDER_COMPRESSED, BD_COMPRESSED, 1},
         "BC6H compression must use the RGB format."},
        // A compressed type needs no valid alignment.
        {{DT_COMPRESSED_BC7, FMT_COLOR_RGBA_SRGB, ORDER_COMPRESSED, BD_COMPRESSED, 3}, ""},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_RGBA, BD_PER_COMP_8, 3},
         "Alignment must be 1, 2, 4, or 8 bytes."},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_COMPRESSED, BD_PER_COMP_8, 1},
         "PixelOrder::COMPRESSED can only be used with compressed types."},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_RGBA, BD_COMPRESSED, 1},
         "BitDepth::COMPRESSED can only be used with compressed types."},
        {{DT_SHARED_EXP_FLOAT, FMT_COLOR_RGB, ORDER_RGBA, BD_PACKED_32_BIT_5999_REV, 1},
         "Shared floats must use DT_SHARED_EXP_FLOAT type, ORDER_RGBE order, and BD_PACKED_32_BIT_5999_REV "
         "bitdepth."},
        {{DT_SHARED_EXP_FLOAT, FMT_COLOR_RGBA, ORDER_RGBE, BD_PACKED_32_BIT_5999_REV, 1},
         "Shared floats must use RGB format."},
        {{DT_SHARED_EXP_FLOAT, FMT_COLOR_RGB, ORDER_RGBE, BD_PACKED_32_BIT_5999_REV, 1}, ""},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_DEPTH, ORDER_RGBA, BD_PER_COMP_16, 1},
         "Depth formats must use PixelOrder::DEPTH_STENCIL ordering."},
        {{DT_SIGNED_INTEGRAL, FMT_DEPTH, ORDER_DEPTH_STENCIL, BD_PER_COMP_16, 1},
         "Depth formats must use either unsigned normalized or floating point types."},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_DEPTH, ORDER_DEPTH_STENCIL, BD_PER_COMP_32, 1},
         "PixelFormat::DEPTH format with unsigned normalized integers must use BitDepth::PER_COMP_16"},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_DEPTH_X, ORDER_DEPTH_STENCIL, BD_PER_COMP_16, 1},
         "PixelFormat::DEPTH_X format with unsigned normalized integers must use "
         "BitDepth::PACKED_32_BIT_248"},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_DEPTH_X, ORDER_DEPTH_STENCIL, BD_PACKED_32_BIT_248, 1}, ""},
        {{DT_FLOAT, FMT_DEPTH_X, ORDER_DEPTH_STENCIL, BD_PER_COMP_32, 1},
         "PixelDataType::FLOAT types with depth formats must use BD_PER_COMP_32 bitdepth"},
        {{DT_FLOAT, FMT_DEPTH, ORDER_DEPTH_STENCIL, BD_PER_COMP_32, 1}, ""},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_RGBA, BD_PACKED_32_BIT_248, 1},
         "BitDepth::PACKED_32_BIT_248 can only be used with a depth format."},
        {{DT_FLOAT, FMT_COLOR_RGBA, ORDER_RGBA, BD_PER_COMP_8, 1},
         "Floating-point types must use 16 or 32-bit bitdepths, or the BD_PACKED_32_BIT_101111_REV"},
        {{DT_NORM_SIGNED_INTEGER, FMT_COLOR_RGBA_SRGB, ORDER_RGBA, BD_PER_COMP_8, 1},
         "Only normalized, unsigned integers can be in the sRGB colorspace."},
        {{DT_FLOAT, FMT_COLOR_RGBA, ORDER_RGBA, BD_PACKED_32_BIT_101111_REV, 1},
         "The BitDepth::PACKED_32_BIT_101111_REV bitdepth can only be used with PixelDataType::FLOAT, "
         "PixelOrder::RGBA, and PixelFormat::COLOR_RGB."},
        {{DT_FLOAT, FMT_COLOR_RGB, ORDER_RGBA, BD_PACKED_32_BIT_101111_REV, 1}, ""},
        {{DT_SIGNED_INTEGRAL, FMT_COLOR_RGBA, ORDER_RGBA, BD_PACKED_16_BIT_4444, 1},
         "Only normalized, unsigned integers and floats can use packed bitdepths."},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RED, ORDER_RGBA, BD_PACKED_16_BIT_4444, 1},
         "Single-component formats cannot work with packed bitdepths."},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RG, ORDER_RGBA, BD_PACKED_16_BIT_4444, 1},
         "Non-depth two-component formats cannot work with packed bitdepths."},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGB, ORDER_RGBA, BD_PACKED_16_BIT_4444, 1},
         "The only packed formats available to 3-component formats are 565 or 565_REV."},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_RGBA, BD_PACKED_16_BIT_565_REV, 1},
         "Cannot use 565 or 565_REV with 4-component formats."},
        {{DT_NORM_SIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_RGBA, BD_PER_COMP_32, 1},
         "Normalized integer formats cannot be used with 32-bit per-component data."},
        {{DT_UNSIGNED_INTEGRAL, FMT_COLOR_RGBA, ORDER_RGBA, BD_PER_COMP_32, 1}, ""},
        {{DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RG, ORDER_BGRA, BD_PER_COMP_8, 1},
         "BGRA ordering can only use 3 or 4 components."},
    };
    for (const Case& c : cases) {
        // Names the failing row by its message, since the assertions sit on the same lines for all
        // rows.
        SCOPED_TRACE(c.message);
        EXPECT_EQ(c.format.ValidateFormatText(), c.message);
        // The yes-or-no check must agree with the text: it is true exactly when the message is
        // empty.
        EXPECT_EQ(c.format.ValidateFormat(), std::string(c.message).empty());
    }
}

TEST(DdsImageFormatTest, AnInvalidFormatThrowsItsValidationMessage)
{
    // Caught by hand and not with EXPECT_THROW, because the wording of the exception is checked
    // too.
    try {
        ImageFormat(DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_RGBA, BD_PER_COMP_8, 5);
        // Reached only if the constructor accepted an alignment of 5.
        FAIL() << "no exception";
    } catch (const InvalidFormatException& error) {
        // The exception text is a fixed heading line followed by the validation message.
        EXPECT_STREQ(error.what(), "Invalid Image Format:\nAlignment must be 1, 2, 4, or 8 bytes.");
    }
}

TEST(DdsImageFormatTest, RowsAreRoundedUpToTheAlignment)
{
    const ImageFormat rgb(DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGB, ORDER_RGBA, BD_PER_COMP_8, 4);
    // With an alignment of 4, 9 bytes grow to 12, while 12 is already a multiple and stays.
    EXPECT_EQ(rgb.getAlignByteCount(9), 12u);
    EXPECT_EQ(rgb.getAlignByteCount(12), 12u);
    // Dimensions hold the number of dimensions, then width, height and depth. Three RGB pixels
    // take 9 bytes, padded to 12, and two such rows make 24.
    EXPECT_EQ(CalcImageByteSize(rgb, Dimensions{2, 3, 2, 1}), 24u);
    // A one-dimensional image ignores the height of 5, so a single padded row of 12 bytes remains.
    EXPECT_EQ(CalcImageByteSize(rgb, Dimensions{1, 3, 5, 1}), 12u);
    // Depth counts only for three dimensions: 12 bytes by 2 rows by 4 slices is 96.
    EXPECT_EQ(CalcImageByteSize(rgb, Dimensions{3, 3, 2, 4}), 96u);
}

TEST(DdsImageFormatTest, BytesPerPixelFollowTheBitDepth)
{
    // For per-component depths the size is components times bits: 4 times 32 bits is 16 bytes.
    EXPECT_EQ(
        CalcBytesPerPixel(ImageFormat(DT_UNSIGNED_INTEGRAL, FMT_COLOR_RGBA, ORDER_RGBA, BD_PER_COMP_32, 1)),
        16u);
    EXPECT_EQ(
        CalcBytesPerPixel(ImageFormat(DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RG, ORDER_RGBA, BD_PER_COMP_16, 1)),
        4u);
    // A packed depth already describes the whole pixel, so 565 is 2 bytes and is not multiplied by
    // the three components.
    EXPECT_EQ(CalcBytesPerPixel(
                  ImageFormat(DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGB, ORDER_RGBA, BD_PACKED_16_BIT_565, 1)),
              2u);
    EXPECT_EQ(CalcBytesPerPixel(ImageFormat(DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_RGBA,
                                            BD_PACKED_32_BIT_8888, 1)),
              4u);
    // Compressed formats have no size per pixel and answer 0, so their image sizes have to be
    // worked out from blocks.
    EXPECT_EQ(
        CalcBytesPerPixel(ImageFormat(DT_COMPRESSED_BC1, FMT_COLOR_RGB, ORDER_COMPRESSED, BD_COMPRESSED, 1)),
        0u);
}

TEST(DdsImageFormatTest, ThreeDimensionalCompressedSizesAreLoggedAndTakenAsFlat)
{
    LogCapture log;
    const ImageFormat bc1(DT_COMPRESSED_BC1, FMT_COLOR_RGB, ORDER_COMPRESSED, BD_COMPRESSED, 1);
    // Five pixels need two blocks of four in each direction, which makes 4 blocks of 8 bytes. The
    // depth of 8 is logged as unsupported and left out of the result.
    EXPECT_EQ(CalcImageByteSize(bc1, Dimensions{3, 5, 5, 8}), 4u * 8u);
    EXPECT_TRUE(log.contains("Assert failed: No support for 3D compressed formats."));
    // In one dimension the height of 9 is ignored: two blocks in a single block row, 16 bytes.
    EXPECT_EQ(CalcImageByteSize(bc1, Dimensions{1, 5, 9, 1}), 2u * 8u);
}

// Shared by the builder tests. At 4 bytes per pixel and an alignment of 1 no padding appears, so
// offsets are plain multiples of 4. It is constructed before the tests run, so an invalid
// combination here would throw outside any test.
const ImageFormat kRgba8(DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_RGBA, BD_PER_COMP_8, 1);

TEST(DdsImageBuilderTest, RefusesLayoutsAnImageSetCannotHave)
{
    struct Case {
        Dimensions dimensions;
        int mipmaps;
        int layers;
        int faces;
    };
    // In turn: two faces, where 1 and 6 are the counts accepted in these tests; six faces on a 3D
    // image; six faces on a 1D image; two layers of a 3D image; no mipmaps; no layers.
    const Case cases[] = {
        {{2, 4, 4, 1}, 1, 1, 2}, {{3, 4, 4, 4}, 1, 1, 6}, {{1, 4, 1, 1}, 1, 1, 6},
        {{3, 4, 4, 4}, 1, 2, 1}, {{2, 4, 4, 1}, 0, 1, 1}, {{2, 4, 4, 1}, 1, 0, 1},
    };
    LogCapture log;
    for (const Case& c : cases) {
        EXPECT_FALSE(ImageBuilder::create(kRgba8, c.dimensions, c.mipmaps, c.layers, c.faces));
    }
    EXPECT_TRUE(log.contains("Assert failed: [dds::ImageBuilder] ERROR: #str"));
    // The counterpart that must succeed: 2D, six faces, several layers, and three levels, which
    // for 4 by 4 pixels are 4, 2 and 1.
    EXPECT_TRUE(ImageBuilder::create(kRgba8, Dimensions{2, 4, 4, 1}, 3, 2, 6));
}

TEST(DdsImageBuilderTest, ImagesGoLayerByLayerAndFaceByFace)
{
    // One pixel per image, in two layers of six faces, so a level holds twelve images of 4 bytes.
    const auto builder = ImageBuilder::create(kRgba8, Dimensions{2, 1, 1, 1}, 1, 2, 6);
    ASSERT_TRUE(builder);
    const unsigned char pixel[4] = {9, 8, 7, 6};
    // The last three arguments are mipmap level, layer and face.
    builder->setImageData(pixel, false, 0, 1, 2);
    const auto images = builder->createImage();
    const unsigned char* level = images->getImageData(0);
    // Faces vary fastest within a layer. Face 2 of layer 1 is image 2 + 1 * 6 = 8, which starts at
    // byte 32.
    const std::size_t offset = (2 + 1 * 6) * 4;
    EXPECT_EQ(std::vector<unsigned char>(level + offset, level + offset + 4),
              std::vector<unsigned char>(pixel, pixel + 4));
    // The image view points into the level's own storage and is not a copy.
    EXPECT_EQ(images->getImage(0, 1, 2).getImageData().first, level + offset);
    EXPECT_TRUE(IsArrayTexture(*images));
    // Images that were never set read as zero.
    EXPECT_EQ(images->getImage(0, 0, 0).getImageData().first[0], 0);
}

TEST(DdsImageBuilderTest, CopiesOutsideTheLayoutAreLoggedAndIgnored)
{
    LogCapture log;
    const auto builder = ImageBuilder::create(kRgba8, Dimensions{2, 1, 1, 1}, 1, 1, 1);
    const unsigned char pixel[4] = {1, 2, 3, 4};
    // The layout has one level, one layer and one face, so index 0 is the only valid one. The four
    // calls miss it by level, by layer, by a negative face and by level again.
    builder->setImageData(pixel, false, 1, 0, 0);
    builder->setImageData(pixel, false, 0, 1, 0);
    builder->setImageData(pixel, false, 0, 0, -1);
    builder->setFullMipmapLevel(pixel, false, 2);
    // Exactly one line for each refused copy.
    EXPECT_EQ(log.lines().size(), 4u);
    const auto images = builder->createImage();
    EXPECT_EQ(images->getImage(0, 0, 0).getImageData().first[0], 0);
    // These indices are valid, but createImage has already taken the contents. The call is
    // refused, and the line count going from four to five shows that it was logged.
    builder->setImageData(pixel, false, 0, 0, 0);
    EXPECT_TRUE(log.contains("Assert failed: [dds::ImageBuilder] ERROR: #str"));
    EXPECT_EQ(log.lines().size(), 5u);
    // Asking for a level that does not exist gives a null range and a size of zero, so callers
    // must test the pointer before reading.
    EXPECT_EQ(images->getImage(1, 0, 0).getImageData().first, nullptr);
    EXPECT_EQ(images->getImage(1, 0, 0).getImageByteSize(), 0u);
}

TEST(DdsImageBuilderTest, FullLevelCopiesEveryImage)
{
    const auto builder = ImageBuilder::create(kRgba8, Dimensions{2, 1, 1, 1}, 1, 1, 6);
    // Six faces of one 4-byte pixel make a level of 24 bytes.
    std::vector<unsigned char> level(24);
    for (std::size_t i = 0; i < level.size(); ++i) {
        // Values run from 1 to 24, so none equals the zero of untouched storage and a skipped or
        // misplaced image would show.
        level[i] = static_cast<unsigned char>(i + 1);
    }
    builder->setFullMipmapLevel(level.data(), false, 0);
    const auto images = builder->createImage();
    EXPECT_EQ(std::vector<unsigned char>(images->getImageData(0), images->getImageData(0) + 24), level);
}

TEST(DdsImageBuilderTest, FlippedCopiesStoreRowsBottomToTop)
{
    const auto builder = ImageBuilder::create(kRgba8, Dimensions{2, 1, 3, 1}, 1, 1, 1);
    // Three rows of one pixel each; the odd count also covers a middle row that keeps its place.
    const unsigned char rows[12] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
    builder->setImageData(rows, true, 0, 0, 0);
    const auto images = builder->createImage();
    const auto range = images->getImage(0, 0, 0).getImageData();
    EXPECT_EQ(std::vector<unsigned char>(range.first, range.second),
              (std::vector<unsigned char>{3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}));
}

TEST(DdsImageBuilderTest, FlippedCompressedCopiesTurnBlockRowsAndTheRowsInsideBlocks)
{
    const ImageFormat bc1(DT_COMPRESSED_BC1, FMT_COLOR_RGB, ORDER_COMPRESSED, BD_COMPRESSED, 1);
    const auto builder = ImageBuilder::create(bc1, Dimensions{2, 4, 8, 1}, 1, 1, 1);
    // Two BC1 blocks, one above the other. In each, the first four bytes are the two colours and
    // the next four are the index rows, one byte per row of pixels.
    const unsigned char blocks[16] = {1, 2, 3, 4, 0x10, 0x11, 0x12, 0x13, 5, 6, 7, 8, 0x20, 0x21, 0x22, 0x23};
    builder->setImageData(blocks, true, 0, 0, 0);
    const auto images = builder->createImage();
    const auto range = images->getImage(0, 0, 0).getImageData();
    // The second block comes first, and inside each block the four index bytes are reversed while
    // the colour bytes stay. Swapping the blocks alone would leave every group of four rows upside
    // down.
    EXPECT_EQ(
        std::vector<unsigned char>(range.first, range.second),
        (std::vector<unsigned char>{5, 6, 7, 8, 0x23, 0x22, 0x21, 0x20, 1, 2, 3, 4, 0x13, 0x12, 0x11, 0x10}));
}

TEST(DdsImageBuilderTest, FlippedInterpolatedAlphaBlocksReverseTheirTwelveBitRows)
{
    // A BC4 block has two end values and then 3-bit indices, so a row of four pixels takes 12 bits
    // and crosses byte borders. Reversing bytes, as for BC1, would scramble it.
    const ImageFormat bc4(DT_COMPRESSED_UNSIGNED_BC4, FMT_COLOR_RED, ORDER_COMPRESSED, BD_COMPRESSED, 1);
    const auto builder = ImageBuilder::create(bc4, Dimensions{2, 4, 4, 1}, 1, 1, 1);
    // Rows of indices 0x123, 0x456, 0x789, 0xABC, lowest row first.
    const unsigned char block[8] = {0xAA, 0xBB, 0x23, 0x61, 0x45, 0x89, 0xC7, 0xAB};
    builder->setImageData(block, true, 0, 0, 0);
    const auto images = builder->createImage();
    const auto range = images->getImage(0, 0, 0).getImageData();
    // The end values AA BB stay in front. The rows now run 0xABC, 0x789, 0x456, 0x123; the first
    // pair packs low bits first into BC 9A 78 and the second into 56 34 12.
    EXPECT_EQ(std::vector<unsigned char>(range.first, range.second),
              (std::vector<unsigned char>{0xAA, 0xBB, 0xBC, 0x9A, 0x78, 0x56, 0x34, 0x12}));
}

} // namespace
