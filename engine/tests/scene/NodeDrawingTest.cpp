/*
 * Builds small node trees, steps the harness and compares the recorded vertices, draw states and
 * visit flags with values worked out by hand. Two helper nodes look at the visit from inside: one
 * stores the flags and matrices it is given while drawing, the other changes the tree in the
 * middle of the visit. The rest covers tinting, gradients, tiles cut from one texture and sprite
 * batches. The recorded draws are those of the latest frame, so they are read after the step they
 * belong to.
 */
#include "engine/loop/Director.h"
#include "engine/pictures/Sprite.h"
#include "engine/pictures/SpriteBatch.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Mat4;
using engine::Size;
using engine::Vec2;

// The last argument only declares the pixels as premultiplied; the bytes are the same, as opaque
// white looks alike in both forms.
engine::Texture* whiteTexture(int side, bool premultiplied = false)
{
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4), 255);
    return engine::Texture::createWithData(pixels.data(), pixels.size(), engine::PixelFormat::RGBA8888, side,
                                           side, Size(static_cast<float>(side), static_cast<float>(side)),
                                           premultiplied);
}

// Notes what each draw saw.
class ProbeNode : public engine::Node {
public:
    static ProbeNode* create()
    {
        auto* node = new ProbeNode;
        return engine::finishCreate(node, node->init());
    }

    // Called once a visit, so the length of flagsSeen is the number of frames drawn. The model
    // view matrix has to be copied here, since the stack has moved on by the time the step
    // returns.
    void draw(engine::Renderer&, const Mat4& transform, std::uint32_t flags) override
    {
        flagsSeen.push_back(flags);
        lastTransform = transform;
        lastModelView = engine::Director::getInstance().getModelViewMatrix();
    }

    std::vector<std::uint32_t> flagsSeen;
    Mat4 lastTransform;
    Mat4 lastModelView;
};

TEST(NodeDrawingTest, TheZPositionBecomesTheDrawnVerticesZAndAddsUpThroughParents)
{
    engine::testing::Harness harness;
    engine::Node* parent = engine::Node::create();
    parent->setPosition3D(engine::Vec3(10, 20, 3));
    auto* sprite = engine::Sprite::createWithTexture(whiteTexture(4));
    sprite->setPositionZ(0.5f);
    parent->addChild(sprite);
    harness.scene().addChild(parent);
    harness.step();
    ASSERT_EQ(harness.device().draws().size(), 1u);
    for (const auto& vertex : harness.device().draws()[0].vertices) {
        // The z of the parent and that of the sprite add up: 3 + 0.5.
        EXPECT_FLOAT_EQ(vertex.z, 3.5f);
    }
    // The sprite sits at its parent's x of 10 and is 4 wide about its centre, so its left edge is
    // at 8.
    EXPECT_FLOAT_EQ(harness.device().draws()[0].vertices[0].x, 8.0f);
    // Element 14 holds the z translation, as the matrix is stored column by column.
    EXPECT_FLOAT_EQ(sprite->getModelViewTransform().m[14], 3.5f);
    EXPECT_EQ(parent->getPosition3D(), engine::Vec3(10, 20, 3));
}

// Five frames are drawn, and the probe's flags are kept for each: the first visit, an idle one,
// the parent moved, idle again, and the probe itself resized.
TEST(NodeDrawingTest, TheTransformDirtyFlagReachesTheSubtreeOnlyInTheVisitAfterAChange)
{
    engine::testing::Harness harness;
    engine::Node* parent = engine::Node::create();
    ProbeNode* probe = ProbeNode::create();
    parent->addChild(probe);
    harness.scene().addChild(parent);
    harness.step(2);
    parent->setPosition(5, 5);
    harness.step(2);
    probe->setContentSize(Size(3, 3));
    harness.step();
    ASSERT_EQ(probe->flagsSeen.size(), 5u);
    EXPECT_TRUE(probe->flagsSeen[0] & engine::Node::kFlagTransformDirty);
    EXPECT_FALSE(probe->flagsSeen[1] & engine::Node::kFlagTransformDirty);
    // The probe did not move, but its parent did, and the flag is handed down. The content size
    // flag stays clear, since no size changed.
    EXPECT_TRUE(probe->flagsSeen[2] & engine::Node::kFlagTransformDirty);
    EXPECT_FALSE(probe->flagsSeen[2] & engine::Node::kFlagContentSizeDirty);
    EXPECT_FALSE(probe->flagsSeen[3] & engine::Node::kFlagTransformDirty);
    EXPECT_TRUE(probe->flagsSeen[4] & engine::Node::kFlagContentSizeDirty);
}

