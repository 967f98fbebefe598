// The own player walked by taps on the field, against the scripted game server: every straight
// segment of the walk reaches the server as one move request, byte for byte.
#include "../FieldFixture.h"

#include "base/time/GameTimer.h"
#include "field/input/FieldInputDelegate.h"
#include "field/input/FieldManipulator.h"
#include "field/input/FieldPlayer.h"
#include "field/marker/MoveMarker.h"
#include "field/move/MoverSmoothingPath.h"
#include "field/pathfinding/SimpleAStar.h"
#include "game/testing/field/GridTerrain.h"
#include "game/testing/field/WalkingPlayer.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::Coord;
using jqv::FieldConstant;
using testkit::GameProcedureWriter;
using testkit::WalkingPlayer;

constexpr std::uint32_t kMoveRequest = 0x7d8ff367;
constexpr std::int32_t kAreaHigh = 7;
// The player is created with both area numbers, and each expected request must carry them back in
// this order.
constexpr std::int32_t kAreaLow = 9;

// Builds the whole expected request from two tiles. The tests compare complete strings, so field
// order, types and the exact float bits of both tile centres count; a start point slightly off its
// centre would already fail the match.
std::string moveRequest(const Coord& from, const Coord& to)
{
    const engine::Vec2 start = FieldConstant::coordToPosition(from);
    const engine::Vec2 end = FieldConstant::coordToPosition(to);
    return GameProcedureWriter(kMoveRequest)
        .f32(0.0f)
        .i32(kAreaHigh)
        .i32(kAreaLow)
        .f32(start.x)
        .f32(start.y)
        .f32(end.x)
        .f32(end.y)
        .u32(0)
        .bytes();
}

// Joins a field, a walking player and a logged-in session. A tap goes from the harness through the
// delegate to the player's mover, and the requests that come out are read at the server's end.
// Tests call standOn first, then logIn if they look at requests, and then tap.
class FieldPlayerTest : public fieldtest::FieldFixture {
protected:
    FieldPlayerTest()
    {
        // The clock is set to a fixed time before a test body runs, and the destructor ends it
        // before the fixture's members are destroyed.
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(1700000000, 0);
    }

    ~FieldPlayerTest() override { jqv::GameTimer::terminate(); }

    // The terrain on screen, the player standing on `start`, the input commanding it.
    void standOn(const std::shared_ptr<jqv::field::FieldTerrain>& pTerrain, const Coord& start)
    {
        showTerrain(pTerrain);
        m_pPlayer = WalkingPlayer::create(FieldConstant::coordToPosition3(start), kAreaHigh, kAreaLow);
        keepUpdating(m_pPlayer);
        m_pManipulator = field().createManipulator();
        jqv::field::FieldInputDelegate& input = *field().inputDelegate();
        // The delegate gets a bare pointer here too, so the member assigned above has to stay
        // alive while input is enabled.
        input.setManipulator(m_pManipulator.get());
        input.setOperationObject(jqv::field::FieldPlayer::create(m_pPlayer));
        input.setEnable(true);
        // The callback holds its own reference instead of capturing the fixture, so the
        // manipulator is still there whenever the mover reports a stop.
        const engine::RefPtr<jqv::field::FieldManipulator> pManipulator = m_pManipulator;
        m_pPlayer->getMover()->setStopMovementCallback(
            [pManipulator] { pManipulator->eraseMarkerWhenReached(); });
        // The camera eases into the map's range; taps are aimed once it rests.
        m_harness.runFor(3.0);
    }

    void logIn() { m_game.login(); }

    // The move requests the server received, in order.
    std::vector<std::string> moveRequests() const
    {
        return m_game.peer().receivedGameProcedures(kMoveRequest);
    }

    // Waits for two things at once: the player stands, and the server has at least the given
    // number of requests. Standing alone is not enough, because a request may still be on its way
    // when the walk has ended. More requests than asked for also pass, so callers compare the list
    // itself afterwards.
    bool walkEnds(std::size_t requests)
    {
        return m_harness.runUntil(
            [this, requests] { return !m_pPlayer->isMoving() && moveRequests().size() >= requests; });
    }

