/*
 * Builds DDS files in memory, loads them and checks the format, dimensions and pixel bytes that
 * come out. A DdsFileWriter starts from a plain layout, a test changes a few header fields and the
 * pixels, and bytes() turns the result into the input for LoadFromMemory. Refused files go through
 * two entry points: LoadFromMemory must give a null result, while detail::readImageSet lets the
 * exception out so that its type and detail text can be checked. Pixel data is mostly a run of
 * counting bytes, so a wrong offset or a swapped channel shows up as a wrong value.
 */
#include "../../system/LogCapture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "resource/dds/DdsFileMalformedException.h"
#include "resource/dds/DdsFileUnsupportedException.h"
#include "resource/dds/DdsLoader.h"
#include "resource/dds/ImageBuilder.h"
#include "resource/dds/ImageSizes.h"
#include "resource/dds/InvalidFormatException.h"
#include "resource/dds/detail/DdsReader.h"

#include <gtest/gtest.h>

namespace {

using namespace jqv::dds;

// The image data is a begin and end pair, not a pointer with a size. Copying it into a vector lets
// one comparison cover both the length and the contents.
std::vector<std::uint8_t> imageBytes(const SingleImage& image)
{
    const auto range = image.getImageData();
    return std::vector<std::uint8_t>(range.first, range.second);
}

// The arguments are mipmap level, array index and face, in that order, so this is the largest
// level of the first image.
std::vector<std::uint8_t> firstImage(const ImageSet& images)
{
    return imageBytes(images.getImage(0, 0, 0));
}

// The checks are EXPECTs, so one run reports each field that differs instead of stopping at the
// first. The alignment is expected to be 1 for every layout, which means rows follow each other
// without padding even when a row is 6 bytes long, as in the 24-bit test.
void expectFormat(const ImageFormat& format, PixelDataType type, PixelFormat pixelFormat, PixelOrder order,
                  BitDepth depth)
{
    EXPECT_EQ(format.getPixelDataType(), type);
    EXPECT_EQ(format.getPixelFormat(), pixelFormat);
    EXPECT_EQ(format.getPixelOrder(), order);
    EXPECT_EQ(format.getBitDepth(), depth);
    EXPECT_EQ(format.getAlignment(), 1);
}

TEST(DdsLoaderTest, ReadsRgba8PixelsAsTheyAre)
{
    DdsFileWriter file = DdsFileWriter::rgba8(2, 2);
    // 2 x 2 pixels of 4 bytes need exactly 16 bytes.
    file.pixels = countingBytes(16);
    const auto images = LoadFromMemory(file.bytes());
    ASSERT_TRUE(images);
    expectFormat(images->getFormat(), DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_RGBA, BD_PER_COMP_8);
    EXPECT_EQ(images->getDimensions().numDimensions, 2);
    EXPECT_EQ(images->getDimensions().width, 2);
    EXPECT_EQ(images->getDimensions().height, 2);
    EXPECT_EQ(images->getMipmapCount(), 1);
    EXPECT_EQ(images->getArrayCount(), 1);
    EXPECT_EQ(images->getFaceCount(), 1);
    EXPECT_EQ(firstImage(*images), countingBytes(16));
    EXPECT_EQ(images->getImage(0, 0, 0).getImageByteSize(), 16u);
}

// The bytes and the format deliberately disagree here: the pixels come back in red, green, blue,
// alpha order, while the format still reports ORDER_BGRA with a reversed packed depth. Code that
// uses the result cannot take the byte order from the format alone.
TEST(DdsLoaderTest, TurnsBgra8IntoRgbaOrderAndKeepsTheBgraFormat)
{
    DdsFileWriter file = DdsFileWriter::rgba8(2, 1);
    // masks[0] is red and masks[2] is blue. With little-endian pixels, a red mask of 0xFF0000 puts
    // red in the third byte, so 10, 20, 30, 40 is blue, green, red, alpha and must come out as 30,
    // 20, 10, 40.
    file.masks[0] = 0xFF0000;
    file.masks[2] = 0xFF;
    file.pixels = {10, 20, 30, 40, 50, 60, 70, 80};
    const auto images = LoadFromMemory(file.bytes());
    ASSERT_TRUE(images);
    expectFormat(images->getFormat(), DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_BGRA,
                 BD_PACKED_32_BIT_8888_REV);
    EXPECT_EQ(firstImage(*images), (std::vector<std::uint8_t>{30, 20, 10, 40, 70, 60, 50, 80}));
}

TEST(DdsLoaderTest, ThirtyTwoBitRgbWithoutAlphaMaskUsesTheRgbxRow)
{
    DdsFileWriter file = DdsFileWriter::rgba8(1, 1);
    // Both the alpha flag and the alpha mask are left out, so the fourth byte is filler. The
    // format must say so with FMT_COLOR_RGBX rather than claim an alpha channel. Only the format
    // is checked here, not the bytes.
    file.pixelFlags = 0x40;
    file.masks[3] = 0;
    file.pixels = {1, 2, 3, 4};
    const auto images = LoadFromMemory(file.bytes());
    ASSERT_TRUE(images);
    expectFormat(images->getFormat(), DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBX, ORDER_RGBA, BD_PER_COMP_8);
}

TEST(DdsLoaderTest, TwentyFourBitRgbIsCopiedAndBgrIsReversed)
{
    DdsFileWriter rgb = DdsFileWriter::rgba8(2, 1);
    rgb.pixelFlags = 0x40;
    // Each pixel takes 3 bytes, so the 2 x 1 image needs 6. Neither the row nor the pixel is
    // padded to 4 bytes.
    rgb.bitCount = 24;
    rgb.masks[3] = 0;
    rgb.pixels = {1, 2, 3, 4, 5, 6};
    const auto rgbImages = LoadFromMemory(rgb.bytes());
    ASSERT_TRUE(rgbImages);
    expectFormat(rgbImages->getFormat(), DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGB, ORDER_RGBA, BD_PER_COMP_8);
    EXPECT_EQ(firstImage(*rgbImages), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));

