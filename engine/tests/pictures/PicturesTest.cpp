/*
 * Tests the path of a picture from encoded bytes to a drawn quad. Image decodes PNG and JPEG data
 * or refuses it with null, Texture checks raw pixels and uploads them, and Sprite turns a texture
 * or a SpriteFrame into four vertices. The pictures are encoded in memory by test helpers, so no
 * files are needed. A Harness must exist before the engine objects are made; it supplies the scene
 * and a device that records draws when a frame is stepped.
 */
#include "engine/pictures/Image.h"
#include "engine/pictures/Sprite.h"
#include "engine/pictures/SpriteFrame.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using engine::Image;
using engine::PixelFormat;
using engine::Rect;
using engine::Size;
using engine::Texture;
using engine::Vec2;
using engine::testing::Harness;

// Fills the buffer with a repeating ramp, byte i being i * 7 modulo 256: byte 36 is 252 and byte
// 37 is 3. Neighbouring bytes differ, so swapped channels or shifted rows show up in a comparison.
std::vector<std::uint8_t> gradient(int width, int height, int channels)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * channels);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint8_t>(i * 7);
    }
    return pixels;
}

// PNG is lossless, so the decoded bytes must equal the source. The first pixel is 0, 7, 14 with
// alpha 21; a decoder that multiplied the colour by alpha would fail here.
TEST(ImageTest, DecodesPngWithItsAlpha)
{
    Harness harness;
    const auto pixels = gradient(3, 2, 4);
    const auto png = engine::testing::encodePng(3, 2, pixels);
    Image* image = Image::createWithImageData(png.data(), png.size());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 3);
    EXPECT_EQ(image->getHeight(), 2);
    EXPECT_EQ(image->getPixelFormat(), PixelFormat::RGBA8888);
    EXPECT_EQ(image->getData(), pixels);
}

TEST(ImageTest, DecodesJpegAsRgb)
{
    Harness harness;
    // One flat grey, because JPEG is lossy and would alter a gradient. Even so the value is
    // compared with a tolerance of 2.
    const std::vector<std::uint8_t> grey(16 * 8 * 3, 128);
    const auto jpeg = engine::testing::encodeJpeg(16, 8, grey);
    Image* image = Image::createWithImageData(jpeg.data(), jpeg.size());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 16);
    EXPECT_EQ(image->getHeight(), 8);
    EXPECT_EQ(image->getPixelFormat(), PixelFormat::RGB888);
    ASSERT_EQ(image->getData().size(), 16u * 8 * 3);
    EXPECT_NEAR(image->getData()[0], 128, 2);
}

// Covers empty input, bytes of no known format, a PNG cut after its 8 byte signature, a JPEG cut
// after its 2 byte start marker, and both formats cut in half. The halves matter most: their
// headers can be read, yet the pixels run out, and a partly filled picture must not be returned.
TEST(ImageTest, RefusesDataThatIsNotAWholePicture)
{
    Harness harness;
    const auto png = engine::testing::encodePng(8, 8, gradient(8, 8, 4));
    const auto jpeg = engine::testing::encodeJpeg(32, 32, gradient(32, 32, 3));
    const std::vector<std::uint8_t> noise = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        noise,
        std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
        std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),
        std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 2),
        std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)),
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Image::createWithImageData(cases[i].data(), cases[i].size()), nullptr) << "case " << i;
    }
}

// The picture is one pixel past the limit and only one row high, so the width alone can cause the
// refusal while the data stays small.
TEST(ImageTest, RefusesPicturesWiderThanTheLimit)
{
    Harness harness;
    const int width = Image::kMaxDimension + 1;
    const auto png = engine::testing::encodePng(width, 1, std::vector<std::uint8_t>(width * 4, 0));
    EXPECT_EQ(Image::createWithImageData(png.data(), png.size()), nullptr);
}

// The scale divides the reported size and drops the fraction: 3 / 2 gives 1 and 5 / 2 gives 2. The
// uploaded width stays 3, so the pixels themselves are not resampled. A scale of 0.5 doubles the
// report to 6 x 10.
TEST(TextureTest, ScaledTextureReportsTruncatedDividedSizes)
{
    Harness harness;
    const std::vector<std::uint8_t> pixels(3 * 5 * 2, 0);
    Texture* texture = Texture::createWithData(pixels.data(), pixels.size(), PixelFormat::RGBA4444, 3, 5,
                                               Size(3, 5), true, 2.0f);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 1);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    EXPECT_EQ(texture->getContentSize(), Size(1, 2));
    EXPECT_EQ(texture->getUploadedWidth(), 3);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    Texture* halved = Texture::createWithData(pixels.data(), pixels.size(), PixelFormat::RGB565, 3, 5,
                                              Size(3, 5), true, 0.5f);
    ASSERT_NE(halved, nullptr);
    EXPECT_EQ(halved->getPixelsWide(), 6);
    EXPECT_EQ(halved->getPixelsHigh(), 10);
}

