/*
 * Checks what single tiles know: their place, links to neighbours, levels, the area they cover on
 * screen and which tile screens them. Most tests describe a small grid as cells in column order,
 * at index x * height + y, let a helper build the terrain and then question its tiles. Links and
 * the effect of structures come from the finished terrain, so a tile on its own has none.
 * Neighbour slots run from 0 to 7, odd ones straight and even ones diagonal, and an adjacency of 8
 * means no neighbour.
 */
#include "game/testing/field/GridTerrain.h"

#include "field/FieldConstant.h"
#include "field/pathfinding/Node.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"
#include "field/terrain/TerrainAccessor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::Coord;
using jqv::field::FieldTerrain;
using jqv::field::FieldTile;
using jqv::field::TerrainAccessor;
using testkit::CellSpec;

// The starting coordinate must lie on the grid, since the tile found is used without a null check.
bool linked(const FieldTerrain& terrain, const Coord& from, int slot)
{
    const FieldTile* pFrom = terrain.tileAt(from);
    return pFrom->getLinkNode(slot) != nullptr;
}

TEST(FieldTileTest, SetupPlacesTheTileAndMakesItsNode)
{
    FieldTile tile;
    tile.setupParam(7, 1, 2, 13, false, 4);
    EXPECT_EQ(tile.index(), 7u);
    EXPECT_EQ(tile.getCoord(), Coord(1, 2));
    EXPECT_EQ(tile.getRegionID(), 4u);
    EXPECT_EQ(tile.getDepthPriority(), 13.0f);
    // Depth 13 gives 13 * 0.05 + 0.0025 = 0.6525, the same rule that gives 0.5025 for depth 10
    // below.
    EXPECT_FLOAT_EQ(tile.getTopZ(), 0.6525f);
    EXPECT_FLOAT_EQ(FieldTile::depthToZOrderOfTop(10), 0.5025f);
    EXPECT_FALSE(tile.exists());
    ASSERT_NE(tile.getNode(), nullptr);
    EXPECT_EQ(tile.getNode()->getID(), 7u);
    // The node points back at this very tile, so a tile must not move or vanish while its node is
    // in use.
    EXPECT_EQ(tile.getNode()->getNodeInfo(), &tile);
    EXPECT_EQ(tile.getPosition().x, jqv::FieldConstant::coordToScreen(1, 2).x);
    EXPECT_EQ(tile.getLinkNode(3), nullptr) << "no links before the terrain is built";
    tile.addEntity(nullptr);
    EXPECT_FALSE(tile.exists()) << "a null entity is ignored";
}

// A position without a description still has a tile object, but it contains no point and no
// neighbour links into it: neither (0, 1) through slot 3, towards larger x, nor (1, 0) through
// slot 5, towards larger y.
TEST(FieldTileTest, AnUndescribedPositionIsProhibitedAndNeverEntered)
{
    std::vector<CellSpec> cells(9);
    cells[4].described = false; // (1, 1)
    const auto pTerrain = testkit::makeTerrain(3, 3, cells);
    const FieldTile* pHole = pTerrain->tileAt(Coord(1, 1));
    ASSERT_NE(pHole, nullptr);
    EXPECT_TRUE(pHole->isProhibited());
    EXPECT_FALSE(pHole->exists());
    EXPECT_EQ(pHole->getRegionID(), 0u);
    EXPECT_FALSE(pHole->contains(pHole->getPosition() + engine::Vec2(0, 30)));
    EXPECT_FALSE(linked(*pTerrain, Coord(0, 1), 3));
    EXPECT_FALSE(linked(*pTerrain, Coord(1, 0), 5));
}

// The limit holds in both directions. From level 3 to 4 and back is allowed, while 3 to 5 and 5 to
// 3 are both refused.
TEST(FieldTileTest, StepsClimbOrDropOneLevelAtMost)
{
    std::vector<CellSpec> cells(4);
    cells[0].level = 3; // (0, 0)
    cells[1].level = 4; // (0, 1)
    cells[2].level = 5; // (1, 0)
    cells[3].level = 3; // (1, 1)
    const auto pTerrain = testkit::makeTerrain(2, 2, cells);
    EXPECT_TRUE(linked(*pTerrain, Coord(0, 0), 5));
    EXPECT_TRUE(linked(*pTerrain, Coord(0, 1), 1)) << "a step down of one level";
    EXPECT_FALSE(linked(*pTerrain, Coord(0, 0), 3)) << "two levels up";
    EXPECT_FALSE(linked(*pTerrain, Coord(1, 0), 7)) << "two levels down";
    EXPECT_EQ(pTerrain->getLevels(), (std::vector<int>{3, 4, 5, 3}));
}

