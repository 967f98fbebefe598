/*
 * Checks the order in which the renderer runs its queue and what the recording device keeps of
 * each draw. The first test queues labelled callbacks on a bare renderer, the second drives the
 * device directly without a renderer, and the last goes through a whole scene to show that global
 * z reaches the recorded draws.
 */
#include "engine/render/Renderer.h"
#include "engine/gfx/RecordingDevice.h"
#include "engine/render/CustomCommand.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(RendererTest, CommandsRunByGlobalZKeepingQueueOrderForEqualZ)
{
    engine::Renderer renderer;
    engine::gfx::RecordingDevice device;
    std::vector<std::string> ran;
    // Two pairs share a z, b with e at -1 and a with c at 0, so a sort that did not keep queue
    // order for equals could swap them.
    const std::pair<float, const char*> commands[] = {{0, "a"}, {-1, "b"}, {0, "c"}, {2, "d"}, {-1, "e"}};
    for (const auto& [z, name] : commands) {
        const std::string label = name;
        renderer.addCommand(std::make_unique<engine::CustomCommand>(
            z, [&ran, label](engine::gfx::Device&) { ran.push_back(label); }));
    }
    renderer.render(device);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "e", "a", "c", "d"}));
    // Rendering empties the queue, so commands have to be queued again for each frame.
    EXPECT_EQ(renderer.getCommandCount(), 0u);
}

TEST(RecordingDeviceTest, RecordsTheStateOfEachDrawAndRefusesIndicesPastTheVertices)
{
    engine::gfx::RecordingDevice device;
    device.beginFrame();
    device.setTexture(7);
    device.setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    device.setScissor(true, engine::Rect(1, 2, 3, 4));
    const engine::gfx::Vertex vertices[3] = {};
    const std::uint16_t good[3] = {0, 1, 2};
    device.drawIndexed(engine::gfx::Primitive::Triangles, vertices, 3, good, 3, engine::Mat4());
    // Set between the two draws, so it must show in the second record only: each record keeps the
    // state as it was at its own draw.
    device.setDepthTest(true);
    device.drawArrays(engine::gfx::Primitive::LineLoop, vertices, 3, engine::Mat4());
    // Three vertices allow the indices 0 to 2, so 3 is one too many. The refused draw leaves no
    // record, which is why two are expected below.
    const std::uint16_t bad[3] = {0, 1, 3};
    EXPECT_THROW(device.drawIndexed(engine::gfx::Primitive::Triangles, vertices, 3, bad, 3, engine::Mat4()),
                 std::out_of_range);
    device.endFrame();
    ASSERT_EQ(device.draws().size(), 2u);
    EXPECT_EQ(device.draws()[0].state.texture, 7u);
    EXPECT_EQ(device.draws()[0].state.blend, engine::gfx::BlendFunc::kAdditive);
    EXPECT_TRUE(device.draws()[0].state.scissorEnabled);
    EXPECT_EQ(device.draws()[0].state.scissorBox, engine::Rect(1, 2, 3, 4));
    EXPECT_FALSE(device.draws()[0].state.depthTest);
    EXPECT_TRUE(device.draws()[1].state.depthTest);
    EXPECT_EQ(device.draws()[1].primitive, engine::gfx::Primitive::LineLoop);
    EXPECT_EQ(device.framesDrawn(), 1u);
}

TEST(RendererTest, GlobalZOrderDrawsANodeAboveLaterSiblings)
{
    engine::testing::Harness harness;
    auto* raised = engine::ColorLayer::create(engine::Color4B(255, 0, 0, 255), 4, 4);
    raised->setGlobalZOrder(1.0f);
    // Local z alone would put this red layer under the blue one, 0 against 1. Its global z of 1
    // outranks that and makes it the second draw, whose first vertex has red 255 where blue would
    // have 0.
    harness.scene().addChild(raised, 0);
    harness.scene().addChild(engine::ColorLayer::create(engine::Color4B(0, 0, 255, 255), 4, 4), 1);
    harness.step();
    ASSERT_EQ(harness.device().draws().size(), 2u);
    EXPECT_EQ(harness.device().draws()[1].vertices[0].r, 255);
}

} // namespace
