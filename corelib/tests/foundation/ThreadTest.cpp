#include "corelib/foundation/Thread.h"
#include "corelib/foundation/Mutex.h"
#include "corelib/foundation/Sleep.h"
#include "corelib/foundation/TimeUtil.h"
#include "corelib/testing/ManualTimeSource.h"
#include "testing/time/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using tavol::foundation::Thread;
using tavol::foundation::TimeUtil;
using tavol::testing::ManualTimeSource;

class ManualClock : public ::testing::Test {
protected:
    void SetUp() override { TimeUtil::setTimeSource(&m_clock); }
    void TearDown() override { TimeUtil::setTimeSource(nullptr); }

    ManualTimeSource m_clock{1000};
};

// Each cycle does some work on the manual clock; the pacing sleeps advance it.
class ScriptedThread : public Thread {
public:
    ScriptedThread(ManualTimeSource& clock, std::vector<long long> work)
        : m_clock(clock), m_work(std::move(work))
    {
    }

    bool onRun() override
    {
        if (m_next == m_work.size()) {
            return false;
        }
        runTimes.push_back(m_clock.getElapsedTime());
        m_clock.advance(m_work[m_next++]);
        return true;
    }

    std::vector<long long> runTimes;

private:
    ManualTimeSource& m_clock;
    std::vector<long long> m_work;
    unsigned int m_next = 0;
};

TEST_F(ManualClock, CyclesKeepThePeriodGridAndReanchorAfterASlowCycle)
{
    ScriptedThread thread(m_clock, {3, 3, 3, 25, 3, 3});
    ASSERT_TRUE(thread.create(10, 0));
    thread.waitUntilEnding();
    EXPECT_EQ(thread.getState(), Thread::STATE_CLOSED);
    // The first pacing anchors the grid; a 25 ms cycle re-anchors it with no catch-up burst.
    EXPECT_EQ(thread.runTimes, (std::vector<long long>{1000, 1003, 1013, 1023, 1048, 1058}));
}

TEST_F(ManualClock, SleepReachesTheClockSourceIn64Bits)
{
    const long long longSleep = 3LL * 3600 * 1000;
    tavol::foundation::sleep(longSleep);
    EXPECT_EQ(m_clock.getLastSleep(), longSleep);
    EXPECT_EQ(TimeUtil::getElapsedTime(), 1000 + longSleep);
}

class GridThread : public Thread {
public:
    std::atomic<int> runs{0};
    std::atomic<int> adjustments{0};
    std::vector<long long> runTimes;
    std::atomic<bool> endLoop{false};

    bool onRun() override
    {
        if (endLoop) {
            return false;
        }
        runTimes.push_back(TimeUtil::getElapsedTime());
        runs.fetch_add(1);
        return Thread::onRun();
    }
    void adjustRunTime() override
    {
        adjustments.fetch_add(1);
        Thread::adjustRunTime();
    }
};

constexpr std::chrono::seconds kThreadPatience{10};

TEST(ThreadTest, StopThenWaitClosesAndASecondWaitDoesNothing)
{
    GridThread thread;
    EXPECT_EQ(thread.getState(), Thread::STATE_STOPPED);
    ASSERT_TRUE(thread.create(1, 0));
    ASSERT_TRUE(testkit::waitUntil([&] { return thread.runs >= 2; }, kThreadPatience));
    EXPECT_EQ(thread.getState(), Thread::STATE_RUNNING);
    thread.stop();
    thread.waitUntilEnding();
    EXPECT_EQ(thread.getState(), Thread::STATE_CLOSED);
    thread.waitUntilEnding();
    EXPECT_EQ(thread.getState(), Thread::STATE_CLOSED);
}

TEST(ThreadTest, StopRightAfterCreateIsNotUndoneByTheStartingThread)
{
    for (int round = 0; round < 50; ++round) {
        GridThread thread;
        ASSERT_TRUE(thread.create(1, 0));
        thread.stop();
        thread.waitUntilEnding();
        ASSERT_EQ(thread.getState(), Thread::STATE_CLOSED);
    }
}

TEST(ThreadTest, SuspendedThreadKeepsItsRhythmWithoutRunning)
{
    GridThread thread;
    ASSERT_TRUE(thread.create(1, 0));
    ASSERT_TRUE(testkit::waitUntil([&] { return thread.runs >= 1; }, kThreadPatience));
    thread.suspend();
    const int settled = thread.adjustments + 2;
    ASSERT_TRUE(testkit::waitUntil([&] { return thread.adjustments >= settled; }, kThreadPatience));
    const int runsWhileSuspended = thread.runs;
    const int later = thread.adjustments + 5;
    ASSERT_TRUE(testkit::waitUntil([&] { return thread.adjustments >= later; }, kThreadPatience));
    EXPECT_EQ(thread.runs.load(), runsWhileSuspended);
    thread.resume();
    ASSERT_TRUE(testkit::waitUntil([&] { return thread.runs > runsWhileSuspended; }, kThreadPatience));
    thread.stop();
    thread.waitUntilEnding();
}

TEST(ThreadTest, LoopEndsWhenOnRunSaysSo)
{
    GridThread thread;
    thread.endLoop = true;
    ASSERT_TRUE(thread.create(1, 0));
    thread.waitUntilEnding();
    EXPECT_EQ(thread.runs.load(), 0);
    EXPECT_EQ(thread.getState(), Thread::STATE_CLOSED);
}

TEST(ThreadTest, IdealProcessorIsNotSupported)
{
    GridThread thread;
    EXPECT_EQ(thread.setIdealProcessor(3), 0);
}

TEST(MutexTest, IsRecursiveAndExcludesOtherThreadsUntilFullyReleased)
{
    tavol::foundation::Mutex mutex;
    mutex.lock();
    mutex.lock();
    std::atomic<bool> acquired{false};
    std::thread other([&] {
        mutex.lock();
        acquired = true;
        mutex.unlock();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(acquired.load());
    mutex.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(acquired.load());
    mutex.unlock();
    other.join();
    EXPECT_TRUE(acquired.load());
}

TEST(TimeUtilTest, NowTimeUsesTheLogLineLayout)
{
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 0;
    time.tm_mday = 7;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 2;
    char text[TimeUtil::NOW_TIME_SIZE];
    TimeUtil::formatTime(text, sizeof(text), time, 42);
    EXPECT_STREQ(text, "2026-01-07:09:05:02.0042");
    const std::string now = TimeUtil::getNowTime();
    const std::string layout = "dddd-dd-dd:dd:dd:dd.0ddd";
    ASSERT_EQ(now.size(), layout.size()) << now;
    for (unsigned int index = 0; index < layout.size(); ++index) {
        if (layout[index] == 'd') {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(now[index]))) << now;
        } else {
            EXPECT_EQ(now[index], layout[index]) << now;
        }
    }
}

TEST(TimeUtilTest, ElapsedTimeNeverDecreases)
{
    long long previous = TimeUtil::getElapsedTime();
    for (int reading = 0; reading < 1000; ++reading) {
        const long long now = TimeUtil::getElapsedTime();
        ASSERT_GE(now, previous);
        previous = now;
    }
}

} // namespace