// Only one of the two cells beside the diagonal is changed; the other, (1, 0), stays open. A
// single blocked side is thus enough to forbid the diagonal, and a side one level higher does not
// block it.
TEST(FieldTileTest, DiagonalsNeverCutABlockedCorner)
{
    struct Case {
        const char* what;
        CellSpec side;
        bool linked;
    };
    CellSpec prohibited;
    prohibited.prohibited = true;
    CellSpec high;
    high.level = 2;
    CellSpec step;
    step.level = 1;
    for (const Case& c :
         {Case{"open", CellSpec(), true}, Case{"prohibited side", prohibited, false},
          Case{"side two levels higher", high, false}, Case{"side one level higher", step, true}}) {
        std::vector<CellSpec> cells(4);
        cells[1] = c.side; // (0, 1), beside the diagonal (0, 0) -> (1, 1)
        const auto pTerrain = testkit::makeTerrain(2, 2, cells);
        EXPECT_EQ(linked(*pTerrain, Coord(0, 0), 4), c.linked) << c.what;
        // The straight step to (1, 0) stays linked throughout, so a refused diagonal is not just a
        // tile without links.
        EXPECT_EQ(linked(*pTerrain, Coord(0, 0), 3), true) << c.what;
    }
}

// With plain index arithmetic the cell before (1, 0), index 3, would be index 2, which is (0, 2)
// in the previous column. Likewise index 5 + 1 from (1, 2) would land on (2, 0). Neither may count
// as a neighbour.
TEST(FieldTileTest, NeighboursStopAtTheGridsEdgesWithoutWrapping)
{
    const auto pTerrain = testkit::makeFlatTerrain(3, 3);
    for (const int slot : {0, 1, 2}) {
        EXPECT_FALSE(linked(*pTerrain, Coord(1, 0), slot)) << slot;
    }
    for (const int slot : {4, 5, 6}) {
        EXPECT_FALSE(linked(*pTerrain, Coord(1, 2), slot)) << slot;
    }
    for (const int slot : {3, 5, 7}) {
        EXPECT_TRUE(linked(*pTerrain, Coord(1, 1), slot)) << slot;
    }
    const FieldTile* pCentre = pTerrain->tileAt(Coord(1, 1));
    // A diagonal costs 2, as much as the two straight steps it replaces, so it makes no path
    // cheaper.
    EXPECT_EQ(pCentre->calculateLinkNodeCost(*pTerrain->tileAt(Coord(2, 2))->getNode()), 2.0f);
    EXPECT_EQ(pCentre->calculateLinkNodeCost(*pTerrain->tileAt(Coord(2, 1))->getNode()), 1.0f);
    EXPECT_EQ(pCentre->calculateHeuristic(*pTerrain->tileAt(Coord(0, 0))->getNode()), 0.0f);
}

TEST(FieldTileTest, AdjacencyOfNeighboursOnly)
{
    const auto pTerrain = testkit::makeFlatTerrain(4, 4);
    // In a 4 x 4 grid (1, 1) has all eight neighbours, so each slot can be checked. The tile
    // itself and one two columns away both give 8.
    const FieldTile& centre = *pTerrain->tileAt(Coord(1, 1));
    EXPECT_EQ(TerrainAccessor::calculateAdjacency(centre, centre), 8);
    EXPECT_EQ(TerrainAccessor::calculateAdjacency(centre, *pTerrain->tileAt(Coord(3, 1))), 8);
    for (int slot = 0; slot < 8; ++slot) {
        const Coord to = centre.getCoord() + TerrainAccessor::s_adjacencies[static_cast<std::size_t>(slot)];
        EXPECT_EQ(TerrainAccessor::calculateAdjacency(centre, *pTerrain->tileAt(to)), slot);
    }
    EXPECT_EQ(pTerrain->tileAt(Coord(4, 0)), nullptr);
    EXPECT_EQ(pTerrain->tileAt(Coord(-1, 0)), nullptr);
    // The last valid index is 4 * 4 - 1 = 15.
    EXPECT_EQ(pTerrain->tileAt(16u), nullptr);
    EXPECT_EQ(pTerrain->getAccessor()->getTile(Coord(0, 0), 0), nullptr);
    // A slot number outside the eight answers null instead of reading past the offsets.
    EXPECT_EQ(pTerrain->getAccessor()->getTile(Coord(0, 0), 9), nullptr);
}

// Builds an 8 x 10 terrain by hand with one structure on (5, 7). The default index of -1 matches
// no cell, as x * height + y is at least 0.
std::shared_ptr<FieldTerrain> terrainWithStructure(bool climbable, int prohibitedIndex = -1)
{
    const int width = 8;
    const int height = 10;
    auto pTerrain = FieldTerrain::create();
    pTerrain->setSize(Coord(width, height));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            CellSpec cell;
            cell.depth = 5;
            cell.prohibited = x * height + y == prohibitedIndex;
            auto pTile =
                testkit::makeTile(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), height, cell);
            if (x == 5 && y == 7) {
                jqv::InfoObjectBin info;
                info.bytes[24] = 2;
                info.bytes[25] = 2;
                info.bytes[26] = 3;
                // This byte decides whether the structure is climbable, the one thing in which the
                // two kinds of terrain differ.
                info.bytes[27] = climbable ? 1 : 0;
                auto pStructure = std::make_unique<jqv::FieldStructure>();
                pStructure->setupParam(info, 5, 7, 0, 9, 100, {});
                // Set up before it is moved into the tile, since the pointer is empty afterwards.
                pTile->addEntity(std::move(pStructure));
            }
            pTerrain->addEntity(std::move(pTile));
        }
    }
    // Called once all tiles are in, as the structure also affects tiles added before its own.
    pTerrain->build();
    return pTerrain;
}

