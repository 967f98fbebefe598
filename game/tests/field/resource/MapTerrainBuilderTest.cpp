/*
 * Builds terrains from map files in several variants and from map roots made in memory, then
 * checks the resulting tiles. Both ways share two info tables, for chips and for objects, parsed
 * from fixture bytes anew for each test. Input that is cut short, too large, badly ordered or
 * lacking its tables still yields a terrain object, with fewer tiles filled or none at all. A log
 * capture beside the tables lets the tests check which problems were reported.
 */
#include "../../system/LogCapture.h"

#include "field/entity/FieldStructure.h"
#include "field/resource/MapTerrainBuilder.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"
#include "game/testing/field/FieldMapFixture.h"
#include "game/testing/resource/MapFixtures.h"
#include "resource/resources/MapInfoResource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using jqv::Coord;
using jqv::field::FieldTerrain;
using jqv::field::FieldTile;
using jqv::field::MapTerrainBuilder;
using testkit::FieldMapFixture;
using Variant = testkit::FieldMapFixture::Variant;

// Hands the bytes straight to loading(), so the tables need neither storage nor a resource
// manager.
template <class T> std::unique_ptr<jqv::MapInfoResource<T>> table(std::vector<unsigned char> bytes)
{
    auto pTable = std::make_unique<jqv::MapInfoResource<T>>(jqv::StorageType::Package, "t", "t");
    pTable->loading(bytes);
    return pTable;
}

class MapTerrainBuilderTest : public testing::Test {
protected:
    // Goes through the bytes of a map file, so decoding is part of what is tested. The tables are
    // only lent to the builder as raw pointers; the fixture keeps them.
    std::shared_ptr<FieldTerrain> build(Variant variant)
    {
        return MapTerrainBuilder::build(FieldMapFixture::mapName(), FieldMapFixture::mapFileID(),
                                        FieldMapFixture::mapFile(variant), m_pChips.get(), m_pObjects.get());
    }

    // Starts from a parsed root and so skips the decoding, which lets a test ask for any size
    // without a file.
    std::shared_ptr<FieldTerrain> build(const map::data::Root& root)
    {
        return MapTerrainBuilder::build("x.map", jqv::MultiID(1, 1, 1), root, m_pChips.get(),
                                        m_pObjects.get());
    }

    // Declared before the tables, so it already listens while they load and is destroyed after
    // them.
    LogCapture m_log;
    std::unique_ptr<jqv::MapInfoResource<jqv::InfoChipBin>> m_pChips =
        table<jqv::InfoChipBin>(FieldMapFixture::chipTable());
    std::unique_ptr<jqv::MapInfoResource<jqv::InfoObjectBin>> m_pObjects =
        table<jqv::InfoObjectBin>(FieldMapFixture::objectTable());
};

// What one tile should report; the coordinate also labels the failure messages.
struct TileExpectation {
    Coord coord;
    bool exists;
    bool prohibited;
    std::uint32_t level;
    float height;
    std::uint32_t region;
    float depthPriority;
    std::size_t entities;
};