    // The copy keeps the size, flags and pixels, so the two masks are the only difference from the
    // first file. The same bytes 1, 2, 3 must now be read as blue, green, red and returned as 3,
    // 2, 1.
    DdsFileWriter bgr = rgb;
    bgr.masks[0] = 0xFF0000;
    bgr.masks[2] = 0xFF;
    const auto bgrImages = LoadFromMemory(bgr.bytes());
    ASSERT_TRUE(bgrImages);
    expectFormat(bgrImages->getFormat(), DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGB, ORDER_BGRA, BD_PER_COMP_8);
    EXPECT_EQ(firstImage(*bgrImages), (std::vector<std::uint8_t>{3, 2, 1, 6, 5, 4}));
}

TEST(DdsLoaderTest, Rgb565IsCopiedAsItIs)
{
    // The layout already matches the packed 565 format, so no bits move. The expected bytes are
    // just the little-endian form of each value: 0xF800 gives 00 F8 and 0x1234 gives 34 12.
    DdsFileWriter file =
        DdsFileWriter::packed16(2, 1, {0xF800, 0x7E0, 0x1F, 0}).withPixels16({0xF800, 0x1234});
    const auto images = LoadFromMemory(file.bytes());
    ASSERT_TRUE(images);
    expectFormat(images->getFormat(), DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGB, ORDER_RGBA,
                 BD_PACKED_16_BIT_565);
    EXPECT_EQ(firstImage(*images), (std::vector<std::uint8_t>{0x00, 0xF8, 0x34, 0x12}));
}

