/*
 * Builds small scenes, or queues commands straight on the renderer, steps the harness one frame
 * and then reads what the device recorded. The number of recorded draws shows which quads were
 * merged, and the renderer's own statistics are checked against the same frame. Scene content and
 * queued commands must be in place before the step, because the step is what renders them.
 */
#include "engine/loop/Director.h"
#include "engine/pictures/Sprite.h"
#include "engine/pictures/Texture.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/QuadCommand.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Size;
using engine::gfx::BlendFunc;

engine::Texture* whiteTexture(int side)
{
    // Four bytes a pixel, all 255, give opaque white: side 4 makes 64 bytes.
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4), 255);
    return engine::Texture::createWithData(pixels.data(), pixels.size(), engine::PixelFormat::RGBA8888, side,
                                           side, Size(static_cast<float>(side), static_cast<float>(side)));
}

class BatchingTest : public ::testing::Test {
protected:
    // Sprites added one after another here share the same local z, so they draw in the order of
    // the calls, and that order decides which of them are neighbours.
    engine::Sprite* addSprite(engine::Texture* texture, float x)
    {
        auto* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(x, 10);
        harness.scene().addChild(sprite);
        return sprite;
    }

    engine::testing::Harness harness;
};

// Six sprites make three runs: three with texture a, one with b, two with a again but additive.
// The last two cannot join the first run, because b is drawn between them.
TEST_F(BatchingTest, NeighbouringSpritesOfOneTextureAndBlendAreOneDraw)
{
    engine::Texture* a = whiteTexture(4);
    engine::Texture* b = whiteTexture(4);
    for (int i = 0; i < 3; ++i) {
        addSprite(a, 10.0f * static_cast<float>(i));
    }
    addSprite(b, 50);
    addSprite(a, 60)->setBlendFunc(BlendFunc::kAdditive);
    addSprite(a, 70)->setBlendFunc(BlendFunc::kAdditive);
    harness.step();

    const auto& draws = harness.device().draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].state.texture, a->getName());
    EXPECT_EQ(draws[0].vertices.size(), 12u);
    // Each quad uses its four vertices as 0, 1, 2 and 2, 1, 3, and the next quad in the same draw
    // starts 4 higher.
    EXPECT_EQ(draws[0].indices,
              (std::vector<std::uint16_t>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7, 8, 9, 10, 10, 9, 11}));
    // Vertex 8 is the first of the third sprite: centred at x 20 and 4 wide, its left edge is at
    // 18.
    EXPECT_FLOAT_EQ(draws[0].vertices[8].x, 18.0f);
    EXPECT_EQ(draws[1].state.texture, b->getName());
    EXPECT_EQ(draws[2].state.blend, BlendFunc::kAdditive);
    EXPECT_EQ(draws[2].getDrawnVertexCount(), 12u);
    EXPECT_TRUE(draws[0].state.textureResident);

    const engine::Renderer& renderer = harness.director().getRenderer();
    EXPECT_EQ(renderer.getDrawnBatches(), 3u);
    // The statistic counts six vertices a quad, as indexed, not the four stored: 6 sprites give
    // 36.
    EXPECT_EQ(renderer.getDrawnVertices(), 36u);
}

TEST_F(BatchingTest, AlternatingTexturesDrawOneSpriteAtATimeAndColourQuadsAreNeverMerged)
{
    engine::Texture* a = whiteTexture(2);
    engine::Texture* b = whiteTexture(2);
    for (int i = 0; i < 4; ++i) {
        addSprite(i % 2 ? b : a, static_cast<float>(i));
    }
    harness.scene().addChild(engine::ColorLayer::create(engine::Color4B(1, 2, 3, 255), 4, 4));
    harness.scene().addChild(engine::ColorLayer::create(engine::Color4B(1, 2, 3, 255), 4, 4));
    harness.step();
    // Four draws for the alternating sprites plus one for each colour layer, although the two
    // layers are equal and adjacent.
    EXPECT_EQ(harness.device().draws().size(), 6u);
}

TEST_F(BatchingTest, AQuadRunLongerThanSixteenBitIndicesReachIsSplit)
{
    const std::size_t quads = engine::QuadCommand::kMaxQuadsPerDraw + 10;
    std::vector<engine::gfx::Vertex> vertices(quads * 4);
    harness.director().getRenderer().addCommand(std::make_unique<engine::QuadCommand>(
        0.0f, engine::gfx::Program::TextureColor, 7, BlendFunc::kStraightAlpha, vertices));
    harness.step();
    const auto& draws = harness.device().draws();
    ASSERT_EQ(draws.size(), 2u);
    // A full draw holds 65536 vertices, which is 16384 quads, so its last index is 65535, the
    // highest a 16-bit index can hold. The 10 quads left over make the second draw with 40
    // vertices.
    EXPECT_EQ(draws[0].vertices.size(), 65536u);
    EXPECT_EQ(draws[0].indices.back(), 65535u);
    EXPECT_EQ(draws[1].vertices.size(), 40u);
    EXPECT_EQ(harness.director().getRenderer().getDrawnVertices(), quads * 6);
}

TEST_F(BatchingTest, CustomDrawsAddToTheStatisticsWhichStartAgainEachFrame)
{
    engine::Renderer& renderer = harness.director().getRenderer();
    // The callback runs during the step, not when it is queued, so the counts it adds belong to
    // the frame being rendered.
    const auto queueCustomDraw = [&renderer] {
        renderer.addCommand(std::make_unique<engine::CustomCommand>(0.0f, [&renderer](engine::gfx::Device&) {
            renderer.addDrawnBatches(1);
            renderer.addDrawnVertices(30);
        }));
    };
    queueCustomDraw();
    queueCustomDraw();
    harness.step();
    EXPECT_EQ(renderer.getDrawnBatches(), 2u);
    EXPECT_EQ(renderer.getDrawnVertices(), 60u);
    // Nothing is queued for this frame, so the count falls to 0 instead of staying at 2.
    harness.step();
    EXPECT_EQ(renderer.getDrawnBatches(), 0u);
}

} // namespace