// Shared by the compression variants, which must give equal tiles. The ASSERT macros need a void
// function and leave only this one, so the calling test runs on after a failure here.
void expectFixtureTiles(const FieldTerrain& terrain)
{
    ASSERT_EQ(terrain.getSize(), Coord(3, 2));
    // 3 x 2 cells make 6 entities: the cell at (2, 0) that holds nothing has a tile object too.
    ASSERT_EQ(terrain.entities().size(), 6u);
    // Heights follow the level at 22 a step: level 1 gives 22 and level 5 gives 110. The hole at
    // (2, 0) reports zeros and is prohibited, while (1, 0) is prohibited although it exists.
    for (const TileExpectation& e : {
             TileExpectation{Coord(0, 0), true, false, 1, 22, 1, 10, 1},
             TileExpectation{Coord(0, 1), true, false, 1, 22, 1, 11, 1},
             TileExpectation{Coord(1, 0), true, true, 1, 22, 1, 12, 1},
             TileExpectation{Coord(1, 1), true, false, 5, 110, 1, 14, 3},
             TileExpectation{Coord(2, 0), false, true, 0, 0, 0, 0, 0},
             TileExpectation{Coord(2, 1), true, false, 1, 22, 2, 15, 1},
         }) {
        const FieldTile* pTile = terrain.tileAt(e.coord);
        ASSERT_NE(pTile, nullptr) << e.coord.toString();
        EXPECT_EQ(pTile->exists(), e.exists) << e.coord.toString();
        EXPECT_EQ(pTile->isProhibited(), e.prohibited) << e.coord.toString();
        EXPECT_EQ(pTile->getLevel(), e.level) << e.coord.toString();
        EXPECT_EQ(pTile->getScreenHeight(), e.height) << e.coord.toString();
        EXPECT_EQ(pTile->getRegionID(), e.region) << e.coord.toString();
        EXPECT_EQ(pTile->getDepthPriority(), e.depthPriority) << e.coord.toString();
        EXPECT_EQ(pTile->getEntities()->size(), e.entities) << e.coord.toString();
    }
}

