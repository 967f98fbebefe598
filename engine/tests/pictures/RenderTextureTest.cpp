/*
 * Tests drawing into a texture and the projection stack that drawing relies on. RenderTexture's
 * begin and end put commands into the Renderer, and whatever is queued between them goes to the
 * texture instead of the screen. The commands run when the harness steps a frame, so tests queue
 * first, step once, and then read what the recording device saw. CustomCommand callbacks are used
 * to look at the device, or change the projection, in the middle of a frame.
 */
#include "engine/pictures/RenderTexture.h"
#include "engine/loop/Director.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using engine::Color4B;
using engine::Color4F;
using engine::Mat4;
using engine::RenderTexture;
using engine::Size;
using engine::gfx::TextureId;

// The limit is 4096, so 4097 is the first side refused. 0.5 is refused because it holds no whole
// pixel. NaN needs care: every ordered comparison with it is false, so a test for "less than one"
// alone would let it through.
TEST(RenderTextureTest, RefusesSidesBelowOneOrAboveTheLimit)
{
    engine::testing::Harness harness;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const Size refused[] = {Size(0, 0),    Size(0, 8),    Size(8, 0),   Size(0.5f, 8),    Size(-4, 8),
                            Size(4097, 8), Size(8, 4097), Size(nan, 8), Size(8, infinity)};
    for (const Size& size : refused) {
        EXPECT_EQ(RenderTexture::create(size), nullptr) << size.width << " x " << size.height;
    }
}

TEST(RenderTextureTest, HasATransparentTextureOfTheWholePointsOfItsSize)
{
    engine::testing::Harness harness;
    // 48.7 is cut to 48, not rounded to 49, and 4096 is the largest side accepted.
    RenderTexture* renderTexture = RenderTexture::create(Size(48.7f, 4096));
    ASSERT_NE(renderTexture, nullptr);
    engine::Texture* texture = renderTexture->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 48);
    EXPECT_EQ(texture->getPixelsHigh(), 4096);
    EXPECT_EQ(renderTexture->getRect(), engine::Rect(0, 0, 48, 4096));
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
}

TEST(RenderTextureTest, DrawsBetweenBeginAndEndGoToTheTextureAfterAClear)
{
    engine::testing::Harness harness;
    // This blue layer belongs to the scene and must still reach the screen, which shows that end
    // gives the target back.
    harness.scene().addChild(engine::ColorLayer::create(Color4B(0, 0, 255, 255), 4, 4));
    RenderTexture* renderTexture = RenderTexture::create(Size(16, 8));
    ASSERT_NE(renderTexture, nullptr);
    const TextureId target = renderTexture->getTexture()->getName();
    engine::Renderer& renderer = harness.director().getRenderer();

    auto* snapshot = engine::ColorLayer::create(Color4B(255, 0, 0, 255), 16, 8);
    renderTexture->begin(Color4F(0, 0, 0, 0), 1.0f);
    EXPECT_TRUE(renderTexture->isDrawing());
    // The red layer is not in the scene, so visiting it here is what queues its draw, inside the
    // begin and end pair and ahead of the scene's own commands.
    snapshot->visit(renderer, Mat4(), 0);
    renderTexture->end();
    EXPECT_FALSE(renderTexture->isDrawing());
    harness.step();

    const auto& draws = harness.device().draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].state.renderTarget, target);
    EXPECT_EQ(draws[0].vertices[0].r, 255);
    // Render target 0 is the screen.
    EXPECT_EQ(draws[1].state.renderTarget, 0u);
    EXPECT_EQ(draws[1].vertices[0].b, 255);
    // Just one clear is recorded, with the colour and depth given to begin, and it goes to the
    // texture.
    ASSERT_EQ(harness.device().clears().size(), 1u);
    EXPECT_EQ(harness.device().clears()[0].renderTarget, target);
    EXPECT_EQ(harness.device().clears()[0].color, Color4F(0, 0, 0, 0));
    EXPECT_EQ(harness.device().clears()[0].depth, 1.0f);
}

