/*
 * Checks that a texture made without data already has a device name but no size or pixels, and
 * that a later initWithData fills that same object.
 */
#include "engine/pictures/Texture.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::PixelFormat;
using engine::Size;
using engine::Texture;

TEST(EmptyTextureTest, HoldsNothingUntilAnInitFillsIt)
{
    engine::testing::Harness harness;
    Texture* texture = Texture::create();
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(texture->getPixelsWide(), 0);
    EXPECT_EQ(texture->getContentSize().width, 0.0f);
    EXPECT_TRUE(texture->getData().empty());

    // RGBA4444 takes 2 bytes a pixel, so 2 x 2 pixels need exactly these 8 bytes.
    const std::uint8_t pixels[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(texture->initWithData(pixels, sizeof pixels, PixelFormat::RGBA4444, 2, 2, Size(2, 2)));
    EXPECT_EQ(texture->getPixelsWide(), 2);
    EXPECT_EQ(texture->getData().size(), 8u);
}

} // namespace