TEST(TextureTest, RefusesShortDataAndBadSizes)
{
    Harness harness;
    // 48 bytes are exactly enough for 4 x 4 in RGB888 but short of the 64 that RGBA8888 needs. The
    // same buffer thus serves the refused cases and the good one at the end, which shows that the
    // arguments caused the refusals.
    const std::vector<std::uint8_t> pixels(4 * 4 * 3, 0);
    EXPECT_EQ(Texture::createWithData(pixels.data(), pixels.size(), PixelFormat::RGBA8888, 4, 4, Size(4, 4)),
              nullptr);
    EXPECT_EQ(Texture::createWithData(pixels.data(), pixels.size(), PixelFormat::RGB888, 0, 4, Size(0, 4)),
              nullptr);
    // A scale of zero has to be refused because the sizes are divided by it.
    EXPECT_EQ(Texture::createWithData(pixels.data(), pixels.size(), PixelFormat::RGB888, 4, 4, Size(4, 4),
                                      false, 0.0f),
              nullptr);
    Texture* fine =
        Texture::createWithData(pixels.data(), pixels.size(), PixelFormat::RGB888, 4, 4, Size(4, 4));
    ASSERT_NE(fine, nullptr);
    EXPECT_NE(fine->getName(), 0u);
}

// Gives each test an opaque white 64 x 32 texture. White makes vertex colours easy to predict, and
// the unequal sides expose a mix-up of width and height. The harness is a member, so it is already
// built when the constructor body creates the texture.
class SpriteTest : public ::testing::Test {
protected:
    SpriteTest()
    {
        const std::vector<std::uint8_t> pixels(64 * 32 * 4, 255);
        texture = Texture::createWithData(pixels.data(), pixels.size(), PixelFormat::RGBA8888, 64, 32,
                                          Size(64, 32));
    }

    Harness harness;
    Texture* texture = nullptr;
};

// With the anchor in the middle, the quad reaches 32 to each side and 16 up and down from (100,
// 100), so x runs from 68 to 132 and y from 84 to 116. Vertex 0 is the lower left corner and
// vertex 3 the upper right. v is 1 at the bottom because texture rows count downwards while y
// grows upwards.
TEST_F(SpriteTest, WholeTextureSpriteIsCentredOnItsPosition)
{
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    sprite->setPosition(100, 100);
    harness.scene().addChild(sprite);
    harness.step();
    ASSERT_EQ(harness.device().draws().size(), 1u);
    const auto& draw = harness.device().draws()[0];
    EXPECT_EQ(draw.state.texture, texture->getName());
    EXPECT_EQ(draw.state.program, engine::gfx::Program::TextureColor);
    EXPECT_EQ(draw.state.blend, engine::gfx::BlendFunc::kStraightAlpha);
    EXPECT_EQ(draw.indices.size(), 6u);
    EXPECT_FLOAT_EQ(draw.vertices[0].x, 68.0f);
    EXPECT_FLOAT_EQ(draw.vertices[0].y, 84.0f);
    EXPECT_FLOAT_EQ(draw.vertices[3].x, 132.0f);
    EXPECT_FLOAT_EQ(draw.vertices[3].y, 116.0f);
    EXPECT_FLOAT_EQ(draw.vertices[0].v, 1.0f);
    EXPECT_FLOAT_EQ(draw.vertices[3].u, 1.0f);
}

TEST_F(SpriteTest, RectangleFlipAndTrimShapeTheQuad)
{
    // Texture coordinates are the rectangle over the texture size: u from 16 / 64 = 0.25 to 32 /
    // 64 = 0.5, and v from 0 at the top to 16 / 32 = 0.5 at the bottom.
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, Rect(16, 0, 16, 16));
    auto quad = sprite->getQuad();
    EXPECT_FLOAT_EQ(quad[0].u, 0.25f);
    EXPECT_FLOAT_EQ(quad[1].u, 0.5f);
    EXPECT_FLOAT_EQ(quad[0].v, 0.5f);
    EXPECT_FLOAT_EQ(quad[2].v, 0.0f);
    // Flipping swaps the u values between left and right; the rectangle that is read stays the
    // same.
    sprite->setFlippedX(true);
    quad = sprite->getQuad();
    EXPECT_FLOAT_EQ(quad[0].u, 0.5f);
    EXPECT_FLOAT_EQ(quad[1].u, 0.25f);

    // A trimmed frame keeps its full 20 x 20 size, with the 10 x 10 part placed from the centre by
    // the offset. Left is (20 - 10) / 2 + 3 = 8, bottom is 5 - 2 = 3, and right is 8 + 10 = 18.
    auto* frame = engine::SpriteFrame::create(texture, Rect(0, 0, 10, 10), false, Vec2(3, -2), Size(20, 20));
    engine::Sprite* trimmed = engine::Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(trimmed->getContentSize(), Size(20, 20));
    quad = trimmed->getQuad();
    EXPECT_FLOAT_EQ(quad[0].x, 8.0f);
    EXPECT_FLOAT_EQ(quad[0].y, 3.0f);
    EXPECT_FLOAT_EQ(quad[3].x, 18.0f);
}

