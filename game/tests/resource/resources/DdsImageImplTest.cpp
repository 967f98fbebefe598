/*
 * Checks how DDS images are loaded, shrunk and handed to a texture. The tests build a file in
 * memory with DdsFileWriter, turn it into bytes, pass these with a scale to loadImageData, and
 * then compare size, scale and resized pixels. Several go on to bindTexture and read back what the
 * texture received. Two 16-bit layouts, RGBA4444 and RGB5A1, are resized for scales below one,
 * while other formats keep their pixels and pass the scale on to the texture. The fixture's log
 * capture tells apart the reasons for a refused bind.
 */
#include "../../system/LogCapture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "resource/resources/DdsImageImpl.h"

#include "engine/pictures/Texture.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::PixelFormat;
using jqv::texture_resource_detail::DdsImageImpl;

// The file stores A4R4G4B4; the loader hands over R4G4B4A4.
std::uint16_t argb4(int a, int r, int g, int b)
{
    return static_cast<std::uint16_t>(a << 12 | r << 8 | g << 4 | b);
}

DdsFileWriter rgba4444(std::uint32_t width, std::uint32_t height)
{
    // The masks stand in the order red, green, blue, alpha, so 0xF000 last puts alpha in the top
    // four bits, as argb4 packs it.
    return DdsFileWriter::packed16(width, height, {0xF00, 0xF0, 0xF, 0xF000});
}

DdsFileWriter rgb5a1(std::uint32_t width, std::uint32_t height)
{
    DdsFileWriter file = DdsFileWriter::packed16(width, height, {0x7C00, 0x3E0, 0x1F, 0x8000});
    // In the DDS pixel format 0x40 marks RGB data and 0x1 says that the alpha mask counts.
    file.pixelFlags = 0x41;
    return file;
}

class DdsImageImplTest : public testing::Test {
protected:
    bool load(const DdsFileWriter& file, float scale)
    {
        // The buffer is local and gone when load returns, so whatever bindTexture uploads later
        // must be held by the image itself.
        std::vector<unsigned char> bytes = file.bytes();
        return m_image.loadImageData(bytes, scale);
    }

    std::vector<std::uint16_t> uploadedPixels(engine::Texture* texture) const
    {
        const auto& data = texture->getData();
        std::vector<std::uint16_t> pixels;
        // Joins two bytes into one pixel, low byte first: 0x2F, 0x02 gives 0x022F. The bound i + 1
        // keeps an odd last byte from being read past the end.
        for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
            pixels.push_back(static_cast<std::uint16_t>(data[i] | data[i + 1] << 8));
        }
        return pixels;
    }

    engine::testing::Harness m_harness;
    LogCapture m_log;
    DdsImageImpl m_image;
};

TEST_F(DdsImageImplTest, HalvingRgba4444KeepsTheEvenSourcePixels)
{
    DdsFileWriter file = rgba4444(4, 4);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Red carries the row and green the column, so a wrong sample shows where it came
            // from. Row 2, column 0 is stored as 0xF202 and must come out as 0x202F.
            file.withPixels16({argb4(0xF, row, column, row + column)});
        }
    }
    ASSERT_TRUE(load(file, 0.5f));
    EXPECT_EQ(m_image.getWidth(), 2);
    EXPECT_EQ(m_image.getHeight(), 2);
    // Source (0,0), (0,2), (2,0), (2,2) as R4G4B4A4.
    EXPECT_EQ(m_image.getResizedPixels(), (std::vector<unsigned short>{0x000F, 0x022F, 0x202F, 0x224F}));

    engine::Texture* texture = engine::Texture::create();
    ASSERT_TRUE(m_image.bindTexture(texture));
    EXPECT_EQ(texture->getPixelFormat(), PixelFormat::RGBA4444);
    EXPECT_EQ(texture->getUploadedWidth(), 2);
    EXPECT_EQ(texture->getUploadedHeight(), 2);
    // Two uploaded pixels at scale 0.5 report 2 / 0.5 = 4, so layout code still sees the size of
    // the source image.
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(texture->getContentSize().height, 4.0f);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(uploadedPixels(texture), (std::vector<std::uint16_t>{0x000F, 0x022F, 0x202F, 0x224F}));
}

