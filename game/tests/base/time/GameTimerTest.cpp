/*
 * Checks GameTimer, which turns a server time and the locally elapsed time into the current time
 * in milliseconds, and CountDownTimer, which reports when a duration has passed. Both are driven
 * by the harness's manual clock, moved either directly with advance or by stepping frames, so the
 * expected values are exact or nearly so. GameTimer keeps static state between initialize and
 * terminate, and its fixture pairs the two around each test.
 */
#include "../../system/FrameServicesFixture.h"

#include "base/time/CountDownTimer.h"
#include "base/time/GameTimer.h"

#include <gtest/gtest.h>

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

#include <cmath>
#include <vector>

namespace {

using jqv::CountDownTimer;
using jqv::GameTimer;

class GameTimerTest : public ::testing::Test {
protected:
    // The frame services already exist here, being a member, and are still there when the
    // destructor calls terminate.
    GameTimerTest() { GameTimer::initialize(); }
    ~GameTimerTest() override { GameTimer::terminate(); }

    engine::ManualClock& clock() { return m_frames.harness().clock(); }

    FrameServicesFixture m_frames;
};

TEST_F(GameTimerTest, BeforeTheFirstSynchronisationReportsTheTimeSinceCreation)
{
    EXPECT_FALSE(GameTimer::hasSyncAtLeastOnce());
    EXPECT_EQ(GameTimer::getTime(), 0);
    clock().advance(1.5);
    // With no server time known, the count starts from 0 at initialize, so 1.5 seconds read as
    // 1500.
    EXPECT_EQ(GameTimer::getTime(), 1500);
    EXPECT_EQ(GameTimer::getFirstSyncTime(), 0);
}

TEST_F(GameTimerTest, ServerTimeIsTheSynchronisationPlusLocalElapsedTime)
{
    // The arguments are whole seconds and extra milliseconds: 1000 * 1000 + 500 = 1000500. The
    // Unix form drops the fraction and gives 1000.
    GameTimer::sync(1000, 500);
    EXPECT_TRUE(GameTimer::hasSyncAtLeastOnce());
    EXPECT_EQ(GameTimer::getTime(), 1000500);
    EXPECT_EQ(GameTimer::getImmediateUnixTime(), 1000);

    // Thirty frames add 500 ms, at sixty frames a second, which carries the time to 1001000 and
    // the Unix form to 1001.
    m_frames.harness().step(30);
    EXPECT_EQ(GameTimer::getTime(), 1001000);
    EXPECT_EQ(GameTimer::getImmediateTime(), 1001000u);
    EXPECT_EQ(GameTimer::getImmediateUnixTime(), 1001);
    EXPECT_EQ(GameTimer::getFirstSyncTime(), 1000500);
}

TEST_F(GameTimerTest, LaterSynchronisationsReplaceTheServerTimeButNotTheFirst)
{
    GameTimer::sync(1000, 500);
    clock().advance(2.0);
    // The new server time is earlier than the current one and is still taken, so getTime can go
    // backwards. Only the first synchronisation time stays fixed.
    GameTimer::sync(900, 0);
    EXPECT_EQ(GameTimer::getTime(), 900000);
    EXPECT_EQ(GameTimer::getFirstSyncTime(), 1000500);
}

TEST_F(GameTimerTest, AZeroSynchronisationDoesNotCountAsTheFirst)
{
    // A time of zero stands for not synchronised, which is why the following call is recorded as
    // the first.
    GameTimer::sync(0, 0);
    EXPECT_FALSE(GameTimer::hasSyncAtLeastOnce());
    GameTimer::sync(5, 250);
    EXPECT_TRUE(GameTimer::hasSyncAtLeastOnce());
    EXPECT_EQ(GameTimer::getFirstSyncTime(), 5250);
}

TEST_F(GameTimerTest, SecondsBeyondThirtyTwoBitsOfMillisecondsAreKept)
{
    // Two thousand million seconds fit in 32 bits, but the product with 1000 does not, so the
    // multiplication has to be done in 64 bits.
    GameTimer::sync(2000000000, 999);
    EXPECT_EQ(GameTimer::getTime(), 2000000000999LL);
    EXPECT_EQ(GameTimer::getImmediateUnixTime(), 2000000000);
}

TEST_F(GameTimerTest, ChangingTheDeviceClockMovesTheGameTimeByTheSameAmount)
{
    GameTimer::sync(1000, 0);
    const std::int64_t before = GameTimer::getTime();
    clock().setWallClock(GameTimer::getLocalTime() + 60000);
    EXPECT_EQ(GameTimer::getTime(), before + 60000);
    // Local time already includes the 60000 added above, so taking off 120000 ends 60000 below the
    // starting point.
    clock().setWallClock(GameTimer::getLocalTime() - 120000);
    EXPECT_EQ(GameTimer::getTime(), before - 60000);
}

TEST_F(GameTimerTest, LocalTimeIsTheEngineWallClockInMilliseconds)
{
    EXPECT_EQ(GameTimer::getLocalTime(), engine::ManualClock::kDefaultWallMilliseconds);
    // The 1.5 ms advance shows as 1, because fractions of a millisecond are cut off.
    clock().advance(0.0015);
    EXPECT_EQ(GameTimer::getLocalTime(), engine::ManualClock::kDefaultWallMilliseconds + 1);
}

// A callback at the lowest priority left to the program, registered before the clock, already
// sees the clock moved by the frame it runs in.
TEST_F(GameTimerTest, TheClockMovesBeforeTheOtherPerFrameCallbacks)
{
    // The fixture has already initialized the timer. Ending it first lets the probe register ahead
    // of it, so registration order cannot explain the result.
    GameTimer::terminate();
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    const int probe = 0;
    std::vector<float> seen;
    scheduler.scheduleUpdate(&probe, engine::Scheduler::kLowestNonSystemPriority, false,
                             [&seen](float) { seen.push_back(GameTimer::getAccumulatedFrameTime()); });
    GameTimer::initialize();

    m_frames.harness().step(2);
    scheduler.unscheduleUpdate(&probe);

    const float frame = static_cast<float>(m_frames.harness().frameInterval());
    ASSERT_EQ(seen.size(), 2u);
    // A timer that moved after the probe would show 0 here and one frame in the second reading.
    EXPECT_FLOAT_EQ(seen[0], frame);
    EXPECT_FLOAT_EQ(seen[1], 2 * frame);
}

TEST(GameTimerWithoutImplementation, ReadsTheLocalClockAndIgnoresSynchronisation)
{
    FrameServicesFixture frames;
    GameTimer::terminate();
    GameTimer::sync(1000, 0);
    EXPECT_TRUE(frames.log().contains("Assert failed: GameTimer::sync before GameTimer::initialize."));
    EXPECT_FALSE(GameTimer::hasSyncAtLeastOnce());
    EXPECT_EQ(GameTimer::getFirstSyncTime(), 0);
    // Without initialize the refused synchronisation changes nothing, and game time is simply
    // local time.
    EXPECT_EQ(GameTimer::getTime(), GameTimer::getLocalTime());
}

TEST(GameTimerLifetime, InitializeStartsAfreshAndTerminateTwiceIsHarmless)
{
    FrameServicesFixture frames;
    GameTimer::initialize();
    GameTimer::sync(1000, 0);
    // A second initialize without a terminate in between also forgets the earlier synchronisation.
    GameTimer::initialize();
    EXPECT_FALSE(GameTimer::hasSyncAtLeastOnce());
    GameTimer::terminate();
    GameTimer::terminate();
    EXPECT_FALSE(GameTimer::hasSyncAtLeastOnce());
}

class CountDownTimerTest : public ::testing::Test {
protected:
    engine::ManualClock& clock() { return m_frames.harness().clock(); }

