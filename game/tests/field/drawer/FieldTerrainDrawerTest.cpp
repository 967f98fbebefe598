/*
 * Turns a small fixture map into drawable nodes and checks the vertex batches, the draws they
 * cause and what happens when nodes or textures come and go. terrain() builds the map data from
 * fixture bytes, FieldTerrainDrawer::build() makes a chip node and, if its sheet exists, a
 * structure node, and stage() hangs them in the scene. Textures load in the background, so tests
 * that look at draws wait in texturesArrived() before stepping a frame. Tests of the batches alone
 * need neither the wait nor the scene.
 */
#include "../../resource/ResourceManagerFixture.h"

#include "field/drawer/DepthTestDisabledLayer.h"
#include "field/drawer/DepthTestEnabledLayer.h"
#include "field/drawer/FieldTerrainDrawer.h"
#include "field/drawer/FieldTerrainNode.h"
#include "field/resource/MapInfoResourceManager.h"
#include "field/resource/MapTerrainBuilder.h"
#include "field/resource/MapTerrainResource.h"
#include "field/terrain/FieldTerrain.h"
#include "game/testing/field/FieldMapFixture.h"
#include "resource/ResourceManager.h"
#include "resource/resources/MapInfoResource.h"
#include "resource/resources/TextResource.h"
#include "resource/resources/TextureResource.h"

#include "engine/loop/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::gfx::Vertex;
using jqv::field::FieldTerrainDrawer;
using jqv::field::FieldTerrainNode;
using jqv::field::FieldVertex;
using testkit::FieldMapFixture;
using Variant = testkit::FieldMapFixture::Variant;

// Numbers the corners through x, so that a test can read back the order in which the node has put
// them.
std::vector<FieldVertex> polygon(int corners)
{
    std::vector<FieldVertex> vertices;
    vertices.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        vertices.emplace_back(static_cast<float>(i), 0.0f, 0.0f, 0.0f);
    }
    return vertices;
}

// The corner numbers of a batch's vertices (their x).
std::vector<int> corners(const std::vector<Vertex>& batch)
{
    std::vector<int> out;
    out.reserve(batch.size());
    for (const Vertex& vertex : batch) {
        out.push_back(static_cast<int>(vertex.x));
    }
    return out;
}

// Parses the bytes straight into a table without going through the ResourceManager, so the tables
// are ready as soon as the fixture is built.
template <class T> std::unique_ptr<jqv::MapInfoResource<T>> table(std::vector<unsigned char> bytes)
{
    auto pTable = std::make_unique<jqv::MapInfoResource<T>>(jqv::StorageType::Package, "t", "t");
    pTable->loading(bytes);
    return pTable;
}

class FieldTerrainDrawerTest : public resourcetest::ResourceManagerFixture {
protected:
    explicit FieldTerrainDrawerTest(bool withStructureSheet = true)
    {
        resourcetest::StorageContents patch;
        for (const auto& [name, bytes] : FieldMapFixture::files()) {
            // Leaving out this one file gives the derived fixture a map whose structure texture
            // cannot be loaded.
            if (withStructureSheet || name != FieldMapFixture::structureTextureName()) {
                patch.file(name, resourcetest::textOf(bytes));
            }
        }
        // The unloading test loads these two files as plain text and then looks for them in the
        // cache.
        patch.file("map/001_002_00003/001_002_00003_CHIP.plist", "chips");
        patch.file("map/001_002_00003/001_002_00003_OBJ.plist", "objects");
        // The storage starts out empty and the fixture's files come in as a patch on top of it.
        startWith(resourcetest::StorageContents());
        installPatch(patch);
    }

    std::shared_ptr<jqv::field::FieldTerrain> terrain(Variant variant = Variant::kGzip)
    {
        return jqv::field::MapTerrainBuilder::build(FieldMapFixture::mapName(), FieldMapFixture::mapFileID(),
                                                    FieldMapFixture::mapFile(variant), m_pChips.get(),
                                                    m_pObjects.get());
    }