// Commands are sorted by global depth, but only within the begin and end pair they were queued in.
// In one flat sort the probe at -1000 would run ahead of the target change and the one at 1000
// after everything else. Expected instead is the nesting order: outer, inner, outer again, then
// the screen.
TEST(RenderTextureTest, TheTargetHoldsForEveryGlobalDepthInsideAndNestedTexturesRestoreTheOuterOne)
{
    engine::testing::Harness harness;
    RenderTexture* outer = RenderTexture::create(Size(8, 8));
    RenderTexture* inner = RenderTexture::create(Size(4, 4));
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    const TextureId outerName = outer->getTexture()->getName();
    const TextureId innerName = inner->getTexture()->getName();
    engine::Renderer& renderer = harness.director().getRenderer();
    std::vector<TextureId> targets;
    // Queues a command that notes the target bound when it runs, not when it is queued. It writes
    // to targets by reference, so the vector has to live until the step is done.
    const auto probe = [&renderer, &targets](float globalZOrder) {
        renderer.addCommand(
            std::make_unique<engine::CustomCommand>(globalZOrder, [&targets](engine::gfx::Device& device) {
                targets.push_back(device.getRenderTarget());
            }));
    };

    outer->begin(Color4F(0, 0, 0, 0), 1.0f);
    probe(-1000.0f);
    inner->begin(Color4F(0, 0, 0, 0), 1.0f, 5.0f);
    probe(0.0f);
    inner->end();
    probe(1000.0f);
    outer->end();
    probe(0.0f);
    harness.step();
    EXPECT_EQ(targets, (std::vector<TextureId>{outerName, innerName, outerName, 0}));
}

TEST(RenderTextureTest, EndWithoutBeginQueuesNothing)
{
    engine::testing::Harness harness;
    RenderTexture* renderTexture = RenderTexture::create(Size(8, 8));
    ASSERT_NE(renderTexture, nullptr);
    renderTexture->end();
    // The count is read before any step, as running the frame would hide a command queued by
    // mistake.
    EXPECT_EQ(harness.director().getRenderer().getCommandCount(), 0u);
}

// The three draws record the projection in force at that moment: moved * scaled, then moved after
// one pop, then the identity.
TEST(ProjectionStackTest, ChangesReachTheDeviceAtOnceAndEveryFrameStartsFromTheIdentity)
{
    engine::testing::Harness harness;
    engine::Director& director = harness.director();
    const engine::gfx::Vertex vertices[3] = {};
    const Mat4 moved = Mat4::translation(3, 4);
    const Mat4 scaled = Mat4::scaling(2, 2);
    harness.director().getRenderer().addCommand(
        std::make_unique<engine::CustomCommand>(0.0f, [&](engine::gfx::Device& device) {
            director.pushProjectionMatrix();
            director.multiplyProjectionMatrix(moved);
            director.pushProjectionMatrix();
            director.multiplyProjectionMatrix(scaled);
            device.drawArrays(engine::gfx::Primitive::Triangles, vertices, 3, Mat4());
            director.popProjectionMatrix();
            device.drawArrays(engine::gfx::Primitive::Triangles, vertices, 3, Mat4());
            director.popProjectionMatrix();
            // One pop more than there were pushes; the bottom entry must stay, so the next draw
            // still sees the identity.
            director.popProjectionMatrix();
            device.drawArrays(engine::gfx::Primitive::Triangles, vertices, 3, Mat4());
            // This push has no matching pop, so the frame ends with the scaling still loaded. The
            // second step must begin from the identity regardless.
            director.pushProjectionMatrix();
            director.loadProjectionMatrix(scaled);
        }));
    harness.step();
    const auto& draws = harness.device().draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].state.projection, moved * scaled);
    EXPECT_EQ(draws[1].state.projection, moved);
    EXPECT_EQ(draws[2].state.projection, Mat4());

    harness.step();
    EXPECT_EQ(director.getProjectionMatrix(), Mat4());
}

} // namespace