    // The number of the check, at `interval` seconds apart, that first reports time up.
    int checksUntilTimeUp(CountDownTimer& timer, double interval, int maxChecks)
    {
        for (int check = 1; check <= maxChecks; ++check) {
            // The clock moves before the check, so check n looks at n * interval seconds. A result
            // of 0 means the limit was reached without time being up.
            clock().advance(interval);
            if (timer.vIsTimeUp()) {
                return check;
            }
        }
        return 0;
    }

    FrameServicesFixture m_frames;
};

TEST_F(CountDownTimerTest, IsTimeUpUntilReset)
{
    CountDownTimer timer;
    EXPECT_TRUE(timer.vIsTimeUp());
}

TEST_F(CountDownTimerTest, ANonPositiveDurationIsTimeUpAtOnce)
{
    for (const double seconds : {0.0, -1.0}) {
        CountDownTimer timer;
        timer.vReset(seconds);
        EXPECT_TRUE(timer.vIsTimeUp()) << seconds;
    }
}

TEST_F(CountDownTimerTest, EndsWhenTheDurationHasPassedWhateverTheCheckRate)
{
    struct Case {
        double interval;
        int expectedCheck;
    };
    // The expected check is the first at or past one second: 0.2 needs 5, while 1.5 overshoots on
    // check 1. The 0.1 case must end on the tenth check although 0.1 has no exact binary form.
    for (const Case& c : {Case{0.2, 5}, Case{0.5, 2}, Case{1.0, 1}, Case{0.1, 10}, Case{1.5, 1}}) {
        CountDownTimer timer;
        timer.vReset(1.0);
        EXPECT_EQ(checksUntilTimeUp(timer, c.interval, 100), c.expectedCheck) << c.interval;
    }
}

TEST_F(CountDownTimerTest, CheckedEveryFrameEndsAfterOneSecondOfFrames)
{
    CountDownTimer timer;
    timer.vReset(1.0);
    int frames = 0;
    // The limit of 600 frames keeps a timer that never ends from hanging the test.
    while (!timer.vIsTimeUp() && frames < 600) {
        m_frames.harness().step();
        ++frames;
    }
    // One frame of tolerance allows for rounding in the summed frame times.
    EXPECT_NEAR(frames, 60, 1);
}

TEST_F(CountDownTimerTest, StaysUpOnceUpAndStartsAgainOnReset)
{
    CountDownTimer timer;
    timer.vReset(0.5);
    clock().advance(0.5);
    EXPECT_TRUE(timer.vIsTimeUp());
    EXPECT_TRUE(timer.vIsTimeUp());
    timer.vReset(0.5);
    EXPECT_FALSE(timer.vIsTimeUp());
    clock().advance(0.25);
    EXPECT_FALSE(timer.vIsTimeUp());
    clock().advance(0.25);
    EXPECT_TRUE(timer.vIsTimeUp());
}

TEST_F(CountDownTimerTest, MeasuresMillisecondsSinceTheReset)
{
    CountDownTimer timer;
    timer.vReset(10.0);
    clock().advance(1.2345);
    // The duration is set in seconds but the elapsed time comes back in milliseconds, with its
    // fraction kept.
    EXPECT_NEAR(timer.vCalcDurationTime(), 1234.5, 1e-6);
}

} // namespace
