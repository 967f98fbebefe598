// A frame that draws what the frame before it drew allocates nothing in the engine: the renderer
// refills its pooled commands and keeps its lists, the visit walks the children without copying
// them and the recording device reuses its records' storage.
#include "engine/testing/AllocationCounter.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/pictures/Sprite.h"
#include "engine/pictures/SpriteBatch.h"
#include "engine/pictures/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextLabel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Rect;
using engine::Size;

engine::Texture* whiteTexture(int side)
{
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4), 255);
    return engine::Texture::createWithData(pixels.data(), pixels.size(), engine::PixelFormat::RGBA8888, side,
                                           side, Size(static_cast<float>(side), static_cast<float>(side)));
}

// Clips what its children draw to a box.
class ClipNode : public engine::Node {
public:
    static ClipNode* create(const Rect& box)
    {
        auto* node = new ClipNode(box);
        return engine::finishCreate(node, node->init());
    }

    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, std::uint32_t flags) override
    {
        engine::ClipCommand& clip = renderer.openClip(getGlobalZOrder(), m_box);
        Node::visit(renderer, parentTransform, flags);
        renderer.closeClip(getGlobalZOrder(), clip);
    }

private:
    explicit ClipNode(const Rect& box) : m_box(box) {}

    Rect m_box;
};

void addSprites(engine::Node& parent, engine::Texture* texture, int count, int localZOrder = 0)
{
    for (int i = 0; i < count; ++i) {
        auto* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(static_cast<float>(10 * i), 20);
        parent.addChild(sprite, localZOrder);
    }
}

TEST(UnchangedFrameTest, ASceneDrawnAgainAllocatesNothing)
{
    engine::testing::Harness harness;
    engine::Scene& scene = harness.scene();
    engine::Texture* a = whiteTexture(4);
    engine::Texture* b = whiteTexture(2);
    scene.addChild(engine::ColorLayer::create(engine::Color4B(0, 0, 80, 255), 64, 64), -1);
    addSprites(scene, a, 3);
    addSprites(scene, b, 1, -2);
    auto* raised = engine::Sprite::createWithTexture(a);
    raised->setGlobalZOrder(2.0f);
    scene.addChild(raised);
    scene.addChild(engine::TextLabel::create("Idle", "", 12));
    auto* batch = engine::SpriteBatch::create(a);
    addSprites(*batch, a, 4);
    scene.addChild(batch);
    auto* outer = ClipNode::create(Rect(0, 0, 40, 40));
    auto* inner = ClipNode::create(Rect(10, 10, 10, 10));
    addSprites(*inner, b, 2);
    outer->addChild(inner);
    addSprites(*outer, a, 2);
    scene.addChild(outer);
    harness.step(3);

    std::size_t allocations = 0;
    {
        const engine::testing::AllocationCounter counter;
        harness.step(5);
        allocations = counter.getCount();
    }
    EXPECT_EQ(allocations, 0u);
    // Colour layer, sprite b, the label, sprites a up to the clips, sprite b inside both, the batch of
    // sprite a inside the outer one, and the raised sprite last.
    EXPECT_GE(harness.device().draws().size(), 6u);
    EXPECT_EQ(harness.device().draws().back().vertices.size(), 4u);
}

TEST(UnchangedFrameTest, AFrameQueuingMoreThanAnyBeforeTakesNewStorageOnlyOnce)
{
    engine::testing::Harness harness;
    engine::Texture* a = whiteTexture(4);
    addSprites(harness.scene(), a, 2);
    harness.step(2);
    addSprites(harness.scene(), whiteTexture(2), 40);
    harness.step(2);
    const engine::testing::AllocationCounter counter;
    harness.step(2);
    EXPECT_EQ(counter.getCount(), 0u);
    EXPECT_EQ(harness.device().draws().size(), 2u);
}

TEST(UnchangedFrameTest, ARunningActionStepsWithoutAllocating)
{
    engine::testing::Harness harness;
    auto* sprite = engine::Sprite::createWithTexture(whiteTexture(4));
    harness.scene().addChild(sprite);
    sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360.0f)));
    harness.step(2);
    const engine::testing::AllocationCounter counter;
    harness.step(5);
    EXPECT_EQ(counter.getCount(), 0u);
    EXPECT_GT(sprite->getRotation(), 0.0f);
}

} // namespace