    engine::RefPtr<FieldTerrainNode> node()
    {
        return FieldTerrainNode::create(FieldMapFixture::chipTextureName());
    }

    bool texturesArrived(const FieldTerrainDrawer& drawer)
    {
        return m_harness.runUntil([&drawer] {
            // The chip node has to exist here, while the object node may be null, in which case
            // there is no second texture to wait for.
            return drawer.getChipNode()->getTexture() &&
                   (!drawer.getObjectNode() || drawer.getObjectNode()->getTexture());
        });
    }

    // The drawer's nodes in the scene as the field puts them: chips under a depth-on layer, then
    // structures.
    void stage(const FieldTerrainDrawer& drawer, float scale = 1.0f)
    {
        auto* pTerrainNode = engine::Node::create();
        pTerrainNode->setPosition(engine::Vec2(360.0f, 640.0f));
        pTerrainNode->setScale(scale);
        auto* pChipLayer = jqv::field::DepthTestEnabledLayer::create();
        // With the anchor at (0, 0) and an empty size the layer adds no offset, so chips and
        // structures share the origin of the terrain node.
        pChipLayer->setIgnoreAnchorPointForPosition(false);
        pChipLayer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pChipLayer->setContentSize(engine::Size());
        pChipLayer->addChild(drawer.getTerrainNode());
        pTerrainNode->addChild(pChipLayer, 0, 0);
        if (drawer.getStructureNode()) {
            pTerrainNode->addChild(drawer.getStructureNode(), 1, 1);
        }
        // Order 4 comes after the chips at 0 and the structures at 1. Both are drawn with the
        // depth test on, and it is off for whatever follows.
        pTerrainNode->addChild(jqv::field::DepthTestDisabledLayer::create(), 4, 4);
        m_harness.scene().addChild(pTerrainNode);
    }

    // terrain() passes the tables on as raw pointers; the fixture owns them for the whole test.
    std::unique_ptr<jqv::MapInfoResource<jqv::InfoChipBin>> m_pChips =
        table<jqv::InfoChipBin>(FieldMapFixture::chipTable());
    std::unique_ptr<jqv::MapInfoResource<jqv::InfoObjectBin>> m_pObjects =
        table<jqv::InfoObjectBin>(FieldMapFixture::objectTable());
};

TEST_F(FieldTerrainDrawerTest, PolygonsBecomeZigZagStrips)
{
    struct Case {
        int corners;
        std::vector<int> strip;
    };
    // The strip takes corners in turn from the front and the back: five corners give 0, 4, 1, 3,
    // 2. Each three neighbours in it form a triangle, here (0,4,1), (4,1,3) and (1,3,2), which
    // together fill a convex polygon. A single corner passes through unchanged.
    for (const Case& c : {Case{3, {0, 2, 1}}, Case{4, {0, 3, 1, 2}}, Case{5, {0, 4, 1, 3, 2}},
                          Case{6, {0, 5, 1, 4, 2, 3}}, Case{1, {0}}}) {
        // A new node for each case keeps the batch free of the vertices that would join it to an
        // earlier polygon.
        const auto pNode = node();
        ASSERT_NE(pNode, nullptr);
        ASSERT_TRUE(pNode->addConvexhullVertecies(polygon(c.corners), 0.25f));
        ASSERT_EQ(pNode->getBatches().size(), 1u);
        EXPECT_EQ(corners(pNode->getBatches()[0]), c.strip) << c.corners;
        // The second argument, the depth key, ends up in z of the vertices.
        EXPECT_EQ(pNode->getBatches()[0][0].z, 0.25f);
        EXPECT_EQ(pNode->getBatches()[0][0].a, 255);
    }
    const auto pNode = node();
    EXPECT_TRUE(pNode->addConvexhullVertecies({}, 0.0f));
    EXPECT_TRUE(pNode->getBatches().empty()) << "an empty polygon adds nothing";
}