// The rectangle gives the upright size, 8 x 16, and the quad keeps it. Only the texture lookup is
// turned, so corner 3 reads u = 16 / 64 and v = 8 / 32, both 0.25.
TEST_F(SpriteTest, RotatedFrameReadsItsRectangleTurned)
{
    auto* frame = engine::SpriteFrame::create(texture, Rect(0, 0, 8, 16), true, Vec2(), Size(8, 16));
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
    const auto quad = sprite->getQuad();
    // Stored turned: 16 texels wide and 8 high in the texture.
    EXPECT_FLOAT_EQ(quad[3].u, 0.25f);
    EXPECT_FLOAT_EQ(quad[3].v, 0.25f);
    EXPECT_FLOAT_EQ(quad[3].x, 8.0f);
    EXPECT_FLOAT_EQ(quad[3].y, 16.0f);
}

// A frame may be made before its texture is loaded, as long as the texture is set before a sprite
// is built from it. A null frame gives no sprite, and a sprite without a texture may sit in the
// scene but issues no draw.
TEST_F(SpriteTest, FrameWithoutTextureTakesOneLater)
{
    auto* frame = engine::SpriteFrame::createWithoutTexture(Rect(0, 0, 4, 4), false, Vec2(), Size(4, 4));
    EXPECT_EQ(frame->getTexture(), nullptr);
    frame->setTexture(texture);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_EQ(engine::Sprite::createWithSpriteFrame(nullptr), nullptr);
    harness.scene().addChild(engine::Sprite::create());
    harness.step();
    EXPECT_TRUE(harness.device().draws().empty());
}

// The sprite picks its blend from the texture: premultiplied pixels get the premultiplied blend.
// Opacity must then scale the colour as well as the alpha, so white at 128 becomes 128 in red too.
// A blend set by hand replaces the automatic choice.
TEST_F(SpriteTest, PremultipliedTexturesScaleTheColourByOpacity)
{
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    Texture* premultiplied =
        Texture::createWithData(pixels.data(), pixels.size(), PixelFormat::RGBA8888, 4, 4, Size(4, 4), true);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(premultiplied);
    sprite->setOpacity(128);
    EXPECT_EQ(sprite->getBlendFunc(), engine::gfx::BlendFunc::kPremultipliedAlpha);
    const auto quad = sprite->getQuad();
    EXPECT_EQ(quad[0].r, 128);
    EXPECT_EQ(quad[0].a, 128);
    sprite->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    EXPECT_EQ(sprite->getBlendFunc(), engine::gfx::BlendFunc::kAdditive);
}

// A blend that adds the source colour whole (source factor one) fades a straight texture with its
// opacity; blends weighted by the source alpha, or that replace the destination, keep the colour.
TEST_F(SpriteTest, BlendsTakingTheSourceWholeScaleAStraightTexturesColourByOpacity)
{
    using engine::gfx::BlendFactor;
    using engine::gfx::BlendFunc;
    // Each pair holds a blend and the red expected from a white texture at opacity 64: 64 where
    // the colour is scaled, 255 where it is left whole. Alpha is 64 in both.
    const std::pair<BlendFunc, std::uint8_t> cases[] = {
        {BlendFunc{BlendFactor::One, BlendFactor::One}, 64},
        {BlendFunc::kPremultipliedAlpha, 64},
        {BlendFunc::kStraightAlpha, 255},
        {BlendFunc::kAdditive, 255},
        {BlendFunc::kDisabled, 255},
    };
    for (const auto& [blend, red] : cases) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setBlendFunc(blend);
        sprite->setOpacity(64);
        const auto quad = sprite->getQuad();
        EXPECT_EQ(quad[0].r, red) << static_cast<int>(blend.src) << "/" << static_cast<int>(blend.dst);
        EXPECT_EQ(quad[0].a, 64);
    }
}

} // namespace

#include <random>

namespace {

// Damaged files either decode to a whole picture of the stated size or are refused.
void expectDamageIsHandled(const std::vector<std::uint8_t>& original, unsigned seed)
{
    // A fixed seed makes the damage the same on every run, so a failure can be repeated.
    std::mt19937 random(seed);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::uint8_t> damaged = original;
        // Overwrites one to four bytes at random places. A byte may get its old value back, so an
        // undamaged file is possible and has to pass too.
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) {
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        }
        // Every third round, starting with round 0, also cuts the tail. The amount removed is
        // below the full size, so at least one byte is left.
        if (round % 3 == 0) {
            damaged.resize(damaged.size() - random() % damaged.size());
        }
        Image* image = Image::createWithImageData(damaged.data(), damaged.size());
        // Null is a correct outcome for damaged data. If an image does come back, its buffer must
        // match its stated size exactly, since later code would read that many bytes.
        if (image) {
            const std::size_t channels = image->hasAlpha() ? 4 : 3;
            EXPECT_EQ(image->getData().size(),
                      static_cast<std::size_t>(image->getWidth()) * image->getHeight() * channels);
        }
    }
}

TEST(ImageTest, DamagedFilesNeverBreakTheDecoder)
{
    Harness harness;
    expectDamageIsHandled(engine::testing::encodePng(12, 9, gradient(12, 9, 4)), 1);
    expectDamageIsHandled(engine::testing::encodeJpeg(24, 16, gradient(24, 16, 3)), 2);
}

} // namespace