TEST(NodeDrawingTest, TheModelViewStackHoldsTheVisitedNodesTransformDuringItsDraw)
{
    engine::testing::Harness harness;
    engine::Node* parent = engine::Node::create();
    parent->setPosition(7, 0);
    parent->setScale(2.0f);
    ProbeNode* probe = ProbeNode::create();
    probe->setPosition(1, 1);
    parent->addChild(probe);
    harness.scene().addChild(parent);
    harness.step();
    // Parent first, then child: the probe's offset of (1, 1) is doubled by the parent's scale,
    // which puts its origin at (9, 2).
    const Mat4 expected = Mat4::translation(7, 0) * Mat4::scaling(2, 2) * Mat4::translation(1, 1);
    EXPECT_EQ(probe->lastTransform, expected);
    EXPECT_EQ(probe->lastModelView, expected);
    EXPECT_EQ(probe->getModelViewTransform(), expected);
    // Every push of the visit has been matched by a pop, so after the step the director is back at
    // the default matrix.
    EXPECT_EQ(harness.director().getModelViewMatrix(), Mat4());
}

TEST(NodeDrawingTest, CascadedColourAndOpacityTintTheVerticesAndPremultipliedPicturesScaleByOpacity)
{
    engine::testing::Harness harness;
    engine::Node* parent = engine::Node::create();
    // Both cascades are switched on explicitly, as the children's expected values depend on the
    // parent's colour and opacity.
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    parent->setColor(Color3B(255, 128, 0));
    parent->setOpacity(128);
    auto* straight = engine::Sprite::createWithTexture(whiteTexture(2));
    auto* premultiplied = engine::Sprite::createWithTexture(whiteTexture(2, true));
    straight->setColor(Color3B(128, 255, 255));
    parent->addChild(straight);
    parent->addChild(premultiplied);
    harness.scene().addChild(parent);
    harness.step();
    const auto& draws = harness.device().draws();
    ASSERT_EQ(draws.size(), 2u);
    const auto& a = draws[0].vertices[0];
    // Colours multiply channel by channel over 255: (128, 255, 255) with the parent's (255, 128,
    // 0) gives (128, 128, 0). Opacity goes to alpha alone.
    EXPECT_EQ(Color4B(a.r, a.g, a.b, a.a), Color4B(128, 128, 0, 128));
    EXPECT_EQ(draws[0].state.blend, engine::gfx::BlendFunc::kStraightAlpha);
    const auto& b = draws[1].vertices[0];
    // White under the same parent is (255, 128, 0), and for a premultiplied picture it is scaled
    // by 128 / 255 as well, giving (128, 64, 0). The blend function follows the texture.
    EXPECT_EQ(Color4B(b.r, b.g, b.b, b.a), Color4B(128, 64, 0, 128));
    EXPECT_EQ(draws[1].state.blend, engine::gfx::BlendFunc::kPremultipliedAlpha);
    EXPECT_TRUE(premultiplied->isOpacityModifyRGB());
    // With this off, opacity stays out of the colour channels and the parent's colour comes
    // through unscaled, while alpha is still 128.
    premultiplied->setOpacityModifyRGB(false);
    harness.step();
    const auto& c = harness.device().draws()[1].vertices[0];
    EXPECT_EQ(Color4B(c.r, c.g, c.b, c.a), Color4B(255, 128, 0, 128));
}

// The vector gives the direction from the start colour to the end colour. Its length does not
// matter: (0, -0.5) reaches the full end colour just as (1, 0) does.
TEST(NodeDrawingTest, GradientLayersShadeFromTheStartCornerToTheEndCorner)
{
    engine::testing::Harness harness;
    const Color4B start(0, 0, 0, 0), end(255, 255, 255, 125);
    struct Case {
        Vec2 vector;
        std::array<Color4B, 4> corners;
    };
    // Halfway between the two colours, rounded up: 127.5 becomes 128 and 62.5 becomes 63.
    const Color4B mid(128, 128, 128, 63);
    // Corners come in the order bottom left, bottom right, top left, top right. A vector pointing
    // down therefore has the end colour in the first two, and the diagonal leaves the two corners
    // off its line at the middle.
    const Case cases[] = {
        {Vec2(0, -0.5f), {end, end, start, start}},
        {Vec2(1, 0), {start, end, start, end}},
        {Vec2(1, 1), {start, mid, mid, end}},
    };
    for (const Case& c : cases) {
        auto* layer = engine::GradientLayer::create(start, end, c.vector);
        EXPECT_EQ(layer->getCornerColors(), c.corners) << c.vector.x << "," << c.vector.y;
    }
    auto* layer = engine::GradientLayer::create(start, end, Vec2(0, -0.5f));
    // Created without a size, the layer fills the window.
    EXPECT_EQ(layer->getContentSize(), harness.director().getWinSize());
    layer->setOpacity(0);
    harness.scene().addChild(layer);
    harness.step();
    ASSERT_EQ(harness.device().draws().size(), 1u);
    EXPECT_EQ(harness.device().draws()[0].state.program, engine::gfx::Program::Color);
    EXPECT_EQ(harness.device().draws()[0].vertices[0].a, 0);
    layer->setOpacity(255);
    harness.step();
    // Full opacity gives back the alpha of the gradient itself: 125 at a bottom corner, where the
    // gradient ends, and 0 at a top one, where it starts. The opacity of 0 before has not damaged
    // the stored colours.
    EXPECT_EQ(harness.device().draws()[0].vertices[0].a, 125);
    EXPECT_EQ(harness.device().draws()[0].vertices[3].a, 0);
}

