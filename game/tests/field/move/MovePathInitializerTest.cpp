/*
 * Checks how a target tile becomes a movement: the search yields a path of tile indices, the
 * farthest tile reachable in a straight line becomes the first segment's end, and a blocked target
 * is replaced by a free tile on the line back. The static helpers are tested directly on hand-made
 * paths and terrain, then complete moves are judged by their result codes. Terrain must be shown
 * before a helper is called, since the paths are just indices into it. The last test covers the
 * linear initializer, which needs no path.
 */
#include "../FieldFixture.h"

#include "field/move/MoveLinearInitializer.h"
#include "field/move/MovePathInitializer.h"
#include "field/move/MoverSmoothingPath.h"
#include "field/pathfinding/SimpleAStar.h"
#include "game/testing/field/GridTerrain.h"
#include "game/testing/field/WalkingPlayer.h"

#include <gtest/gtest.h>

#include <list>

namespace {

using jqv::Coord;
using jqv::FieldConstant;
using jqv::MovePathInitializer;
using jqv::MoveResult;
using testkit::CellSpec;

class MovePathInitializerTest : public fieldtest::FieldFixture {
protected:
    // Lists the tile indices of one row from left to right, both ends included. Indices run down
    // the columns, so with height 3 tile (17, 1) is 17 * 3 + 1 = 52.
    std::list<std::int32_t> straightPath(int fromX, int toX, int y, int height) const
    {
        std::list<std::int32_t> path;
        for (int x = fromX; x <= toX; ++x) {
            path.push_back(x * height + y);
        }
        return path;
    }

    MoveResult moveTo(const Coord& start, const Coord& target)
    {
        // A new actor for each call keeps an earlier move from influencing the next one. It is
        // stored in the fixture because the initializer also accepts a weak pointer and so cannot
        // be relied on to keep it alive.
        m_pActor = testkit::WalkingPlayer::create(FieldConstant::coordToPosition3(start));
        return MovePathInitializer(m_pActor, m_pSearch)
            .moveTo(engine::Vec2(), FieldConstant::coordToPosition(target), testkit::WalkingPlayer::kSpeed);
    }

