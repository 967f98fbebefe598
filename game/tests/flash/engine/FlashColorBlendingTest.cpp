/*
 * Checks how colour, opacity and blend type combine along a chain of parents. Objects are linked
 * with setParent, and asking for a combined value works it out from the chain above. Colours are
 * multiplied together, while a single blend type is picked from the top down. A dirty state tells
 * whether the combined colour is out of date. The last test maps blend types to pairs of blend
 * factors.
 */
#include "flash/engine/FlashColorBlending.h"

#include <gtest/gtest.h>

namespace {

using engine::gfx::BlendFactor;
using engine::gfx::BlendFunc;
using jqv::FlashColorBlending;
using jqv::FlashResource;

// Lets the tests give blend types by number, as the table of functions is keyed.
FlashResource::BlendType type(int value)
{
    return static_cast<FlashResource::BlendType>(value);
}

TEST(FlashColorBlendingTest, ColoursMultiplyDownTheChain)
{
    FlashColorBlending player;
    FlashColorBlending layer;
    FlashColorBlending instance;
    layer.setParent(&player);
    instance.setParent(&layer);
    player.setColor({1.0f, 0.5f, 0.5f, 1.0f});
    layer.setAlpha(128.0f / 255.0f);

    // The layer sets only alpha, so green stays 0.5 * 1 * 1 = 0.5 and opacity is 1 * 128/255 * 1.
    const FlashColorBlending::Color& color = instance.getMultiColor();
    EXPECT_FLOAT_EQ(color[0], 1.0f);
    EXPECT_FLOAT_EQ(color[1], 0.5f);
    EXPECT_FLOAT_EQ(color[2], 0.5f);
    EXPECT_FLOAT_EQ(instance.getMultiOpacity(), 128.0f / 255.0f);
    EXPECT_FALSE(instance.isDirty());
    // The change is made two levels up, and the instance must notice it without being touched
    // itself.
    player.setColor({1.0f, 1.0f, 1.0f, 0.5f});
    EXPECT_TRUE(instance.isDirty());
}

TEST(FlashColorBlendingTest, FirstNonZeroBlendTypeFromTheTopWins)
{
    FlashColorBlending player;
    FlashColorBlending symbol(type(9));
    FlashColorBlending image(type(3));
    symbol.setParent(&player);
    image.setParent(&symbol);
    // The player's 0 is passed over and the symbol's 9 comes before the image's own 3. Hung
    // directly under the player, the image has nothing else above it and its 3 counts.
    EXPECT_EQ(image.getMultiBlendMode(), type(9));
    image.setParent(&player);
    EXPECT_EQ(image.getMultiBlendMode(), type(3));
    EXPECT_EQ(player.getMultiBlendMode(), type(0));
}

TEST(FlashColorBlendingTest, SetParentMarksChangedOnlyWhenItDiffers)
{
    FlashColorBlending parent;
    FlashColorBlending child;
    child.setParent(&parent);
    // Both are brought up to date first, so that a dirty state seen afterwards could come only
    // from the repeated setParent.
    child.updateColor();
    parent.updateColor();
    child.setParent(&parent);
    EXPECT_FALSE(child.isDirty());
}

TEST(FlashColorBlendingTest, BlendFunctionsOfTheTable)
{
    // Each pair is the source factor, then the destination factor. Types 0, 1 and 13 share
    // ordinary alpha blending, and 10 differs from it only in keeping the destination whole.
    const struct {
        int type;
        BlendFunc func;
    } cases[] = {
        {0, {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}},
        {1, {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}},
        {3, {BlendFactor::OneMinusDstColor, BlendFactor::One}},
        {9, {BlendFactor::One, BlendFactor::One}},
        {10, {BlendFactor::SrcAlpha, BlendFactor::One}},
        {11, {BlendFactor::OneMinusDstColor, BlendFactor::Zero}},
        {13, {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FlashColorBlending::createBlendFunc(type(c.type)), c.func) << c.type;
    }
}

} // namespace