TEST(NodeDrawingTest, TilesCutFromOnePatternDrawTogetherAndTheEdgeTilesSampleOnlyTheirPart)
{
    engine::testing::Harness harness;
    engine::Texture* pattern = whiteTexture(8);
    engine::Node* wall = engine::Node::create();
    const Size area(20, 10);
    // An area of 20 by 10 in steps of 8 takes three columns, 8, 8 and 4 wide, and two rows, 8 and
    // 2 high, so six tiles.
    for (float y = 0; y < area.height; y += 8) {
        for (float x = 0; x < area.width; x += 8) {
            const float width = std::min(8.0f, area.width - x);
            const float height = std::min(8.0f, area.height - y);
            // The rectangle counts y from the top of the picture, so 8 - height keeps the bottom
            // rows: a tile 2 high takes rows 6 and 7.
            auto* tile =
                engine::Sprite::createWithTexture(pattern, engine::Rect(0, 8 - height, width, height));
            // Makes the position the tile's bottom left corner; about its centre a narrower edge
            // tile would not line up with the grid.
            tile->setAnchorPoint(Vec2(0, 0));
            tile->setPosition(x, y);
            wall->addChild(tile);
        }
    }
    harness.scene().addChild(wall);
    harness.step();
    ASSERT_EQ(harness.device().draws().size(), 1u);
    const auto& vertices = harness.device().draws()[0].vertices;
    ASSERT_EQ(vertices.size(), 6u * 4);
    // The third tile of the bottom row is 4 wide: the left half of the pattern.
    EXPECT_FLOAT_EQ(vertices[8 + 1].x, 20.0f);
    // Vertex 1 of a quad is its bottom right corner: x is 16 + 4 = 20 and u is 4 / 8.
    EXPECT_FLOAT_EQ(vertices[8 + 1].u, 0.5f);
    // The top row is 2 high: the pattern's bottom two rows.
    EXPECT_FLOAT_EQ(vertices[12 + 2].y, 10.0f);
    // Tile 3 opens the top row, and its vertex 2 is the top left corner: v is 6 / 8 = 0.75 there
    // and 1 at the bottom.
    EXPECT_FLOAT_EQ(vertices[12 + 2].v, 0.75f);
    EXPECT_FLOAT_EQ(vertices[12 + 0].v, 1.0f);
}

TEST(SpriteBatchTest, ItsSpritesAreOneDrawInDrawingOrderAndOtherTexturesAreRefused)
{
    engine::testing::Harness harness;
    engine::Texture* digits = whiteTexture(8);
    auto* batch = engine::SpriteBatch::create(digits);
    ASSERT_NE(batch, nullptr);
    // The capacity when create is given none. The loop below fills it exactly.
    EXPECT_EQ(batch->getCapacity(), 29u);
    for (int i = 0; i < 29; ++i) {
        auto* digit = engine::Sprite::createWithTexture(digits, engine::Rect(0, 0, 4, 8));
        digit->setPosition(4.0f * static_cast<float>(i), 0);
        // Local z runs from 29 down to 1, so drawing order is the reverse of the order of adding.
        batch->addChild(digit, 29 - i);
    }
    // This texture has the same size and pixels as the batch's but is another object, and that is
    // enough to be refused. The plain node after it has no texture at all. Both leave the count of
    // children at 29.
    batch->addChild(engine::Sprite::createWithTexture(whiteTexture(8)));
    batch->addChild(engine::Node::create());
    EXPECT_EQ(batch->getChildrenCount(), 29u);
    EXPECT_TRUE(
        harness.logContains("Assert failed: SpriteBatch::addChild needs a sprite of the batch's texture"));
    batch->setPosition(100, 0);
    harness.scene().addChild(batch);
    harness.step();

    const auto& draws = harness.device().draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vertices.size(), 29u * 4);
    EXPECT_EQ(draws[0].indices.size(), 29u * 6);
    // Higher local z draws later: the last added, lowest z, comes first.
    EXPECT_FLOAT_EQ(draws[0].vertices[0].x, 100.0f + 4.0f * 28 - 2.0f);
    EXPECT_EQ(engine::SpriteBatch::create(nullptr), nullptr);
}

} // namespace