TEST_F(DdsImageImplTest, HalvingThreeByThreeRgb5a1LeavesTheLastRowAndColumnEmpty)
{
    DdsFileWriter file = rgb5a1(3, 3);
    for (int i = 0; i < 9; ++i) {
        // Alpha set, red 31, green and blue 1 (A1R5G5B5).
        file.withPixels16({static_cast<std::uint16_t>(0x8000 | 31 << 10 | 1 << 5 | 1)});
    }
    ASSERT_TRUE(load(file, 0.5f));
    EXPECT_EQ(m_image.getWidth(), 2);
    EXPECT_EQ(m_image.getHeight(), 2);
    // The stored pixel 0xFC21 becomes 0xF843: the colours move up one bit and alpha goes from the
    // top bit to the lowest.
    const unsigned short source = 31 << 11 | 1 << 6 | 1 << 1 | 1;
    // The width 3 * 0.5 = 1.5 becomes 2. Column 2 and row 2 are the last of the source and have no
    // further neighbour to blend with, so those targets stay 0 and just the first pixel is filled.
    EXPECT_EQ(m_image.getResizedPixels(), (std::vector<unsigned short>{source, 0, 0, 0}));
}

TEST_F(DdsImageImplTest, DownScalingInterpolatesBetweenNeighbours)
{
    // Red ramps 0, 4, 8, 12 across every row; scale 0.8 samples columns 0, 1.25, 2.5 and 3.75.
    DdsFileWriter file = rgba4444(4, 4);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            file.withPixels16({argb4(0, 4 * column, 0, 0)});
        }
    }
    ASSERT_TRUE(load(file, 0.8f));
    ASSERT_EQ(m_image.getWidth(), 4);
    ASSERT_EQ(m_image.getHeight(), 4);
    // Column 1.25 lies a quarter of the way from 4 to 8 and gives 5; column 2.5 lies halfway from
    // 8 to 12 and gives 10. Column 3.75 would need a source column 4, so it stays 0.
    const std::vector<unsigned short> inner = {0x0000, 0x5000, 0xA000, 0};
    std::vector<unsigned short> expected;
    for (int row = 0; row < 3; ++row) {
        expected.insert(expected.end(), inner.begin(), inner.end());
    }
    // The fourth target row samples source row 3.75, which lacks a row below it, so the whole row
    // is 0.
    expected.insert(expected.end(), 4, 0);
    EXPECT_EQ(m_image.getResizedPixels(), expected);
}

TEST_F(DdsImageImplTest, ChannelsInterpolateAndRoundHalvesAwayFromZero)
{
    const unsigned short rgba4[4] = {0x0020, 0x004F, 0x0060, 0x008F};
    // Blue averages 2, 4, 6 and 8 to 5. Alpha averages 0, 15, 0 and 15 to 7.5, which rounds up to
    // 8, hence 0x0058.
    EXPECT_EQ(DdsImageImpl::calculateColorRGBA4(rgba4, 0.5f, 0.5f), 0x0058);
    EXPECT_EQ(DdsImageImpl::calculateColorRGBA4(rgba4, 0.0f, 0.0f), 0x0020);
    EXPECT_EQ(DdsImageImpl::calculateColorRGBA4(rgba4, 1.0f, 1.0f), 0x008F);
    const unsigned short weighted[4] = {0x4000, 0x8000, 0xC000, 0x0000};
    // Shows which fraction goes with which pair. The first blends entries 0 to 1 and 2 to 3: 4 to
    // 8 gives 5, 12 to 0 gives 9. The second blends those results: 5 + 0.75 * 4 = 8. Swapped
    // fractions would give 6.
    EXPECT_EQ(DdsImageImpl::calculateColorRGBA4(weighted, 0.25f, 0.75f), 0x8000);

    const unsigned short rgb5a1[4] = {static_cast<unsigned short>(10 << 11 | 0 << 6 | 31 << 1 | 1),
                                      static_cast<unsigned short>(20 << 11 | 31 << 6 | 0 << 1 | 0), 0xFFFF,
                                      0xFFFF};
    // With a second fraction of 0 the two 0xFFFF entries have no weight. Red is halfway from 10 to
    // 20; green and blue both reach 15.5 and round to 16.
    EXPECT_EQ(DdsImageImpl::calculateColorRGB5A1(rgb5a1, 0.5f, 0.0f), 15 << 11 | 16 << 6 | 16 << 1 | 1);
    // At (1, 1) a blend would rest wholly on the last entry and give alpha 1. The expected 0 shows
    // that the single alpha bit is taken from the first entry instead.
    const unsigned short alphaFromTopLeft[4] = {0x0000, 0x0001, 0x0001, 0x0001};
    EXPECT_EQ(DdsImageImpl::calculateColorRGB5A1(alphaFromTopLeft, 1.0f, 1.0f), 0);
}