TEST_F(FieldTerrainDrawerTest, APolygonJoinsTheBatchThroughDegenerateTriangles)
{
    const auto pNode = node();
    pNode->addConvexhullVertecies(polygon(10), 0.0f);
    ASSERT_EQ(pNode->getBatches()[0].size(), 10u);
    std::vector<FieldVertex> quad;
    quad.reserve(4);
    for (int i = 0; i < 4; ++i) {
        quad.emplace_back(static_cast<float>(100 + i), 0.0f, 0.0f, 0.0f);
    }
    pNode->addConvexhullVertecies(quad, 0.0f);
    const std::vector<int> strip = corners(pNode->getBatches()[0]);
    // 10 vertices, 2 for the join and 4 for the quad.
    ASSERT_EQ(strip.size(), 16u);
    // The join repeats the last vertex of the old strip and the first of the new one. Triangles
    // with two equal corners have no area, so nothing shows between the two polygons.
    EXPECT_EQ(strip[10], strip[9]);
    EXPECT_EQ(std::vector<int>(strip.begin() + 11, strip.end()), (std::vector<int>{100, 100, 103, 101, 102}));
}

TEST_F(FieldTerrainDrawerTest, ABatchNeverPassesItsVertexLimit)
{
    const auto pNode = node();
    ASSERT_TRUE(pNode->addConvexhullVertecies(polygon(65530), 0.0f));
    ASSERT_TRUE(pNode->addConvexhullVertecies(polygon(4), 0.0f));
    ASSERT_EQ(pNode->getBatches().size(), 2u) << "65,530 + 4 + 2 reaches 65,536";
    // A new batch starts without a join, so it holds just the 4 vertices of the quad.
    EXPECT_EQ(pNode->getBatches()[1].size(), 4u);
    // Fills the second batch to the brim: 4 + 2 + 65,529 = 65,535, the largest size that is still
    // accepted.
    ASSERT_TRUE(pNode->addConvexhullVertecies(polygon(65535 - 4 - 2), 0.0f));
    EXPECT_EQ(pNode->getBatches().size(), 2u);
    EXPECT_EQ(pNode->getBatches()[1].size(), 65535u);
    // One vertex over the limit does not fit even an empty batch, so the polygon is refused and no
    // batch is added for it.
    EXPECT_FALSE(pNode->addConvexhullVertecies(polygon(65536), 0.0f));
    EXPECT_EQ(pNode->getBatches().size(), 2u);
}

TEST_F(FieldTerrainDrawerTest, TheFixtureDrawsSixChipsInDepthOrderAndOneStructure)
{
    const auto pTerrain = terrain();
    const auto pDrawer = FieldTerrainDrawer::create();
    ASSERT_TRUE(pDrawer->build(*pTerrain));
    ASSERT_NE(pDrawer->getChipNode(), nullptr);
    ASSERT_EQ(pDrawer->getChipNode()->getBatches().size(), 1u);
    const std::vector<Vertex>& chips = pDrawer->getChipNode()->getBatches()[0];
    // Six quads of 4 vertices and five joins of 2: 24 + 10 = 34.
    ASSERT_EQ(chips.size(), 34u);
    // Each quad starts 6 vertices after the last (4 of its own and 2 of the join).
    const std::vector<float> keys = {0.5f, 0.55f, 0.6f, 0.65f, 0.65f, 0.75f};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The index comes to 6 x i. Quad 0 has vertices 0 to 3, the join has 4 and 5, and quad 1
        // starts at 6.
        EXPECT_FLOAT_EQ(chips[i == 0 ? 0 : 6 * i - 2 + 2].z, keys[i]) << i;
    }
    // Equal keys keep the walk: chip A (lifted 22) before chip B (lifted 66) on cell (1,1).
    EXPECT_LT(chips[6 * 3].y, chips[6 * 4].y);
    ASSERT_NE(pDrawer->getObjectNode(), nullptr);
    ASSERT_EQ(pDrawer->getObjectNode()->getBatches().size(), 1u);
    // One polygon of five corners, with no join.
    EXPECT_EQ(pDrawer->getObjectNode()->getBatches()[0].size(), 5u);
    EXPECT_FLOAT_EQ(pDrawer->getObjectNode()->getBatches()[0][0].z, 0.7f);
    // The box runs from -44 to 44 across and from -88 to 44 in height.
    const engine::Rect box = pDrawer->getBoundingBox();
    EXPECT_NEAR(box.origin.x, -44.0f, 1e-3f);
    EXPECT_NEAR(box.origin.y, -88.0f, 1e-3f);
    EXPECT_NEAR(box.size.width, 88.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 132.0f, 1e-3f);
}

