/*
 * Checks how a `RenderSprite` turns a node into a texture and shows it. `renderTexture` only
 * queues commands on the director's renderer; they run when the harness steps, and the test device
 * records the draws and clears of that frame. Sizes, returned textures and log lines can therefore
 * be checked straight after the call, while anything about pixels or released objects needs a step
 * first. The last tests follow the reference count of a sprite that no test variable owns, to show
 * who keeps it alive until its commands have run.
 */
#include "../system/LogCapture.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "sprite/RenderSprite.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/loop/Director.h"
#include "engine/pictures/RenderTexture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Mat4;
using engine::Size;
using jqv::RenderSprite;

// The target node's name follows this text, which is why each test names its layer.
const std::string kFailure = "[Graphics][Error] RenderSprite::renderTexture() failed, target name is ";

class RenderSpriteTest : public ::testing::Test {
protected:
    // The release pool is static and would carry sprites into the next test. This body runs before
    // the members are destroyed, so the pooled sprites go while the harness still exists.
    ~RenderSpriteTest() override { jqv::utility::ReleaseObjectPool::clear(); }

    static engine::ColorLayer* redLayer(const Size& size, const std::string& name)
    {
        auto* layer = engine::ColorLayer::create(engine::Color4B(255, 0, 0, 255), size.width, size.height);
        layer->setName(name);
        return layer;
    }

    // Counts commands still waiting to run, so comparing it before and after a call shows whether
    // the call queued anything.
    std::size_t queuedCommands() { return m_harness.director().getRenderer().getCommandCount(); }

    engine::testing::Harness m_harness;
    LogCapture m_log;
};

// With no size given the node's own size is used, and here that is zero too. The sprite is still
// created, but putting it on the scene must cause neither a draw nor a clear.
TEST_F(RenderSpriteTest, ANodeOfZeroSizeWithNoSizeGivenLogsAndShowsNothing)
{
    const auto sprite =
        jqv::cc_make_shared(RenderSprite::create(redLayer(Size(), "empty panel"), Size(), Mat4()));
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(m_log.contains(kFailure + "empty panel"));
    EXPECT_FALSE(sprite->getRenderTexture());
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(queuedCommands(), 0u);

    m_harness.scene().addChild(sprite.get());
    m_harness.step();
    EXPECT_TRUE(m_harness.device().draws().empty());
    EXPECT_TRUE(m_harness.device().clears().empty());
}

TEST_F(RenderSpriteTest, TheTextureTakesTheGivenSizeOrElseTheNodesAndFailsWhenNoneCanBeMade)
{
    struct Case {
        Size given;
        Size content;
        bool made;
        Size texture;
    };
    // A given size wins over the node's, and a zero one falls back to it: the first row yields 30
    // by 20, the second 10 by 5. In the last two rows the given size cannot become a texture, one
    // being under a pixel and the other 5000 wide, and the usable 30 by 20 of the node is not
    // tried instead.
    const Case cases[] = {
        {Size(), Size(30, 20), true, Size(30, 20)},   {Size(10, 5), Size(30, 20), true, Size(10, 5)},
        {Size(10, 5), Size(), true, Size(10, 5)},     {Size(0.4f, 0.4f), Size(30, 20), false, Size()},
        {Size(5000, 5), Size(30, 20), false, Size()},
    };
    for (const Case& c : cases) {
        // Every case uses the name "panel", so a failure logged by one case would otherwise be
        // found again in the next.
        m_log.clear();
        const auto sprite = jqv::cc_make_shared(RenderSprite::create());
        const auto texture = sprite->renderTexture(redLayer(c.content, "panel"), c.given, Mat4());
        EXPECT_EQ(static_cast<bool>(texture), c.made) << c.given.width << " x " << c.given.height;
        EXPECT_EQ(m_log.contains(kFailure + "panel"), !c.made);
        if (texture) {
            EXPECT_EQ(texture->getRect().size, c.texture);
            EXPECT_EQ(sprite->getContentSize(), c.texture);
        }
        // Runs the commands of this case, so none are left queued for the next one.
        m_harness.step();
    }
}

// A sprite without a texture answers null to a null node and logs nothing. Once the layer's
// commands are queued, asking for the same layer at 16 by 16 still returns the first texture, made
// at 8 by 8. The repeat calls must come before the step, because the sprite lets go of its target
// node when the commands have run.
TEST_F(RenderSpriteTest, ANullNodeOrTheNodeBeingRenderedGivesTheCurrentTextureAndQueuesNothing)
{
    const auto sprite = jqv::cc_make_shared(RenderSprite::create());
    EXPECT_FALSE(sprite->renderTexture(nullptr, Size(4, 4), Mat4()));
    EXPECT_EQ(queuedCommands(), 0u);

    engine::ColorLayer* layer = redLayer(Size(8, 8), "panel");
    const auto texture = sprite->renderTexture(layer, Size(), Mat4());
    ASSERT_TRUE(texture);
    const std::size_t queued = queuedCommands();
    EXPECT_EQ(sprite->renderTexture(layer, Size(16, 16), Mat4()), texture);
    EXPECT_EQ(sprite->renderTexture(nullptr, Size(), Mat4()), texture);
    EXPECT_EQ(queuedCommands(), queued);
    EXPECT_FALSE(m_log.contains(kFailure));
    m_harness.step();
}