TEST_F(DdsImageImplTest, AScaleOfOneNeverResizes)
{
    DdsFileWriter file = rgba4444(4, 4);
    file.pixels = countingBytes(32);
    ASSERT_TRUE(load(file, 1.0f));
    EXPECT_TRUE(m_image.getResizedPixels().empty());
    EXPECT_EQ(m_image.getWidth(), 4);
    EXPECT_EQ(m_image.getScale(), 1.0f);
}

TEST_F(DdsImageImplTest, OtherFormatsKeepTheirPixelsButUploadWithTheScale)
{
    DdsFileWriter file = DdsFileWriter::rgba8(4, 2);
    file.pixels = countingBytes(32);
    ASSERT_TRUE(load(file, 0.5f));
    // A 32-bit image is not resampled, yet the scale is kept, so the texture takes four real
    // pixels and reports 4 / 0.5 = 8.
    EXPECT_TRUE(m_image.getResizedPixels().empty());
    EXPECT_EQ(m_image.getWidth(), 4);
    EXPECT_EQ(m_image.getScale(), 0.5f);
    engine::Texture* texture = engine::Texture::create();
    ASSERT_TRUE(m_image.bindTexture(texture));
    EXPECT_EQ(texture->getUploadedWidth(), 4);
    EXPECT_EQ(texture->getPixelsWide(), 8);
    EXPECT_EQ(texture->getData(), countingBytes(32));
}

TEST_F(DdsImageImplTest, ScalesOutsideDownScalingDoNotResize)
{
    // Covers enlarging, zero, a negative scale and the smallest positive float, whose reciprocal
    // is too large for a float. Each load must succeed and keep the source size.
    for (float scale : {2.0f, 0.0f, -0.5f, 1e-45f}) {
        SCOPED_TRACE(scale);
        DdsFileWriter file = rgba4444(2, 2);
        file.pixels = countingBytes(8);
        ASSERT_TRUE(load(file, scale));
        EXPECT_TRUE(m_image.getResizedPixels().empty());
        EXPECT_EQ(m_image.getWidth(), 2);
    }
}

