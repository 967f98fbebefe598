/*
 * Drives movers by hand, without field or actor, and checks the state that each update returns: on
 * a segment, at a new segment, or stopped. The comply mover visits its points one after the other,
 * whereas the smoothing mover skips to the last. Both are initialized with a path, a start and a
 * speed, then advanced by frame times, with the current point read between updates.
 */
#include "../../system/LogCapture.h"

#include "field/move/MoverComplyPath.h"
#include "field/move/MoverSmoothingPath.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::Vec2;
using jqv::Mover;
using jqv::MoverComplyPath;

// Counts lines and not occurrences, so a line that holds the text twice still counts once.
int linesNaming(const LogCapture& log, const std::string& text)
{
    int count = 0;
    for (const std::string& line : log.lines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(MoverTest, AComplyMoverWalksItsPointsAtItsSpeedAndStopsAfterTheLast)
{
    MoverComplyPath mover;
    int stops = 0;
    mover.setStopMovementCallback([&stops] { ++stops; });
    mover.initializeWithPositionPath({Vec2(0, 0), Vec2(100, 0), Vec2(100, 50)}, Vec2(0, 0), 100.0f);
    EXPECT_FALSE(mover.isArrived());
    // The first point is where it stands: that segment ends in the first frame.
    EXPECT_EQ(mover.updatePosition(0.5f), Mover::kNewSegment);
    // Half a second at speed 100 covers 50 of the 100 units; the next half second finishes the
    // segment and turns towards (100, 50).
    EXPECT_EQ(mover.updatePosition(0.5f), Mover::kOnSegment);
    EXPECT_EQ(mover.getCurrentPoint(), Vec2(50, 0));
    EXPECT_EQ(mover.updatePosition(0.5f), Mover::kNewSegment);
    EXPECT_EQ(mover.getFromPoint(), Vec2(100, 0));
    EXPECT_EQ(mover.getToPoint(), Vec2(100, 50));
    // The last segment is 50 units long and takes exactly this half second, so arrival and stop
    // fall into the same update.
    EXPECT_EQ(mover.updatePosition(0.5f), Mover::kStopped);
    EXPECT_TRUE(mover.isArrived());
    EXPECT_EQ(mover.getCurrentPoint(), Vec2(100, 50));
    EXPECT_EQ(stops, 1);
    // A standing mover reports the stop again each frame.
    EXPECT_EQ(mover.updatePosition(0.5f), Mover::kStopped);
    // The callback runs again for a mover that already stands, so whatever is registered has to
    // tolerate repeated calls.
    EXPECT_EQ(stops, 2);
}

TEST(MoverTest, ASpeedThatIsNotAPositiveNumberEndsTheSegmentInTheFrameWithOneWarning)
{
    for (const float speed :
         {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        // Each speed gets a log of its own, which makes the count below apply to a single mover.
        LogCapture log(options);
        MoverComplyPath mover;
        mover.initializeWithPositionPath({Vec2(0, 0), Vec2(100, 0), Vec2(200, 0)}, Vec2(0, 0), speed);
        EXPECT_EQ(mover.updatePosition(0.016f), Mover::kNewSegment);
        // A normal walk of 100 units would take many frames of 16 ms; with an unusable speed the
        // mover jumps to the segment's end instead of standing still forever.
        EXPECT_EQ(mover.updatePosition(0.016f), Mover::kNewSegment) << speed;
        EXPECT_EQ(mover.getCurrentPoint(), Vec2(100, 0)) << speed;
        EXPECT_EQ(mover.updatePosition(0.016f), Mover::kStopped) << speed;
        // Two segments of real length are cut short this way, yet the warning appears once.
        EXPECT_EQ(linesNaming(log, "is not usable"), 1) << speed;
    }
}

TEST(MoverTest, AComplyMoverRefusesAnIndexPathAndKeepsItsState)
{
    LogCapture log;
    MoverComplyPath mover;
    mover.initializeWithIndexPath({1, 2, 3}, Vec2(5, 5), 10.0f);
    EXPECT_TRUE(log.contains("This pattern is not supported. [Comply path + Index path]"));
    // A mover without a path counts as arrived, and the refused call leaves it so, with its target
    // still at the origin.
    EXPECT_TRUE(mover.isArrived());
    EXPECT_EQ(mover.getToPoint(), Vec2());
}

TEST(MoverTest, ASmoothingMoverGivenPointsHeadsForTheLastOnly)
{
    jqv::MoverSmoothingPath mover;
    mover.initializeWithPositionPath({Vec2(10, 0), Vec2(20, 0), Vec2(30, 0)}, Vec2(0, 0), 30.0f);
    // The two points before the last are dropped, so 30 units remain and half a second at speed 30
    // reaches x = 15.
    EXPECT_EQ(mover.getToPoint(), Vec2(30, 0));
    EXPECT_EQ(mover.updatePosition(0.5f), Mover::kOnSegment);
    EXPECT_EQ(mover.getCurrentPoint(), Vec2(15, 0));
    // Without a tile path the end of a segment always counts as a new one; the next frame stops.
    EXPECT_EQ(mover.updatePosition(0.5f), Mover::kNewSegment);
    EXPECT_EQ(mover.getCurrentPoint(), Vec2(30, 0));
    EXPECT_EQ(mover.updatePosition(0.5f), Mover::kStopped);
    EXPECT_TRUE(mover.isArrived());
}

TEST(MoverTest, WithoutRequestsAMoverMayAlwaysMove)
{
    MoverComplyPath mover;
    EXPECT_TRUE(mover.canMove());
    mover.enableSendMoveRequest(1, 2, 250);
    EXPECT_TRUE(mover.shouldSendMoveRequest());
    mover.disableSendMoveRequest();
    // Switching requests off again lifts the limit set by the interval of 250, so the answer no
    // longer depends on time.
    EXPECT_TRUE(mover.canMove());
}

} // namespace