TEST_F(RenderSpriteTest, TheNodeIsDrawnOnceIntoTheTextureWhichTheSpriteShowsFlipped)
{
    // The offsets of the holder and the layer are decoys: if either leaked into the picture, the
    // corners checked below would be off by 50, 100 or 200.
    engine::Node* holder = engine::Node::create();
    holder->setPosition(50, 50);
    engine::ColorLayer* layer = redLayer(Size(30, 20), "panel");
    layer->setPosition(100, 200);
    holder->addChild(layer);
    const Mat4 transform = Mat4::translation(1, 2);

    const auto sprite = jqv::cc_make_shared(RenderSprite::create(layer, Size(), transform));
    ASSERT_TRUE(sprite->getRenderTexture());
    // The id is kept because the sprite drops its render texture after the frame, while the later
    // checks still compare against it.
    const engine::gfx::TextureId target = sprite->getRenderTexture()->getTexture()->getName();
    EXPECT_EQ(sprite->getTexture(), sprite->getRenderTexture()->getTexture());
    EXPECT_TRUE(sprite->isFlippedY());
    sprite->setPosition(360, 640);
    m_harness.scene().addChild(sprite.get());
    m_harness.step();

    const auto& draws = m_harness.device().draws();
    ASSERT_EQ(draws.size(), 2u);
    const auto& snapshot = draws[0];
    EXPECT_EQ(snapshot.state.renderTarget, target);
    // Vertex 0 is the bottom left corner and vertex 3 the top right. With the translation of (1,
    // 2) alone, a layer of 30 by 20 runs from (1, 2) to (31, 22).
    const engine::Vec2 bottomLeft = snapshot.state.projection.transformPoint(
        engine::Vec2(snapshot.vertices[0].x, snapshot.vertices[0].y));
    const engine::Vec2 topRight = snapshot.state.projection.transformPoint(
        engine::Vec2(snapshot.vertices[3].x, snapshot.vertices[3].y));
    EXPECT_EQ(bottomLeft, engine::Vec2(1, 2));
    EXPECT_EQ(topRight, engine::Vec2(31, 22));
    // The one clear of the frame goes to the texture, with transparent black, and the screen is
    // left alone.
    ASSERT_EQ(m_harness.device().clears().size(), 1u);
    EXPECT_EQ(m_harness.device().clears()[0].renderTarget, target);
    EXPECT_EQ(m_harness.device().clears()[0].color, engine::Color4F(0, 0, 0, 0));

    const auto& shown = draws[1];
    // Target 0 is the screen, and the texture sampled there is the one just drawn into.
    EXPECT_EQ(shown.state.renderTarget, 0u);
    EXPECT_EQ(shown.state.texture, target);
    EXPECT_EQ(shown.state.projection, Mat4());
    // Bottom corners sample the texture's first rows, which hold the bottom of the picture.
    EXPECT_EQ(shown.vertices[0].v, 0.0f);
    EXPECT_EQ(shown.vertices[2].v, 1.0f);

    // With the commands done, the render texture and the node are released but the texture stays.
    // The second frame therefore has a single draw, the sprite itself, and no clear: the node is
    // not rendered again.
    EXPECT_FALSE(sprite->getRenderTexture());
    EXPECT_FALSE(sprite->getTargetNode());
    EXPECT_EQ(sprite->getTexture()->getName(), target);
    m_harness.step();
    ASSERT_EQ(m_harness.device().draws().size(), 1u);
    EXPECT_EQ(m_harness.device().draws()[0].state.texture, target);
    EXPECT_TRUE(m_harness.device().clears().empty());
}

// Reports its destruction through a flag owned by the test, so the flag has to outlive the sprite.
class TrackedRenderSprite : public RenderSprite {
public:
    static TrackedRenderSprite* create(bool* destroyed)
    {
        auto* sprite = new TrackedRenderSprite(destroyed);
        return engine::finishCreate(sprite, sprite->init());
    }

    ~TrackedRenderSprite() override { *m_destroyed = true; }

private:
    explicit TrackedRenderSprite(bool* destroyed) : m_destroyed(destroyed) {}

    bool* m_destroyed;
};

// No variable keeps the sprite, yet it must survive until its queued commands have run. One step
// both runs them and frees it.
TEST_F(RenderSpriteTest, ASpriteNobodyHoldsLivesUntilItsCommandsHaveRunAndGoesWithTheFrame)
{
    bool destroyed = false;
    TrackedRenderSprite::create(&destroyed)->renderTexture(redLayer(Size(8, 8), "panel"), Size(), Mat4());
    m_harness.step();
    EXPECT_TRUE(destroyed);
}

TEST_F(RenderSpriteTest, ASpriteHeldOnlyByItsCommandsGoesThroughTheReleasePoolToTheNextFrame)
{
    bool destroyed = false;
    TrackedRenderSprite* sprite = TrackedRenderSprite::create(&destroyed);
    sprite->renderTexture(redLayer(Size(8, 8), "panel"), Size(), Mat4());
    // Takes away the reference that `create` left with the autorelease pool, so the count of 1
    // that remains is the one held for the queued commands.
    engine::AutoreleasePool::getInstance().clear();
    ASSERT_FALSE(destroyed);
    EXPECT_EQ(sprite->getReferenceCount(), 1u);

    // After the first step the count is still 1, now because of the release pool, which puts the
    // destruction off to the following frame.
    m_harness.step();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(sprite->getReferenceCount(), 1u);
    m_harness.step();
    EXPECT_TRUE(destroyed);
}

} // namespace