    std::shared_ptr<jqv::pathfinding::SimpleAStar> m_pSearch =
        std::make_shared<jqv::pathfinding::SimpleAStar>();
    std::shared_ptr<testkit::WalkingPlayer> m_pActor;
};

TEST_F(MovePathInitializerTest, TheVantagePointOfAStraightWalkIsSixteenCrossingsAway)
{
    showTerrain(testkit::makeFlatTerrain(24, 3));
    engine::Vec2 centre;
    EXPECT_EQ(MovePathInitializer::findVantagePoint(straightPath(1, 21, 1, 3),
                                                    FieldConstant::coordToPosition(Coord(1, 1)), centre),
              17 * 3 + 1);
    EXPECT_EQ(centre, FieldConstant::coordToPosition(Coord(17, 1)));
    // Index 4 is tile (1, 1), where the walk starts. A path of that single tile leaves nothing to
    // head for, which is reported as -1.
    EXPECT_EQ(MovePathInitializer::findVantagePoint({4}, FieldConstant::coordToPosition(Coord(1, 1)), centre),
              -1);
}

TEST_F(MovePathInitializerTest, AClimbOfTwoLevelsBlocksTheStraightWalkButTheFirstTileIsTakenAnyway)
{
    std::vector<CellSpec> cells(10 * 1);
    // The map is one tile high, so the index equals the column and the step up lies between
    // columns 2 and 3.
    cells[3].level = 2;
    showTerrain(testkit::makeTerrain(10, 1, cells));
    engine::Vec2 centre;
    // From column 0 the straight walk ends at column 2, the last tile before the climb.
    EXPECT_EQ(MovePathInitializer::findVantagePoint(straightPath(0, 6, 0, 1),
                                                    FieldConstant::coordToPosition(Coord(0, 0)), centre),
              2);
    // From column 2 the climb is the very next tile. It is returned all the same, since otherwise
    // the walk could never get past this point.
    EXPECT_EQ(MovePathInitializer::findVantagePoint(straightPath(2, 6, 0, 1),
                                                    FieldConstant::coordToPosition(Coord(2, 0)), centre),
              3);
}

TEST_F(MovePathInitializerTest, ASubstituteIsTheFirstFreeTileOfTheRegionOnTheLineBack)
{
    std::vector<CellSpec> cells(8 * 3);
    // Columns 6 and 5 of row 1 are closed, and column 7 is open but belongs to another region.
    cells[6 * 3 + 1].prohibited = true;
    cells[5 * 3 + 1].prohibited = true;
    cells[7 * 3 + 1].region = 2;
    showTerrain(testkit::makeTerrain(8, 3, cells));
    Coord found;
    ASSERT_TRUE(MovePathInitializer::findPossibleMoveLocation(Coord(1, 1), Coord(6, 1), found));
    EXPECT_EQ(found, Coord(4, 1));
    // The target itself is free here; the region rules it out, and the two closed tiles behind it
    // push the result on to column 4.
    ASSERT_TRUE(MovePathInitializer::findPossibleMoveLocation(Coord(1, 1), Coord(7, 1), found));
    EXPECT_EQ(found, Coord(4, 1));
    // The complete move has to agree with the helper, in its code and in the point it heads for.
    EXPECT_EQ(moveTo(Coord(1, 1), Coord(6, 1)).code, MoveResult::kMovingToSubstitute);
    EXPECT_EQ(m_pActor->getMover()->getToPoint(), FieldConstant::coordToPosition(Coord(4, 1)));
}

TEST_F(MovePathInitializerTest, TheResultCodesOfAPathMove)
{
    std::vector<CellSpec> cells(4 * 3);
    // The three closed cells fill column 1 from top to bottom and cut column 0 off from the rest.
    // The fourth case starts on this wall, which gives a code of its own.
    cells[1 * 3 + 0].prohibited = true;
    cells[1 * 3 + 1].prohibited = true;
    cells[1 * 3 + 2].prohibited = true;
    cells[3 * 3 + 2].prohibited = true;
    showTerrain(testkit::makeTerrain(4, 3, cells));
    struct Case {
        Coord start;
        Coord target;
        std::int32_t code;
    };
    const Case cases[] = {
        {Coord(2, 1), Coord(3, 1), MoveResult::kMoving},
        // Only the player's own tile is free on the line back.
        {Coord(0, 1), Coord(1, 1), MoveResult::kNoMovement},
        // Walled off: no path.
        {Coord(0, 1), Coord(3, 1), MoveResult::kNoMovement},
        {Coord(1, 1), Coord(3, 1), MoveResult::kCannotMoveNow},
        // Outside the map: no tile, so no movement rather than a false start.
        {Coord(2, 1), Coord(9, 9), MoveResult::kNoMovement},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(moveTo(c.start, c.target).code, c.code)
            << c.start.toString() << " -> " << c.target.toString();
    }
}

TEST_F(MovePathInitializerTest, AGoneActorOrSearchMovesNothing)
{
    showTerrain(testkit::makeFlatTerrain(4, 4));
    // A weak pointer that was never assigned behaves like one whose actor has been destroyed.
    std::weak_ptr<jqv::Actor> pGone;
    EXPECT_EQ(MovePathInitializer(pGone, m_pSearch).moveTo(engine::Vec2(), engine::Vec2(), 1.0f).code,
              MoveResult::kNoMovement);
    EXPECT_EQ(jqv::MoveLinearInitializer(pGone).moveTo(engine::Vec2(), engine::Vec2(), 1.0f).code,
              MoveResult::kNoMovement);
    // From here on moveTo passes an empty search, while its actor is alive and both tiles are
    // free.
    m_pSearch.reset();
    EXPECT_EQ(moveTo(Coord(0, 0), Coord(2, 2)).code, MoveResult::kNoMovement);
}

TEST_F(MovePathInitializerTest, AStraightMoveGoesToThePointWithoutAskingTheMover)
{
    auto pActor = std::make_shared<jqv::Actor>();
    // Requests are switched on with a very large last argument to give the mover a reason to
    // refuse; the linear move must start regardless.
    pActor->getMover()->enableSendMoveRequest(0, 0, 1000000);
    EXPECT_EQ(jqv::MoveLinearInitializer(pActor).moveTo(engine::Vec2(), engine::Vec2(60, 0), 60.0f).code,
              MoveResult::kMoving);
    pActor->update(0.0f);
    pActor->update(0.5f);
    // Half a second at speed 60 covers 30 of the 60 units, and the frame of zero length before it
    // adds nothing. Heading along positive x reads as 90 degrees.
    EXPECT_EQ(pActor->getPosition3(), jqv::Vector3(30, 0, 0));
    EXPECT_EQ(pActor->getDirection(), 90u);
}

} // namespace