// Notes its name when it draws and then runs a change to the tree, once.
class ChangingNode : public engine::Node {
public:
    static ChangingNode* create(std::string name, std::vector<std::string>& drawn)
    {
        auto* node = new ChangingNode(std::move(name), drawn);
        return engine::finishCreate(node, node->init());
    }

    void draw(engine::Renderer&, const Mat4&, std::uint32_t) override
    {
        m_drawn.push_back(m_name);
        if (m_change) {
            // The change is moved to a local before it runs, so the callable stays alive even if
            // the change removes this very node. No member is touched after the call for the same
            // reason.
            auto change = std::move(m_change);
            // A moved-from std::function may still hold something, so it is cleared explicitly;
            // otherwise the change could run again next frame.
            m_change = nullptr;
            change();
        }
    }

    // Left empty on nodes that only log their name; the test sets it on child b.
    std::function<void()> m_change;

private:
    ChangingNode(std::string name, std::vector<std::string>& drawn) : m_name(std::move(name)), m_drawn(drawn)
    {
    }

    std::string m_name;
    std::vector<std::string>& m_drawn;
};

TEST(NodeDrawingTest, ChildrenChangedDuringTheVisitAreEachVisitedOnceAsTheyStoodWhenItBegan)
{
    struct Case {
        const char* what;
        // Runs while child "b" draws, on the parent, its children a, b, c, d and the log of draws.
        std::function<void(engine::Node&, std::vector<ChangingNode*>&, std::vector<std::string>&)> change;
        std::vector<std::string> thisFrame;
        std::vector<std::string> nextFrame;
    };
    const std::vector<std::string> all{"a", "b", "c", "d"};
    // The current frame logs all four children in each case, even those removed while b draws, and
    // a child added meanwhile waits for the next frame. The second list shows the tree as the
    // change left it.
    const Case cases[] = {
        {"a later sibling removed",
         [](engine::Node& p, auto& c, auto&) { p.removeChild(c[2]); },
         all,
         {"a", "b", "d"}},
        {"an earlier sibling removed",
         [](engine::Node& p, auto& c, auto&) { p.removeChild(c[0]); },
         all,
         {"b", "c", "d"}},
        {"itself removed",
         [](engine::Node&, auto& c, auto&) { c[1]->removeFromParent(); },
         all,
         {"a", "c", "d"}},
        {"all removed", [](engine::Node& p, auto&, auto&) { p.removeAllChildren(); }, all, {}},
        {"a child added",
         [](engine::Node& p, auto&, auto& log) { p.addChild(ChangingNode::create("e", log)); },
         all,
         {"a", "b", "c", "d", "e"}},
        {"a later sibling moved first",
         [](engine::Node& p, auto& c, auto&) {
             p.reorderChild(c[3], -1);
             // Sorting at once alters the order of the children while the visit is still walking
             // them, instead of leaving it to a later sort.
             p.sortAllChildren();
         },
         all,
         {"d", "a", "b", "c"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        engine::testing::Harness harness;
        std::vector<std::string> drawn;
        engine::Node* parent = engine::Node::create();
        std::vector<ChangingNode*> children;
        for (const std::string& name : all) {
            children.push_back(ChangingNode::create(name, drawn));
            parent->addChild(children.back());
        }
        harness.scene().addChild(parent);
        // The references captured here belong to this turn of the loop, which also contains the
        // step that runs the change. The raw child pointers may be stale after a removal, but the
        // change runs only once and does not use them again.
        children[1]->m_change = [parent, &children, &drawn, &test] { test.change(*parent, children, drawn); };
        harness.step();
        EXPECT_EQ(drawn, test.thisFrame);
        // Cleared so that the second step logs only its own frame, in which no change is left to
        // run.
        drawn.clear();
        harness.step();
        EXPECT_EQ(drawn, test.nextFrame);
    }
}