// Each source pixel holds one full channel; the result moves it to its red-green-blue-alpha place.
TEST(DdsLoaderTest, A1R5G5B5BecomesR5G5B5A1)
{
    // Moving alpha from the top bit to the bottom one is a rotation left by one bit. Red 0x7C00
    // becomes 0xF800, green 0x03E0 becomes 0x07C0, blue 0x001F becomes 0x003E and alpha 0x8000
    // becomes 0x0001; each is then stored low byte first.
    DdsFileWriter file = DdsFileWriter::packed16(4, 1, {0x7C00, 0x3E0, 0x1F, 0x8000})
                             .withPixels16({0x7C00, 0x03E0, 0x001F, 0x8000});
    file.pixelFlags = 0x41;
    const auto images = LoadFromMemory(file.bytes());
    ASSERT_TRUE(images);
    expectFormat(images->getFormat(), DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_BGRA,
                 BD_PACKED_16_BIT_1555_REV);
    EXPECT_EQ(firstImage(*images),
              (std::vector<std::uint8_t>{0x00, 0xF8, 0xC0, 0x07, 0x3E, 0x00, 0x01, 0x00}));
}

TEST(DdsLoaderTest, A4R4G4B4BecomesR4G4B4A4)
{
    // The same idea as for A1R5G5B5, with a rotation left by four bits: red 0x0F00 becomes 0xF000,
    // green 0x00F0 becomes 0x0F00, blue 0x000F becomes 0x00F0 and alpha 0xF000 becomes 0x000F.
    DdsFileWriter file = DdsFileWriter::packed16(4, 1, {0xF00, 0xF0, 0xF, 0xF000})
                             .withPixels16({0x0F00, 0x00F0, 0x000F, 0xF000});
    const auto images = LoadFromMemory(file.bytes());
    ASSERT_TRUE(images);
    expectFormat(images->getFormat(), DT_NORM_UNSIGNED_INTEGER, FMT_COLOR_RGBA, ORDER_BGRA,
                 BD_PACKED_16_BIT_4444_REV);
    EXPECT_EQ(firstImage(*images),
              (std::vector<std::uint8_t>{0x00, 0xF0, 0x00, 0x0F, 0xF0, 0x00, 0x0F, 0x00}));
}