TEST_F(MapTerrainBuilderTest, TheFixtureMapBuildsItsTiles)
{
    const auto pTerrain = build(Variant::kGzip);
    expectFixtureTiles(*pTerrain);
    EXPECT_EQ(pTerrain->mapFileID(), FieldMapFixture::mapFileID());
    const FieldTile* pFirst = pTerrain->tileAt(Coord(0, 0));
    // The top z grows by 0.05 for each step of depth: depth 10 gives 0.5025 here, and depth 14
    // gives 0.7025 for the structure's tile below.
    EXPECT_FLOAT_EQ(pFirst->getTopZ(), 0.5025f);
    EXPECT_NEAR(pFirst->getPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(pFirst->getPosition().y, -22.0f, 1e-4f);
    EXPECT_NE(pFirst->getLinkNode(5), nullptr) << "(0,0) and (0,1) are linked";
    const FieldTile* pStructureTile = pTerrain->tileAt(Coord(1, 1));
    EXPECT_FLOAT_EQ(pStructureTile->getTopZ(), 0.7025f);
    ASSERT_NE(pStructureTile->getStructure(), nullptr);
    EXPECT_EQ(pStructureTile->getStructure()->getLevel(), 5u);
    EXPECT_EQ(pStructureTile->getStructure()->getTop(), 110.0f);
    // The first two entities stand at levels 1 and 3, yet the tile reports 5, the level of its
    // structure.
    const auto& entities = *pStructureTile->getEntities();
    EXPECT_EQ(entities[0]->getLevel(), 1u);
    EXPECT_EQ(entities[1]->getLevel(), 3u);
    // The unknown chip at column 2, row 1 is logged, while the tile at (2, 1) still exists with
    // one entity.
    EXPECT_TRUE(
        m_log.contains("Load MapTerrain data error. col:2 row:1 blockCnt:1 ChipID:009_009_00009 is invalid"));
}

TEST_F(MapTerrainBuilderTest, AZlibStreamBuildsTheSameTerrain)
{
    expectFixtureTiles(*build(Variant::kZlib));
}

TEST_F(MapTerrainBuilderTest, GridsOutOfColumnOrderAreNeverMatched)
{
    const auto pTerrain = build(Variant::kRowMajor);
    // Listed (0,0), (1,0), (0,1), (1,1), (2,1): visiting (0,0), (0,1), (1,0), ... matches (0,0) and
    // (1,0) only, and nothing after (1,0) is listed in order again.
    EXPECT_TRUE(pTerrain->tileAt(Coord(0, 0))->exists());
    EXPECT_TRUE(pTerrain->tileAt(Coord(1, 0))->exists());
    // After (1, 0) the next listed grid is (0, 1), whose cell has already been passed. The match
    // stays stuck on it, so the remaining cells end up empty and prohibited.
    for (const Coord& coord : {Coord(0, 1), Coord(1, 1), Coord(2, 1)}) {
        EXPECT_FALSE(pTerrain->tileAt(coord)->exists()) << coord.toString();
        EXPECT_TRUE(pTerrain->tileAt(coord)->isProhibited()) << coord.toString();
    }
}

TEST_F(MapTerrainBuilderTest, AMapOverTheCapGetsAnEmptyTerrain)
{
    // 1025 x 1024 is 1,049,600 cells, 1,024 more than the cap of 1,048,576.
    const auto pTerrain = build(Variant::kOverTheCap);
    EXPECT_EQ(pTerrain->getSize(), Coord(0, 0));
    EXPECT_TRUE(pTerrain->entities().empty());
    EXPECT_TRUE(m_log.contains("1025 x 1024 cells"));

    // Cleared so that the next message about the cap has to come from the second build.
    m_log.clear();
    // 65,536 cells are far below the cell cap, so only the limit on a side can turn this map down.
    const auto pLong = build(testkit::mapRoot(65536, 1));
    EXPECT_EQ(pLong->getSize(), Coord(0, 0)) << "one side over 65,535";
    EXPECT_TRUE(pLong->entities().empty());
    EXPECT_TRUE(m_log.contains("over the cap of 1048576 (65535 a side)"));

    EXPECT_EQ(build(testkit::mapRoot(65535, 1))->entities().size(), 65535u) << "at the side cap";
}

TEST_F(MapTerrainBuilderTest, ATruncatedFileKeepsTheCellsReadSoFar)
{
    // The terrain keeps its full 3 x 2 size although the data ends early; only the first cell is
    // checked for content.
    const auto pTerrain = build(Variant::kTruncated);
    EXPECT_EQ(pTerrain->entities().size(), 6u);
    EXPECT_TRUE(pTerrain->tileAt(Coord(0, 0))->exists());
    EXPECT_TRUE(m_log.contains("is broken after"));
}

TEST_F(MapTerrainBuilderTest, WithoutGridsEveryCellIsEmptyInColumnOrder)
{
    // Index and order follow x * height + y, so with a height of 3 the cell (1, 0) comes at index
    // 3.
    const auto pTerrain = build(testkit::mapRoot(2, 3));
    ASSERT_EQ(pTerrain->entities().size(), 6u);
    const std::vector<Coord> order = {Coord(0, 0), Coord(0, 1), Coord(0, 2),
                                      Coord(1, 0), Coord(1, 1), Coord(1, 2)};
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The cast is unchecked and relies on the terrain holding tiles as its entities.
        const auto& tile = static_cast<const FieldTile&>(*pTerrain->entities()[i]);
        EXPECT_EQ(tile.getCoord(), order[i]);
        EXPECT_EQ(tile.index(), i);
        EXPECT_TRUE(tile.isProhibited());
        EXPECT_FALSE(tile.exists());
        EXPECT_EQ(tile.getLinkNode(5), nullptr);
    }
}

// A cell that the map describes but whose chips are unknown is empty without being prohibited.
// That sets it apart from a cell the map does not describe, which is both.
TEST_F(MapTerrainBuilderTest, WithoutTablesEveryChipAndStructureIsLogged)
{
    const auto pTerrain = MapTerrainBuilder::build(FieldMapFixture::mapName(), FieldMapFixture::mapFileID(),
                                                   FieldMapFixture::mapFile(), nullptr, nullptr);
    EXPECT_FALSE(pTerrain->tileAt(Coord(0, 0))->exists())
        << "a described cell without its chips holds nothing";
    EXPECT_FALSE(pTerrain->tileAt(Coord(0, 0))->isProhibited());
    EXPECT_TRUE(
        m_log.contains("Load MapTerrain data error. col:1 row:1d StructureID:002_000_00001 is invalid"));
    EXPECT_TRUE(
        m_log.contains("Load MapTerrain data error. col:1 row:1 blockCnt:1 ChipID:001_000_00002 is invalid"));
}

} // namespace