TEST_F(FieldTerrainDrawerTest, ATerrainFromTheLoaderThreadDrawsAsTheFixtureSays)
{
    // Unlike terrain(), the load below is given no tables, so the shared manager is started before
    // it and shut down once the answer has arrived.
    jqv::MapInfoResourceManager::shared().initialize();
    ASSERT_TRUE(jqv::ResourceManager::load<jqv::MapTerrainResource>(
        FieldMapFixture::mapName(), FieldMapFixture::mapFileID(), recorder()));
    ASSERT_TRUE(waitForAnswers(1));
    jqv::MapInfoResourceManager::shared().terminate();
    const auto pResource = jqv::resourceCast<jqv::MapTerrainResource>(m_answers[0]);
    ASSERT_NE(pResource, nullptr);
    const auto pDrawer = FieldTerrainDrawer::create();
    pDrawer->build(*pResource->getTerrain());
    // The same counts and box as for the terrain built directly from the fixture's tables, so both
    // ways must agree.
    EXPECT_EQ(pDrawer->getChipNode()->getBatches()[0].size(), 34u);
    EXPECT_EQ(pDrawer->getObjectNode()->getBatches()[0].size(), 5u);
    const engine::Rect box = pDrawer->getBoundingBox();
    EXPECT_NEAR(box.origin.x, -44.0f, 1e-3f);
    EXPECT_NEAR(box.origin.y, -88.0f, 1e-3f);
    EXPECT_NEAR(box.size.width, 88.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 132.0f, 1e-3f);
}

TEST_F(FieldTerrainDrawerTest, APolygonTooLargeForABatchIsLeftOutWithItsTile)
{
    const auto pDrawer = FieldTerrainDrawer::create();
    pDrawer->build(*terrain(Variant::kHugePolygon));
    EXPECT_TRUE(m_log.contains("a polygon of 65536 vertices on tile (0, 0) exceeds a batch"));
    ASSERT_EQ(pDrawer->getChipNode()->getBatches().size(), 1u);
    // 5 x 4 vertices and 4 x 2 for the joins make 28. The refused polygon leaves no vertices and
    // no join behind.
    EXPECT_EQ(pDrawer->getChipNode()->getBatches()[0].size(), 28u) << "the five other quads";
}

TEST_F(FieldTerrainDrawerTest, AnEmptyMapHasAnEmptyBox)
{
    const auto pDrawer = FieldTerrainDrawer::create();
    pDrawer->build(*jqv::field::FieldTerrain::create());
    // With no vertices to measure, the box has to come out as zero.
    EXPECT_EQ(pDrawer->getBoundingBox().size.width, 0.0f);
    EXPECT_EQ(pDrawer->getBoundingBox().origin.x, 0.0f);
    EXPECT_EQ(pDrawer->getChipNode(), nullptr) << "map 000_000_00000 has no sheets";
}

TEST_F(FieldTerrainDrawerTest, NothingIsDrawnBeforeTheTextureArrives)
{
    const auto pNode = node();
    pNode->addConvexhullVertecies(polygon(4), 0.0f);
    // The texture may already be there, so this part is checked only while it is still missing.
    if (!pNode->getTexture()) {
        engine::Renderer renderer;
        pNode->draw(renderer, engine::Mat4(), 0);
        EXPECT_EQ(renderer.getCommandCount(), 0u);
    }
    ASSERT_TRUE(m_harness.runUntil([&pNode] { return pNode->getTexture() != nullptr; }));
    // A new renderer counts from zero, so the one command below comes from this draw alone.
    engine::Renderer renderer;
    pNode->draw(renderer, engine::Mat4(), 0);
    EXPECT_EQ(renderer.getCommandCount(), 1u);
}

