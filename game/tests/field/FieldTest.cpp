/*
 * Runs the process's field through its life: initialising, streaming a map in, building the scene
 * layers and terminating. A map's arrival and its readiness for the scene are two separate steps.
 * addTerrain starts the stream and its completion runs once the terrain is there; the caller then
 * adds a characters layer and calls readyForScene, which builds the other layers. The tests follow
 * that order and also break it, with a missing map, a superseded load or no characters layer.
 */
#include "FieldFixture.h"

#include "field/drawer/DepthTestDisabledLayer.h"
#include "field/drawer/DepthTestEnabledLayer.h"
#include "field/drawer/IFieldDrawer.h"
#include "field/input/FieldInputDelegate.h"
#include "field/resource/MapInfoResourceManager.h"
#include "game/testing/field/FieldMapFixture.h"
#include "game/testing/field/GridTerrain.h"

#include <gtest/gtest.h>

namespace {

using jqv::field::DepthTestDisabledLayer;
using jqv::field::DepthTestEnabledLayer;
using jqv::field::Field;
using testkit::FieldMapFixture;
using namespace jqv::field;

class FieldTest : public fieldtest::FieldFixture {
protected:
    // The base fixture has already initialised the field over empty storage, so the map files
    // arrive afterwards as a patch. Unlike the stream tests, the field's own update stays on,
    // since these tests follow the field as a whole.
    FieldTest()
    {
        resourcetest::StorageContents patch;
        for (const auto& [name, bytes] : FieldMapFixture::files()) {
            patch.file(name, resourcetest::textOf(bytes));
        }
        installPatch(patch);
        jqv::MapInfoResourceManager::shared().initialize();
    }

    ~FieldTest() override { jqv::MapInfoResourceManager::shared().terminate(); }

    // Adds the fixture map and frames until it has arrived; false when it did not.
    bool addFixtureMap(std::int32_t area)
    {
        // The wait below ends as soon as the count is above zero, so a count left from an earlier
        // load would end it at once.
        m_ready = 0;
        field().addTerrain(area, FieldMapFixture::mapFileID(), [this] { ++m_ready; });
        return m_harness.runUntil([this] { return m_ready > 0; }, 2000);
    }