TEST_F(DdsImageImplTest, EngineFormatFollowsBitDepthAndComponents)
{
    struct Case {
        const char* what;
        DdsFileWriter file;
        bool known;
        PixelFormat format;
    };
    DdsFileWriter rgb8 = DdsFileWriter::rgba8(1, 1);
    rgb8.pixelFlags = 0x40;
    rgb8.bitCount = 24;
    rgb8.masks[3] = 0;
    rgb8.pixels = countingBytes(3);
    DdsFileWriter bgra8 = DdsFileWriter::rgba8(1, 1);
    // Red and blue change places against rgba8, but the bit depth and component count stay the
    // same, so the engine format does too.
    bgra8.masks[0] = 0xFF0000;
    bgra8.masks[2] = 0xFF;
    bgra8.pixels = countingBytes(4);
    DdsFileWriter rgba8 = DdsFileWriter::rgba8(1, 1);
    rgba8.pixels = countingBytes(4);
    DdsFileWriter rgbx8 = rgba8;
    // Still 32 bits per pixel, but without alpha. The combination of depth and components has no
    // engine format, unlike 24 bits without alpha in rgb8.
    rgbx8.pixelFlags = 0x40;
    rgbx8.masks[3] = 0;
    DdsFileWriter rgb565 = DdsFileWriter::packed16(1, 1, {0xF800, 0x7E0, 0x1F, 0}).withPixels16({1});
    DdsFileWriter luminance = DdsFileWriter::rgba8(1, 1);
    luminance.pixelFlags = 0x20000;
    luminance.bitCount = 8;
    luminance.masks[0] = 0xFF;
    luminance.masks[1] = luminance.masks[2] = luminance.masks[3] = 0;
    luminance.pixels = {7};
    DdsFileWriter dxt1 = DdsFileWriter::dxt("DXT1", 4, 4);
    dxt1.pixels = countingBytes(8);
    const Case cases[] = {
        {"rgb8", rgb8, true, PixelFormat::RGB888},
        {"rgba8", rgba8, true, PixelFormat::RGBA8888},
        {"bgra8", bgra8, true, PixelFormat::RGBA8888},
        {"rgb565", rgb565, true, PixelFormat::RGB565},
        {"rgb5a1", rgb5a1(1, 1).withPixels16({1}), true, PixelFormat::RGB5A1},
        {"rgba4444", rgba4444(1, 1).withPixels16({1}), true, PixelFormat::RGBA4444},
        {"rgbx8", rgbx8, false, PixelFormat::RGBA8888},
        {"luminance", luminance, false, PixelFormat::RGBA8888},
        {"dxt1", dxt1, false, PixelFormat::RGBA8888},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DdsImageImpl image;
        std::vector<unsigned char> bytes = c.file.bytes();
        ASSERT_TRUE(image.loadImageData(bytes, 1.0f));
        // No case expects A8, so a known format that was reported without being written would fail
        // the comparison below.
        PixelFormat format = PixelFormat::A8;
        ASSERT_EQ(image.getPixelFormat(format), c.known);
        if (c.known) {
            EXPECT_EQ(format, c.format);
        }
        // The capture outlives a single case; without clearing, the line from one unknown format
        // would be found again in the next.
        m_log.clear();
        engine::Texture* texture = engine::Texture::create();
        EXPECT_EQ(image.bindTexture(texture), c.known);
        EXPECT_EQ(m_log.contains("[Resource][Error] [Texture Resource] Not supported dds image format."),
                  !c.known);
    }
}

TEST_F(DdsImageImplTest, ImagesThatCannotBeBoundAreRefused)
{
    engine::Texture* texture = engine::Texture::create();
    // Nothing has been loaded yet. The expected line ends right after "image", so the message
    // about the format cannot match it.
    EXPECT_FALSE(m_image.bindTexture(texture));
    EXPECT_TRUE(m_log.contains("[Resource][Error] [Texture Resource] Not supported dds image."));

    // The magic is right but the header is missing, so loading itself is refused.
    std::vector<unsigned char> notDds = {'D', 'D', 'S', ' ', 0};
    EXPECT_FALSE(m_image.loadImageData(notDds, 1.0f));

    DdsFileWriter cube = DdsFileWriter::rgba8(1, 1);
    cube.caps2 = DdsFileWriter::kAllCubeFaces;
    // Six faces of one four-byte pixel make 24 bytes. The data is complete and loads; the refusal
    // comes at binding.
    cube.pixels = countingBytes(24);
    ASSERT_TRUE(load(cube, 1.0f));
    m_log.clear();
    EXPECT_FALSE(m_image.bindTexture(texture));
    EXPECT_TRUE(m_log.contains("[Resource][Error] [Texture Resource] Not supported dds image."));
    EXPECT_TRUE(texture->getData().empty());
}

} // namespace