TEST(FieldTileTest, AClimbableStructureRaisesTheTilesItCovers)
{
    // Index 4 * 10 + 6 is the cell (4, 6), prohibited although it lies under the structure.
    const auto pTerrain = terrainWithStructure(true, 4 * 10 + 6);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 10; ++y) {
            const FieldTile* pTile = pTerrain->tileAt(Coord(x, y));
            // From its tile (5, 7) the structure reaches back to x = 4 and y = 5, six cells in
            // all. The prohibited one keeps its own values, so five are raised to level 2, height
            // 44 and the structure's depth of 9.
            const bool covered = x >= 4 && x <= 5 && y >= 5 && y <= 7 && !(x == 4 && y == 6);
            EXPECT_EQ(pTile->getLevel(), covered ? 2u : 0u) << x << ", " << y;
            EXPECT_EQ(pTile->getScreenHeight(), covered ? 44.0f : 22.0f) << x << ", " << y;
            EXPECT_EQ(pTile->getDepthPriority(), covered ? 9.0f : 5.0f) << x << ", " << y;
            EXPECT_EQ(pTerrain->getLevels()[static_cast<std::size_t>(x * 10 + y)], covered ? 2 : 0);
        }
    }
    EXPECT_FLOAT_EQ(pTerrain->tileAt(Coord(4, 5))->getTopZ(), FieldTile::depthToZOrderOfTop(9));
}

// The structure remains attached to its tile and can be fetched, but neither that tile nor the
// others under it take on its level.
TEST(FieldTileTest, AStructureThatIsNotClimbableLeavesTheTiles)
{
    const auto pTerrain = terrainWithStructure(false);
    EXPECT_EQ(pTerrain->tileAt(Coord(4, 5))->getLevel(), 0u);
    EXPECT_EQ(pTerrain->tileAt(Coord(5, 7))->getLevel(), 0u) << "the tile's own level is its top block's";
    EXPECT_NE(pTerrain->tileAt(Coord(5, 7))->getStructure(), nullptr);
}

TEST(FieldTileTest, OverlappingShapesResolveToTheLaterTile)
{
    std::vector<CellSpec> cells(4);
    cells[3].level = 1; // (1, 1), its raised side reaches over (0, 0)'s diamond
    const auto pTerrain = testkit::makeTerrain(2, 2, cells);
    const FieldTile* pRaised = pTerrain->tileAt(Coord(1, 1));
    const engine::Vec2 point = pRaised->getPosition() + engine::Vec2(0.0f, 76.0f);
    // Both tiles must contain the point, or the result below would prove nothing. Index 3 then
    // wins over index 0.
    ASSERT_TRUE(pTerrain->tileAt(Coord(0, 0))->contains(point));
    ASSERT_TRUE(pRaised->contains(point));
    EXPECT_EQ(pTerrain->tileContains(point), pRaised);
    EXPECT_EQ(pTerrain->tileContains(engine::Vec2(1000.0f, 1000.0f)), nullptr);
}

TEST(FieldTileTest, HigherNeighboursInFrontScreenATile)
{
    std::vector<CellSpec> cells(9);
    cells[2 * 3 + 1].level = 1; // (2, 1), to the right of (1, 1)
    const auto pTerrain = testkit::makeTerrain(3, 3, cells);
    const FieldTile& centre = *pTerrain->tileAt(Coord(1, 1));
    EXPECT_EQ(pTerrain->getScreeningTile(centre), pTerrain->tileAt(Coord(2, 1)));
    // With a higher neighbour in front the answer is the tile itself. The corner (0, 0) has none,
    // so it is shown through its neighbour (1, 1), one step further in both x and y.
    EXPECT_EQ(pTerrain->checkScreeningTile(centre), &centre);
    const FieldTile& corner = *pTerrain->tileAt(Coord(0, 0));
    EXPECT_EQ(pTerrain->getScreeningTile(corner), nullptr);
    EXPECT_EQ(pTerrain->checkScreeningTile(corner), pTerrain->tileAt(Coord(1, 1)));
}

// The tiles go but their four places remain as null pointers, so code that walks the entities
// after terminate() must expect null.
TEST(FieldTileTest, TerminateDeletesEveryTile)
{
    const auto pTerrain = testkit::makeFlatTerrain(2, 2);
    pTerrain->terminate();
    ASSERT_EQ(pTerrain->entities().size(), 4u);
    EXPECT_EQ(pTerrain->entities()[0], nullptr);
    EXPECT_EQ(pTerrain->tileAt(0u), nullptr);
}

} // namespace
