#include "engine/time/ManualClock.h"
#include "engine/time/SystemClock.h"

#include <gtest/gtest.h>

namespace {

TEST(ManualClockTest, FramesAdvanceByExactlyTheInterval)
{
    engine::ManualClock clock;
    EXPECT_EQ(clock.wallMilliseconds(), engine::ManualClock::kDefaultWallMilliseconds);
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_DOUBLE_EQ(clock.advanceFrame(1.0 / 60.0), 1.0 / 60.0);
    }
    EXPECT_EQ(clock.monotonicNanoseconds(), 1000000000);
    EXPECT_EQ(clock.wallMilliseconds(), engine::ManualClock::kDefaultWallMilliseconds + 1000);
}

TEST(ManualClockTest, SettingTheWallClockLeavesMonotonicTimeAlone)
{
    engine::ManualClock clock;
    clock.advance(2.5);
    clock.setWallClock(5000);
    EXPECT_EQ(clock.wallMilliseconds(), 5000);
    EXPECT_EQ(clock.monotonicNanoseconds(), 2500000000);
    clock.advance(0.5);
    EXPECT_EQ(clock.wallMilliseconds(), 5500);
    clock.advance(0.0000015);
    EXPECT_EQ(clock.wallMicroseconds(), 5500002);
}

TEST(ClockTest, CurrentFallsBackToTheSystemClockAndFollowsTheInstalledOne)
{
    {
        engine::ManualClock clock;
        engine::Clock::setCurrent(&clock);
        EXPECT_EQ(&engine::Clock::current(), &clock);
    }
    EXPECT_NE(dynamic_cast<engine::SystemClock*>(&engine::Clock::current()), nullptr);
}

TEST(SystemClockTest, FirstFrameAfterARestartReportsOneInterval)
{
    engine::SystemClock clock;
    EXPECT_DOUBLE_EQ(clock.advanceFrame(0.25), 0.25);
    EXPECT_GE(clock.advanceFrame(0.25), 0.0);
    clock.restartFrames();
    EXPECT_DOUBLE_EQ(clock.advanceFrame(0.25), 0.25);
}

} // namespace