    // Built from m_harness, which belongs to the base class and therefore exists before this
    // member and outlives it.
    testkit::LoggedInGame m_game{m_harness};
    std::shared_ptr<WalkingPlayer> m_pPlayer;
    engine::RefPtr<jqv::field::FieldManipulator> m_pManipulator;
};

TEST_F(FieldPlayerTest, AStraightTwentyTileWalkIsTwoSegmentsAndTwoRequests)
{
    standOn(testkit::makeFlatTerrain(24, 3), Coord(1, 1));
    logIn();
    // Twenty crossings exceed the sixteen of one segment: the first ends at column 1 + 16 = 17 and
    // the second covers the remaining four to column 21.
    m_harness.tap(screenPointOf(Coord(21, 1)));
    EXPECT_EQ(field().inputDelegate()->getLastTarget(), Coord(21, 1));
    ASSERT_TRUE(walkEnds(2));
    // The first vantage point is the tile 16 crossings away.
    EXPECT_THAT(moveRequests(), ::testing::ElementsAre(moveRequest(Coord(1, 1), Coord(17, 1)),
                                                       moveRequest(Coord(17, 1), Coord(21, 1))));
    EXPECT_EQ(FieldConstant::positionToCoord3(m_pPlayer->getPosition3()), Coord(21, 1));
}

TEST_F(FieldPlayerTest, AWalkAroundAWallGoesFromTileToTileOfItsPath)
{
    // A wall on column 3 with its gap at the bottom row.
    std::vector<testkit::CellSpec> cells(8 * 6);
    // Cells are stored column by column, so column 3 of a map six tiles high starts at index 18.
    // Rows 0 to 4 are closed and row 5 stays open, which forces a detour between two tiles of the
    // top row.
    for (int y = 0; y < 5; ++y) {
        cells.at(static_cast<std::size_t>(3 * 6) + static_cast<std::size_t>(y)).prohibited = true;
    }
    const auto pTerrain = testkit::makeTerrain(8, 6, cells);
    standOn(pTerrain, Coord(1, 0));
    logIn();
    m_harness.tap(screenPointOf(Coord(6, 0)));
    ASSERT_TRUE(walkEnds(2));
    // The same search again, stamped apart from the player's.
    jqv::pathfinding::SimpleAStar search;
    // Both searches run over the same terrain nodes, so this one needs a counter value that the
    // player's search has not used.
    search.setSearchCounter(1000);
    std::vector<int> path;
    ASSERT_TRUE(search.findPath(pTerrain->tileAt(Coord(1, 0))->getNode(),
                                pTerrain->tileAt(Coord(6, 0))->getNode(), path));

    const std::vector<std::string> requests = moveRequests();
    // No single straight segment can pass the wall, so one request would mean that the player
    // walked through it.
    ASSERT_GE(requests.size(), 2u);
    // Segment by segment: each starts where the last ended, on a tile of the path, in path order.
    Coord from(1, 0);
    auto onPath = path.begin();
    for (const std::string& request : requests) {
        bool matched = false;
        // The scan resumes at the last matched tile, so a request that leads back to an earlier
        // tile of the path finds no match.
        for (auto it = onPath; it != path.end() && !matched; ++it) {
            const Coord to = pTerrain->tileAt(static_cast<std::uint32_t>(*it))->getCoord();
            // The comparison covers the start as well, which catches a gap between two segments
            // even when the end lies on the path.
            if (request == moveRequest(from, to)) {
                matched = true;
                from = to;
                onPath = it;
            }
        }
        ASSERT_TRUE(matched) << "a request off the path";
    }
    // The chain of segments must reach the target; without this check a walk whose last request
    // was lost would pass.
    EXPECT_EQ(from, Coord(6, 0));
    EXPECT_EQ(FieldConstant::positionToCoord3(m_pPlayer->getPosition3()), Coord(6, 0));
}