// Compressed blocks must pass through untouched. DXT2 and DXT3 share one row, as do DXT4 and DXT5,
// so the premultiplied alpha that sets the even codes apart cannot be seen in the resulting
// format. DXT1 is reported without alpha.
TEST(DdsLoaderTest, DxtFilesKeepTheirBlocks)
{
    struct Case {
        const char* code;
        PixelDataType type;
        PixelFormat format;
        std::size_t blockBytes;
    };
    const Case cases[] = {
        {"DXT1", DT_COMPRESSED_BC1, FMT_COLOR_RGB, 8},   {"DXT2", DT_COMPRESSED_BC2, FMT_COLOR_RGBA, 16},
        {"DXT3", DT_COMPRESSED_BC2, FMT_COLOR_RGBA, 16}, {"DXT4", DT_COMPRESSED_BC3, FMT_COLOR_RGBA, 16},
        {"DXT5", DT_COMPRESSED_BC3, FMT_COLOR_RGBA, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // 8 x 5 pixels: two blocks across, two rows of blocks.
        DdsFileWriter file = DdsFileWriter::dxt(c.code, 8, 5);
        // A height of 5 does not divide by the block side of 4, so the row count has to round up;
        // rounding down would read half the data. The four blocks take 32 bytes for DXT1 and 64
        // for the other codes.
        file.pixels = countingBytes(4 * c.blockBytes);
        const auto images = LoadFromMemory(file.bytes());
        ASSERT_TRUE(images);
        expectFormat(images->getFormat(), c.type, c.format, ORDER_COMPRESSED, BD_COMPRESSED);
        EXPECT_EQ(GetBlockCompressionData(c.type).bytesPerBlock, c.blockBytes);
        EXPECT_EQ(firstImage(*images), countingBytes(4 * c.blockBytes));
    }
}

TEST(DdsLoaderTest, LuminanceAndTwoChannelRows)
{
    struct Case {
        std::uint32_t flags;
        std::uint32_t bits;
        std::uint32_t masks[4];
        PixelFormat format;
        BitDepth depth;
    };
    // The bit count alone does not decide the row: 16 bits can be two 8-bit channels or a single
    // 16-bit one, and only the flags and masks tell them apart. In the last two cases the alpha
    // mask supplies the second channel, so luminance with alpha arrives as red and green.
    const Case cases[] = {
        {0x40, 32, {0xFFFF, 0xFFFF0000, 0, 0}, FMT_COLOR_RG, BD_PER_COMP_16},
        {0x40, 16, {0xFF, 0xFF00, 0, 0}, FMT_COLOR_RG, BD_PER_COMP_8},
        {0x20000, 16, {0xFFFF, 0, 0, 0}, FMT_COLOR_RED, BD_PER_COMP_16},
        {0x20000, 8, {0xFF, 0, 0, 0}, FMT_COLOR_RED, BD_PER_COMP_8},
        {0x20001, 32, {0xFFFF, 0, 0, 0xFFFF0000}, FMT_COLOR_RG, BD_PER_COMP_16},
        {0x20001, 16, {0xFF, 0, 0, 0xFF00}, FMT_COLOR_RG, BD_PER_COMP_8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        DdsFileWriter file = DdsFileWriter::rgba8(3, 1);
        file.pixelFlags = c.flags;
        file.bitCount = c.bits;
        std::copy(std::begin(c.masks), std::end(c.masks), file.masks);
        // Three pixels take 12, 6 or 3 bytes for 32, 16 or 8 bits.
        file.pixels = countingBytes(3 * c.bits / 8);
        const auto images = LoadFromMemory(file.bytes());
        ASSERT_TRUE(images);
        expectFormat(images->getFormat(), DT_NORM_UNSIGNED_INTEGER, c.format, ORDER_RGBA, c.depth);
        EXPECT_EQ(firstImage(*images), countingBytes(3 * c.bits / 8));
    }
}

TEST(DdsLoaderTest, MipmapLevelsHalveAndNeverFallBelowOne)
{
    DdsFileWriter file = DdsFileWriter::rgba8(4, 1);
    file.withMipmaps(3);
    // The levels are 4 x 1, 2 x 1 and 1 x 1, which take 16, 8 and 4 bytes. The height is 1 from
    // the start, so halving it must stop there; a height of 0 would leave the smaller levels
    // empty.
    file.pixels = countingBytes(4 * 4 + 2 * 4 + 1 * 4);
    const auto images = LoadFromMemory(file.bytes());
    ASSERT_TRUE(images);
    // An ASSERT, because the loop below asks for levels that would not exist if the count were
    // smaller.
    ASSERT_EQ(images->getMipmapCount(), 3);
    const int expectedWidths[] = {4, 2, 1};
    // First byte value of the current level. Levels lie one after another, so it runs 0, 16, 24 as
    // the sizes are added.
    std::uint8_t start = 0;
    for (int level = 0; level < 3; ++level) {
        const SingleImage image = images->getImage(level, 0, 0);
        EXPECT_EQ(image.getDimensions().width, expectedWidths[level]);
        EXPECT_EQ(image.getDimensions().height, 1);
        const std::size_t size = 4 * static_cast<std::size_t>(expectedWidths[level]);
        EXPECT_EQ(imageBytes(image), countingBytes(size, start));
        start = static_cast<std::uint8_t>(start + size);
    }
}

TEST(DdsLoaderTest, MipmapCountIsReadOnlyWithItsFlag)
{
    DdsFileWriter file = DdsFileWriter::rgba8(2, 2);
    // The count is written without withMipmaps, so the header lacks the flag that makes it valid.
    // The pixels would be enough for both levels, which shows that the result of 1 comes from the
    // flag and not from a lack of data. The 4 spare bytes must not cause a refusal either.
    file.mipmapCount = 2;
    file.pixels = countingBytes(16 + 4);
    const auto images = LoadFromMemory(file.bytes());
    ASSERT_TRUE(images);
    EXPECT_EQ(images->getMipmapCount(), 1);
}

TEST(DdsLoaderTest, WithoutTheHeightFlagTheImageIsOneDimensional)
{
    DdsFileWriter file = DdsFileWriter::rgba8(3, 7);
    // The header still holds the height of 7, but it must be ignored. Only one row of 3 pixels, 12
    // bytes, is supplied; using the height would ask for 84 bytes and the file would be refused as
    // too short.
    file.flags &= ~DdsFileWriter::kHeightFlag;
    file.pixels = countingBytes(12);
    const auto images = LoadFromMemory(file.bytes());
    ASSERT_TRUE(images);
    EXPECT_EQ(images->getDimensions().numDimensions, 1);
    EXPECT_EQ(images->getDimensions().width, 3);
    EXPECT_EQ(firstImage(*images), countingBytes(12));
}

TEST(DdsLoaderTest, UncompressedVolumeHoldsEverySlice)
{
    DdsFileWriter file = DdsFileWriter::rgba8(2, 2);
    file.flags |= DdsFileWriter::kDepthFlag;
    file.depth = 3;
    // All three slices belong to one image, so getImage returns 48 bytes at once. Slices are
    // depth, not array elements, and so the texture must not count as an array.
    file.pixels = countingBytes(2 * 2 * 3 * 4);
    const auto images = LoadFromMemory(file.bytes());
    ASSERT_TRUE(images);
    EXPECT_EQ(images->getDimensions().numDimensions, 3);
    EXPECT_EQ(images->getDimensions().depth, 3);
    EXPECT_EQ(firstImage(*images), countingBytes(48));
    EXPECT_FALSE(IsArrayTexture(*images));
}

// The file stores one face with all its levels before the next face begins. Face 2, for example,
// starts at byte 40 and its second level at byte 56. Reading level by level across the faces would
// mix up the values.
TEST(DdsLoaderTest, CubeMapHasSixFacesEachWithItsMipmaps)
{
    DdsFileWriter file = DdsFileWriter::rgba8(2, 2);
    file.caps2 = DdsFileWriter::kAllCubeFaces;
    file.withMipmaps(2);
    // Per face: level 0 (16 bytes), then level 1 (4 bytes).
    file.pixels = countingBytes(6 * 20);
    const auto images = LoadFromMemory(file.bytes());
    ASSERT_TRUE(images);
    ASSERT_EQ(images->getFaceCount(), 6);
    for (int face = 0; face < 6; ++face) {
        SCOPED_TRACE(face);
        const auto faceStart = static_cast<std::uint8_t>(20 * face);
        EXPECT_EQ(imageBytes(images->getImage(0, 0, face)), countingBytes(16, faceStart));
        EXPECT_EQ(imageBytes(images->getImage(1, 0, face)),
                  countingBytes(4, static_cast<std::uint8_t>(faceStart + 16)));
    }
    // Compares pointers, not contents: asking for a level alone must lead to the first face's copy
    // of that level inside the same storage.
    EXPECT_EQ(images->getImageData(1), images->getImage(1, 0, 0).getImageData().first);
}

// How detail::readImageSet turns a file down. Empty is the one way without an exception: the
// reader returns a null result.
enum class Refusal { Malformed, Unsupported, InvalidFormat, Empty };

// One refused file. The detail is the part of the exception message after its first line; it is
// not looked at for Refusal::Empty. An empty detail on a case that throws means that the message
// must end right after the line break.
struct RefusedCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    Refusal refusal;
    const char* detail;
};

// A complete file that loads. The cases below start from it and break one property, so the refusal
// can be put down to that change.
DdsFileWriter validRgba8()
{
    DdsFileWriter file = DdsFileWriter::rgba8(2, 2);
    file.pixels = countingBytes(16);
    return file;
}

// Takes the bytes at once, so the caller can go on changing the same writer for the next case.
RefusedCase refusedCase(const char* what, const DdsFileWriter& file, Refusal refusal, const char* detail)
{
    return {what, file.bytes(), refusal, detail};
}

std::vector<RefusedCase> refusedCases()
{
    std::vector<RefusedCase> cases;
    const char* const tooSmall = "The data is way too small to store actual information.";
    cases.push_back({"empty", {}, Refusal::Malformed, tooSmall});
    cases.push_back({"magic only", {'D', 'D', 'S', ' '}, Refusal::Malformed, tooSmall});
    {
        auto bytes = validRgba8().bytes();
        // One byte less than the 4-byte magic and the 124-byte DDS header need together.
        bytes.resize(127);
        cases.push_back({"short header", bytes, Refusal::Malformed, tooSmall});
    }
    {
        auto bytes = validRgba8().bytes();
        // The file keeps its full length, so it passes the size check and fails on the magic
        // alone.
        bytes[3] = 'X';
        cases.push_back(
            {"wrong magic", bytes, Refusal::Malformed, "The Magic number is missing from the file."});
    }
    // This one writer is reused for the remaining cases. It has to be assigned afresh before each,
    // or the changes of one case would leak into the next.
    DdsFileWriter file = validRgba8();
    file.pixelFlags = 0x4;
    file.fourCharacterCode = "DX10";
    cases.push_back(refusedCase("extended header", file, Refusal::Empty, ""));

    file = validRgba8();
    // One face bit is missing from the full set. There are still pixels for six faces, so the
    // refusal cannot come from the data length.
    file.caps2 = 0x7E00;
    file.pixels = countingBytes(6 * 16);
    cases.push_back(
        refusedCase("five cube faces", file, Refusal::Unsupported, "All cubemap faces must be specified."));

    file = validRgba8();
    file.bitCount = 48;
    cases.push_back(refusedCase("unknown pixel format", file, Refusal::Unsupported,
                                "Could not use the DDS9's image format."));

    const char* const shortData = "The data is shorter than its header announces.";
    file = validRgba8();
    file.pixels.pop_back();
    cases.push_back(refusedCase("one pixel byte short", file, Refusal::Malformed, shortData));

    file = validRgba8();
    // Two levels need 16 + 4 bytes, but only the 16 of the first are there.
    file.withMipmaps(2);
    cases.push_back(refusedCase("mipmap level missing", file, Refusal::Malformed, shortData));

    file = DdsFileWriter::rgba8(2, 2);
    file.caps2 = DdsFileWriter::kAllCubeFaces;
    // The header announces all six faces, 96 bytes, and the data stops after five, at 80.
    file.pixels = countingBytes(5 * 16);
    cases.push_back(refusedCase("cube face missing", file, Refusal::Malformed, shortData));

    file = validRgba8();
    file.withMipmaps(3);
    // A 2 x 2 image ends at 1 x 1 after two levels. The third gets its 4 bytes too, so the length
    // check would pass and only the level count can be at fault.
    file.pixels = countingBytes(16 + 4 + 4);
    cases.push_back(refusedCase("more levels than the sides allow", file, Refusal::Malformed,
                                "There are more mipmap levels than the image sides allow."));

    file = validRgba8();
    // Differs from a header without the mipmap flag, which counts as one level: here the flag is
    // set and the count is explicitly zero.
    file.withMipmaps(0);
    cases.push_back(refusedCase("no level", file, Refusal::Unsupported, ""));

    file = validRgba8();
    file.width = 0;
    cases.push_back(refusedCase("zero width", file, Refusal::Malformed, "An image side is zero."));

    file = validRgba8();
    // This value turns negative in a signed 32-bit integer. The expected text shows that it must
    // be caught as too large rather than slip below an upper limit as a negative number.
    file.height = 0x80000000u;
    cases.push_back(
        refusedCase("negative height", file, Refusal::Unsupported, "An image side is too large."));

    file = validRgba8();
    file.width = 16385;
    cases.push_back(
        refusedCase("width above the limit", file, Refusal::Unsupported, "An image side is too large."));

    file = validRgba8();
    file.flags |= DdsFileWriter::kDepthFlag;
    file.depth = 0xFFFFFFFFu;
    cases.push_back(refusedCase("huge depth", file, Refusal::Unsupported, "An image side is too large."));

    file = DdsFileWriter::dxt("DXT1", 4, 4);
    file.flags |= DdsFileWriter::kDepthFlag;
    file.depth = 4;
    file.pixels = countingBytes(64);
    cases.push_back(refusedCase("three-dimensional compressed", file, Refusal::Unsupported,
                                "Three-dimensional compressed images are not supported."));

    file = validRgba8();
    file.flags |= DdsFileWriter::kDepthFlag;
    // A depth of 1 adds no pixels, but with its flag set the image counts as three-dimensional,
    // which a cube map may not be.
    file.depth = 1;
    file.caps2 = DdsFileWriter::kAllCubeFaces;
    file.pixels = countingBytes(6 * 16);
    cases.push_back(refusedCase("cube map that is not two-dimensional", file, Refusal::Unsupported, ""));
    return cases;
}

// Cuts off the first line, whose wording depends on the exception type and file name. Without a
// line break, find returns npos, adding 1 wraps to 0 and the whole message is returned, so the
// comparison fails with the full text visible.
std::string detailOf(const std::string& message)
{
    return message.substr(message.find('\n') + 1);
}

TEST(DdsLoaderTest, RefusedFilesRaiseTheirFailureInsideAndGiveNothing)
{
    LogCapture log;
    for (const RefusedCase& c : refusedCases()) {
        SCOPED_TRACE(c.what);
        // The public entry must swallow each failure and return null; an exception that got out
        // here would end the test.
        EXPECT_FALSE(LoadFromMemory(c.bytes));
        try {
            const auto images = detail::readImageSet(c.bytes);
            // Reached only if nothing was thrown. A case that should have thrown therefore fails
            // here instead of passing unnoticed.
            EXPECT_EQ(c.refusal, Refusal::Empty);
            EXPECT_FALSE(images);
        } catch (const DdsFileMalformedException& error) {
            EXPECT_EQ(c.refusal, Refusal::Malformed);
            EXPECT_EQ(detailOf(error.what()), c.detail);
        } catch (const DdsFileUnsupportedException& error) {
            EXPECT_EQ(c.refusal, Refusal::Unsupported);
            EXPECT_EQ(detailOf(error.what()), c.detail);
        }
    }
}

// An empty name selects the wording for data in memory and any other name the wording for a file.
// The line break before the detail is part of the contract, as detailOf splits the message there.
TEST(DdsLoaderTest, ExceptionMessagesNameTheDataOrTheFile)
{
    EXPECT_STREQ(DdsFileMalformedException("", "Detail.").what(),
                 "The data is not a properly formatted DDS.\nDetail.");
    EXPECT_STREQ(DdsFileMalformedException("a.dds", "Detail.").what(),
                 "The file \"a.dds\" is not a proper DDS file.\nDetail.");
    EXPECT_STREQ(DdsFileUnsupportedException("", "Detail.").what(),
                 "The data uses DDS features that are not yet supported.\nDetail.");
    EXPECT_STREQ(DdsFileUnsupportedException("a.dds", "Detail.").what(),
                 "The file \"a.dds\" uses DDS features that are not yet supported.\nDetail.");
    EXPECT_STREQ(InvalidFormatException("Detail.").what(), "Invalid Image Format:\nDetail.");
}

} // namespace