    int m_ready = 0;
};

TEST_F(FieldTest, InitialisingTwiceMakesNothingNew)
{
    engine::Node* pTerrainNode = field().getTerrainNode();
    ASSERT_NE(pTerrainNode, nullptr);
    EXPECT_EQ(pTerrainNode->getParent(), field().mapLayer());
    EXPECT_EQ(pTerrainNode->getContentSize(), field().mapLayer()->getContentSize());
    EXPECT_FALSE(field().inputDelegate()->isEnabled());
    const auto pCamera = field().getCamera();
    EXPECT_TRUE(field().initialize());
    EXPECT_EQ(field().getCamera(), pCamera);
    EXPECT_EQ(field().getTerrainNode(), pTerrainNode);
}

TEST_F(FieldTest, AMapStreamsInAndTheFieldMakesItReadyForTheScene)
{
    ASSERT_TRUE(addFixtureMap(8));
    ASSERT_TRUE(field().terrainExists());
    EXPECT_EQ(field().getTerrain()->getAreaID(), 8);
    EXPECT_EQ(m_ready, 1);
    EXPECT_FALSE(field().isReadyForScene());
    engine::Node& terrainNode = *field().getTerrainNode();
    // The characters layer must be in place before readyForScene, which looks it up by tag to hang
    // the move marker under it.
    terrainNode.addChild(engine::Layer::create(), kTerrainLayerCharacters, kTerrainLayerCharacters);
    field().readyForScene();
    EXPECT_TRUE(field().isReadyForScene());
    ASSERT_NE(dynamic_cast<DepthTestEnabledLayer*>(terrainNode.getChildByTag(kTerrainLayerChips)), nullptr);
    // The chips sit inside a layer that turns the depth test on, while the structure node is
    // itself the tagged child.
    EXPECT_EQ(field().drawer()->getTerrainNode()->getParent(), terrainNode.getChildByTag(kTerrainLayerChips));
    EXPECT_EQ(terrainNode.getChildByTag(kTerrainLayerStructures), field().drawer()->getStructureNode());
    // With no weather a layer still turns the depth test off after the characters.
    EXPECT_NE(dynamic_cast<DepthTestDisabledLayer*>(terrainNode.getChildByTag(kTerrainLayerWeather)),
              nullptr);
    EXPECT_EQ(field().moveMarker()->getParent(), terrainNode.getChildByTag(kTerrainLayerCharacters));
    const engine::Rect box = field().drawer()->getBoundingBox();
    EXPECT_EQ(field().getCamera()->getPositionRange().size, box.size);
}

TEST_F(FieldTest, TheSameMapAgainOnlyChangesTheAreaButClearsTheLayers)
{
    ASSERT_TRUE(addFixtureMap(8));
    field().getTerrainNode()->addChild(engine::Layer::create(), kTerrainLayerCharacters,
                                       kTerrainLayerCharacters);
    field().readyForScene();
    const auto pTerrain = field().getTerrain();
    m_ready = 0;
    field().addTerrain(9, FieldMapFixture::mapFileID(), [this] { ++m_ready; });
    // No frame has run since addTerrain, so for a map already shown the completion is called
    // before addTerrain returns. A caller must have its state ready before the call.
    EXPECT_EQ(m_ready, 1);
    EXPECT_EQ(field().getTerrain(), pTerrain);
    EXPECT_EQ(pTerrain->getAreaID(), 9);
    // The terrain object is kept but its layers are gone, so the caller has to add the characters
    // layer and call readyForScene again.
    EXPECT_FALSE(field().isReadyForScene());
    EXPECT_EQ(field().getTerrainNode()->getChildrenCount(), 0u);
    // Without a characters layer the marker stays out of the scene.
    field().moveMarker()->removeFromParent();
    field().readyForScene();
    EXPECT_EQ(field().moveMarker()->getParent(), nullptr);
}

TEST_F(FieldTest, AMissingMapLeavesNoTerrainAndRunsNoCompletion)
{
    field().addTerrain(3, jqv::MultiID(9, 9, 9), [this] { ++m_ready; });
    // A failed load never runs the completion, so the wait watches the stream instead of m_ready.
    ASSERT_TRUE(m_harness.runUntil([] { return !field().stream()->isLoading(); }, 2000));
    EXPECT_EQ(m_ready, 0);
    EXPECT_FALSE(field().terrainExists());
    EXPECT_TRUE(m_log.contains("FieldStream::onLoadFailure areaID:3"));
    field().readyForScene();
    EXPECT_FALSE(field().isReadyForScene());
}

TEST_F(FieldTest, ASupersededStreamFinishesQuietly)
{
    // Adding 100 makes a late call of the first completion stand out: the count would be 101, not
    // 1. This first map does not exist, so its failure must not remove the terrain of area 2
    // either.
    field().addTerrain(1, jqv::MultiID(9, 9, 9), [this] { m_ready += 100; });
    ASSERT_TRUE(addFixtureMap(2));
    // Extra frames give the superseded load time to finish after the second has arrived.
    m_harness.step(10);
    EXPECT_EQ(m_ready, 1);
    EXPECT_EQ(field().getTerrain()->getAreaID(), 2);
}

TEST_F(FieldTest, TerminatingKeepsOrDropsTheTerrain)
{
    ASSERT_TRUE(addFixtureMap(2));
    field().terminate(false);
    EXPECT_TRUE(field().terrainExists());
    EXPECT_EQ(field().mapLayer(), nullptr);
    EXPECT_EQ(field().getTerrainNode(), nullptr);
    // With no terrain node the call logs an assertion and returns, leaving the node unattached.
    field().addNodeToTerrainLayer(engine::Node::create(), kTerrainLayerEmpty);
    EXPECT_TRUE(m_log.contains("Assert failed: Not exists a terrain node."));
    ASSERT_TRUE(field().initialize());
    // Terminating dropped the old map layer, so the one made by the second initialise must be
    // added to the scene again.
    m_harness.scene().addChild(field().mapLayer());
    field().terminate(true);
    EXPECT_FALSE(field().terrainExists());
}

TEST_F(FieldTest, TheWeatherGoesIntoTheDepthOffLayer)
{
    ASSERT_TRUE(addFixtureMap(2));
    field().readyForScene();
    engine::Node* pWeather = engine::Node::create();
    field().addNodeToTerrainLayer(pWeather, kTerrainLayerWeather);
    EXPECT_EQ(pWeather->getParent(), field().getTerrainNode()->getChildByTag(kTerrainLayerWeather));
    // The three children are chips, structures and weather. The weather node goes inside its
    // layer, so it does not raise the count.
    EXPECT_EQ(field().getTerrainNode()->getChildrenCount(), 3u);
}

} // namespace