TEST_F(FieldPlayerTest, ASecondTapWithinTheThrottleIsRefusedAndShowsNoNewMarker)
{
    standOn(testkit::makeFlatTerrain(24, 3), Coord(1, 1));
    logIn();
    // Nine crossings fit into one segment, so this walk accounts for exactly one request.
    m_harness.tap(screenPointOf(Coord(10, 1)));
    ASSERT_NE(field().moveMarker()->getCurrentMarker(), nullptr);
    EXPECT_EQ(field().moveMarker()->getCurrentCoord(), Coord(10, 1));
    // 100 ms later.
    m_harness.step(4);
    // This tile is free and within reach, which leaves the short time since the first tap as the
    // reason for the refusal.
    m_harness.tap(screenPointOf(Coord(12, 2)));
    EXPECT_EQ(field().moveMarker()->getCurrentCoord(), Coord(10, 1));
    // The type is checked as well as the tile, since a refused tap must not turn the marker into
    // another kind either.
    EXPECT_EQ(field().moveMarker()->getCurrentMarker()->getType(), jqv::field::kMarkerDestination);
    ASSERT_TRUE(walkEnds(1));
    EXPECT_EQ(moveRequests(), std::vector<std::string>{moveRequest(Coord(1, 1), Coord(10, 1))});
    // The arrival erases the marker.
    EXPECT_FALSE(field().moveMarker()->getCurrentMarker()->isShowing());
}

TEST_F(FieldPlayerTest, StoppingMidWalkTellsTheServerTheTileCentreAndSnapsThere)
{
    standOn(testkit::makeFlatTerrain(24, 3), Coord(1, 1));
    logIn();
    m_harness.tap(screenPointOf(Coord(10, 1)));
    m_harness.runFor(1.0);
    ASSERT_TRUE(m_pPlayer->isMoving());
    // The tile is read before the stop, because stopping moves the player to the centre of that
    // tile.
    const Coord here = FieldConstant::positionToCoord(m_pPlayer->getMover()->getCurrentPoint());
    field().inputDelegate()->stopOperation();
    EXPECT_FALSE(m_pPlayer->isMoving());
    EXPECT_EQ(m_pPlayer->getPosition(), FieldConstant::coordToPosition(here));
    // The player already stands, so this waits just for the second request to reach the server.
    ASSERT_TRUE(walkEnds(2));
    // The correction starts at the segment's start, tile (1, 1), and not at the point where the
    // player was stopped.
    EXPECT_EQ(moveRequests().at(1), moveRequest(Coord(1, 1), here));
}

TEST_F(FieldPlayerTest, ATapOnTheOwnTileCommandsNothingAndOneOnAWallWalksToTheNearestFreeTile)
{
    std::vector<testkit::CellSpec> cells(8 * 3);
    // Index 5 * 3 + 1 = 16 is column 5, row 1, in the middle of the straight way along the row.
    cells.at(5 * 3 + 1).prohibited = true;
    standOn(testkit::makeTerrain(8, 3, cells), Coord(1, 1));
    m_harness.tap(screenPointOf(Coord(1, 1)));
    // A null marker shows that the tap put down no marker of any kind, not even one for a refused
    // move.
    EXPECT_EQ(field().moveMarker()->getCurrentMarker(), nullptr);
    EXPECT_FALSE(m_pPlayer->isMoving());

    // There is no login in this test, so it watches the player and the marker and leaves requests
    // aside.
    m_harness.tap(screenPointOf(Coord(5, 1)));
    ASSERT_NE(field().moveMarker()->getCurrentMarker(), nullptr);
    EXPECT_EQ(field().moveMarker()->getCurrentMarker()->getType(), jqv::field::kMarkerSubstitute);
    // The marker stays on the tapped wall tile although the walk ends one column short of it, at
    // (4, 1).
    EXPECT_EQ(field().moveMarker()->getCurrentCoord(), Coord(5, 1));
    ASSERT_TRUE(m_harness.runUntil([this] { return !m_pPlayer->isMoving(); }));
    EXPECT_EQ(FieldConstant::positionToCoord3(m_pPlayer->getPosition3()), Coord(4, 1));
}

} // namespace
