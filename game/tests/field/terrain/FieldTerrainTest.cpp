/*
 * Checks how a terrain gives the actors on it their draw priority, depth and screen position. A
 * recording actor reports the position and movement a test sets and notes what the terrain hands
 * back. Registered actors are adjusted when added and on each update, while other tests adjust a
 * single actor by a direct call. Most grids give each tile a depth of its own, so a priority tells
 * which tile was chosen; a second priority from one adjustment comes from looking at a
 * neighbouring tile.
 */
#include "field/terrain/FieldTerrain.h"
#include "field/FieldConstant.h"
#include "field/Isometric.h"
#include "field/terrain/FieldTile.h"
#include "field/terrain/ITerrainActor.h"
#include "game/testing/field/GridTerrain.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

using jqv::Coord;
using jqv::FieldConstant;
using jqv::Vector3;
using testkit::CellSpec;

// Appends each call instead of overwriting the last one, so tests can check the number and order
// of adjustments as well as their values.
class RecordingActor final : public jqv::field::ITerrainActor {
public:
    Vector3 getPosition3() const override { return position; }
    Vector3 getMoveDirection() const override { return direction; }
    bool isMoving() const override { return moving; }
    bool hasFootObject() const override { return foot; }
    void setPriority(int zOrder, float depthZ) override
    {
        priorities.push_back(zOrder);
        depths.push_back(depthZ);
    }
    void setPosition(const engine::Vec2& screen) override { screens.push_back(screen); }

    Vector3 position;
    Vector3 direction;
    bool moving = false;
    bool foot = false;
    std::vector<int> priorities;
    std::vector<float> depths;
    std::vector<engine::Vec2> screens;
};

// Cells run column by column, so the depth is 10 + x * height + y. In a 3 x 3 grid (1, 1) gets 14,
// (2, 1) gets 17 and (2, 2) gets 18.
std::vector<CellSpec> depthCells(int width, int height)
{
    std::vector<CellSpec> cells(static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i].depth = static_cast<std::uint32_t>(10 + i);
    }
    return cells;
}

TEST(FieldTerrainTest, AnActorTakesItsTilesHeightAndDepth)
{
    std::vector<CellSpec> cells = depthCells(3, 3);
    cells[4].level = 2; // (1, 1)
    const auto pTerrain = testkit::makeTerrain(3, 3, cells);
    auto pActor = std::make_shared<RecordingActor>();
    pActor->position = FieldConstant::coordToPosition3(1, 1);
    pTerrain->addActor(pActor);
    ASSERT_EQ(pActor->priorities, std::vector<int>{14});
    EXPECT_FLOAT_EQ(pActor->depths[0], jqv::field::FieldTile::depthToZOrderOfTop(14));
    const engine::Vec2 ground = jqv::Isometric::mapToScreen(pActor->position);
    EXPECT_FLOAT_EQ(pActor->screens[0].x, ground.x);
    // The raised tile shifts the actor by 88 on the screen's y axis and leaves x alone.
    EXPECT_FLOAT_EQ(pActor->screens[0].y, ground.y + 66.0f + 22.0f);
    pTerrain->addActor(pActor);
    pTerrain->update(1.0f / 60.0f);
    // Three adjustments: one for each call to addActor() and one for the update. An actor stored
    // twice would have been adjusted twice by the update, giving four.
    EXPECT_EQ(pActor->priorities.size(), 3u) << "added twice, kept once";
    pTerrain->removeActor(pActor);
    EXPECT_FALSE(pTerrain->hasActor(pActor));
    pTerrain->update(1.0f / 60.0f);
    EXPECT_EQ(pActor->priorities.size(), 3u);
    // Null actors must pass through both calls without effect.
    pTerrain->addActor(nullptr);
    pTerrain->removeActor(nullptr);
}

TEST(FieldTerrainTest, ActorsAboveNoTileStayAsTheyAre)
{
    std::vector<CellSpec> cells(4);
    cells[3].described = false;
    const auto pTerrain = testkit::makeTerrain(2, 2, cells);
    RecordingActor actor;
    // Three ways of having no tile below: a cell that is not described, a place left of the grid,
    // and coordinates too large for an int, which must be ruled out before any conversion to a
    // cell.
    for (const Vector3& position :
         {FieldConstant::coordToPosition3(1, 1), Vector3(-500.0f, 0.0f, 0.0f), Vector3(1e30f, 0.0f, 1e30f)}) {
        actor.position = position;
        pTerrain->adjustActorToTerrain(actor);
    }
    EXPECT_TRUE(actor.priorities.empty());
    EXPECT_TRUE(actor.screens.empty());
}

TEST(FieldTerrainTest, HugeDepthOrdersSaturateThePriority)
{
    std::vector<CellSpec> cells(1);
    // 4,000,000,000 does not fit an int, whose largest value is 2,147,483,647. The priority must
    // stop at INT_MAX - 1 and not turn negative.
    cells[0].depth = 4000000000u;
    const auto pTerrain = testkit::makeTerrain(1, 1, cells);
    RecordingActor actor;
    actor.position = FieldConstant::coordToPosition3(0, 0);
    pTerrain->adjustActorToTerrain(actor);
    EXPECT_EQ(actor.priorities, std::vector<int>{INT_MAX - 1});
}

TEST(FieldTerrainTest, AFootObjectTakesTheDeepestLowerNeighbour)
{
    const auto pTerrain = testkit::makeTerrain(3, 3, depthCells(3, 3));
    RecordingActor actor;
    actor.foot = true;
    actor.position = FieldConstant::coordToPosition3(1, 1);
    pTerrain->adjustActorToTerrain(actor);
    // The tile (depth 14), then its deepest neighbour of 2 to 6: (2, 2) at depth 18.
    EXPECT_EQ(actor.priorities, (std::vector<int>{14, 18}));
    EXPECT_FLOAT_EQ(actor.depths[1], jqv::field::FieldTile::depthToZOrderOfTop(18));
}

TEST(FieldTerrainTest, AMovingActorLooksAheadDownTheScreen)
{
    const auto pTerrain = testkit::makeTerrain(3, 3, depthCells(3, 3));
    RecordingActor actor;
    actor.moving = true;
    // Near the right edge of (1, 1), walking towards +x: the tile ahead is (2, 1), direction 3.
    actor.position = FieldConstant::coordToPosition3(1, 1);
    // Moved off the centre towards the next tile, as looking ahead depends on where in the tile
    // the actor stands.
    actor.position.x += 20.0f;
    actor.direction = Vector3(1.0f, 0.0f, 0.0f);
    pTerrain->adjustActorToTerrain(actor);
    ASSERT_EQ(actor.priorities.size(), 2u);
    // (2, 1) has no higher neighbour in front, so its neighbour down-right (absent) leaves (2, 1).
    EXPECT_EQ(actor.priorities[1], 17);

    RecordingActor back;
    back.moving = true;
    back.position = FieldConstant::coordToPosition3(1, 1);
    back.position.x -= 20.0f;
    back.direction = Vector3(-1.0f, 0.0f, 0.0f);
    pTerrain->adjustActorToTerrain(back);
    // Walking up the screen keeps its own tile, shown through its neighbour (2, 2).
    EXPECT_EQ(back.priorities[1], 18);
}

} // namespace