TEST_F(FieldTerrainDrawerTest, EachBatchIsOneStripDrawWithTheTerrainState)
{
    const auto pDrawer = FieldTerrainDrawer::create();
    pDrawer->build(*terrain());
    ASSERT_TRUE(texturesArrived(*pDrawer));
    stage(*pDrawer);
    m_harness.step();
    // One frame, one draw for each batch: the chip node and the object node have one batch each.
    const auto& draws = m_harness.device().draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].vertices.size(), 34u) << "chips first";
    EXPECT_EQ(draws[1].vertices.size(), 5u);
    for (const auto& draw : draws) {
        // The batches are joined as strips, so another primitive would connect their vertices
        // wrongly.
        EXPECT_EQ(draw.primitive, engine::gfx::Primitive::TriangleStrip);
        // Discarded pixels write no depth, so the transparent parts of a tile do not hide what
        // lies behind them.
        EXPECT_EQ(draw.state.program, engine::gfx::Program::TextureAlphaDiscard);
        EXPECT_FLOAT_EQ(draw.state.alphaThreshold, 0.2f);
        EXPECT_EQ(draw.state.blend, engine::gfx::BlendFunc::kPremultipliedAlpha);
        EXPECT_TRUE(draw.state.depthTest);
        EXPECT_TRUE(draw.state.textureResident);
        EXPECT_EQ(m_harness.device().findTexture(draw.state.texture)->filter,
                  engine::gfx::TextureFilter::Nearest);
    }
    EXPECT_EQ(m_harness.director().getRenderer().getDrawnBatches(), 2u);
    // 34 chip vertices and 5 of the structure.
    EXPECT_EQ(m_harness.director().getRenderer().getDrawnVertices(), 39u);
    EXPECT_FALSE(m_harness.device().isDepthTest()) << "the layer at tag 4 turns it off again";
}

TEST_F(FieldTerrainDrawerTest, AContextLossPicksTheProgramAgainOnce)
{
    const auto pDrawer = FieldTerrainDrawer::create();
    pDrawer->build(*terrain());
    ASSERT_TRUE(texturesArrived(*pDrawer));
    stage(*pDrawer);
    m_harness.step();
    EXPECT_EQ(pDrawer->getChipNode()->getShaderSetupCount(), 1u);
    // Each node should react once to the loss, taking its count from 1 to 2; a node that reacted
    // twice would show 3.
    m_harness.director().simulateContextLoss();
    EXPECT_EQ(pDrawer->getChipNode()->getShaderSetupCount(), 2u);
    EXPECT_EQ(pDrawer->getObjectNode()->getShaderSetupCount(), 2u);
    m_harness.step();
    // Still two draws, one for each node, so both are drawn again after the loss and the earlier
    // frame is not counted in.
    ASSERT_EQ(m_harness.device().draws().size(), 2u);
    EXPECT_EQ(m_harness.device().draws()[0].state.program, engine::gfx::Program::TextureAlphaDiscard);
}

TEST_F(FieldTerrainDrawerTest, NodesLeaveTheirParentsAndHideTogether)
{
    const auto pDrawer = FieldTerrainDrawer::create();
    pDrawer->build(*terrain());
    stage(*pDrawer);
    EXPECT_NE(pDrawer->getTerrainNode()->getParent(), nullptr);
    pDrawer->setVisible(false);
    EXPECT_FALSE(pDrawer->getStructureNode()->isVisible());
    // The nodes can still be asked for their parent after this, because taking them out of the
    // scene does not end their life while the drawer exists.
    pDrawer->removeFromParent();
    EXPECT_EQ(pDrawer->getTerrainNode()->getParent(), nullptr);
    EXPECT_EQ(pDrawer->getStructureNode()->getParent(), nullptr);
    // A second call meets nodes that have no parent any more and must cope with that.
    pDrawer->removeFromParent();
}

TEST_F(FieldTerrainDrawerTest, TheDrawerUnloadsTheSheetDescriptionsWhenItGoes)
{
    const std::string chipPlist = "map/001_002_00003/001_002_00003_CHIP.plist";
    const std::string objectPlist = "map/001_002_00003/001_002_00003_OBJ.plist";
    // Both handles are held to the end of the test, so the files leave the cache although someone
    // still uses them.
    const auto pChipPlist = jqv::ResourceManager::loadBlockWait<jqv::TextResource>(chipPlist);
    const auto pObjectPlist = jqv::ResourceManager::loadBlockWait<jqv::TextResource>(objectPlist);
    ASSERT_TRUE(jqv::ResourceManager::isCached(chipPlist));
    auto pDrawer = FieldTerrainDrawer::create();
    pDrawer->build(*terrain());
    // Destroying the drawer is what triggers the unloading, so the cache is checked after this.
    pDrawer.reset();
    EXPECT_FALSE(jqv::ResourceManager::isCached(chipPlist));
    EXPECT_FALSE(jqv::ResourceManager::isCached(objectPlist));
}

TEST_F(FieldTerrainDrawerTest, ATextureArrivingAfterItsNodeIsGoneIsDropped)
{
    auto pDrawer = FieldTerrainDrawer::create();
    pDrawer->build(*terrain());
    // The drawer and its nodes go while the textures may still be loading.
    pDrawer.reset();
    ASSERT_TRUE(m_harness.runUntil(
        [] { return jqv::ResourceManager::isCached(FieldMapFixture::chipTextureName()); }));
    // One more frame gives an answer that is still waiting the chance to be delivered, which must
    // not touch the destroyed node.
    m_harness.step();
    const auto pLater = FieldTerrainDrawer::create();
    // There is no wait after this build: a cached texture has to be set on the node by the time
    // build() returns.
    pLater->build(*terrain());
    EXPECT_NE(pLater->getChipNode()->getTexture(), nullptr) << "the first load's texture is cached now";
}

TEST_F(FieldTerrainDrawerTest, TheFixtureOnTheSoftwareDevice)
{
    // Recorded draws are not enough for comparing pictures, so pixel output is switched on before
    // the textures load and the frame is drawn.
    m_harness.usePixels();
    const auto pDrawer = FieldTerrainDrawer::create();
    pDrawer->build(*terrain());
    ASSERT_TRUE(texturesArrived(*pDrawer));
    // Scale 2 makes the 88 x 132 box of the map 176 x 264 in the picture.
    stage(*pDrawer, 2.0f);
    m_harness.step();
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_harness.pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR "/fixture_terrain.png")));
}

class FieldTerrainDrawerWithoutStructureSheetTest : public FieldTerrainDrawerTest {
protected:
    FieldTerrainDrawerWithoutStructureSheetTest() : FieldTerrainDrawerTest(false) {}
};

TEST_F(FieldTerrainDrawerWithoutStructureSheetTest, ANodeWhoseTextureCannotLoadIsLeftOut)
{
    const auto pDrawer = FieldTerrainDrawer::create();
    // A missing structure sheet does not make the build fail; the chips are drawn with their usual
    // 34 vertices.
    EXPECT_TRUE(pDrawer->build(*terrain()));
    EXPECT_EQ(pDrawer->getStructureNode(), nullptr);
    ASSERT_NE(pDrawer->getChipNode(), nullptr);
    EXPECT_EQ(pDrawer->getChipNode()->getBatches()[0].size(), 34u);
    // Both calls have to manage with the structure node being null.
    pDrawer->setVisible(false);
    pDrawer->removeFromParent();
}

} // namespace
