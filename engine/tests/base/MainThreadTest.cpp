/*
 * These tests check how MainThread remembers one thread as the main one, either through record()
 * or when the Director is made, and how check() treats calls from other threads. The remembered
 * thread is global state, so the fixture forgets it when a test ends.
 */
#include "engine/base/MainThread.h"
#include "engine/loop/Director.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using engine::MainThread;

bool isMainThreadElsewhere()
{
    // Starts as true so that a false result can come only from the new thread. The join makes the
    // value ready before it is returned.
    bool main = true;
    std::thread([&main] { main = engine::isMainThread(); }).join();
    return main;
}

class MainThreadTest : public ::testing::Test {
protected:
    ~MainThreadTest() override { MainThread::forget(); }
};

TEST_F(MainThreadTest, TheThreadThatMakesTheDirectorIsTheMainThread)
{
    MainThread::forget();
    engine::Director::getInstance();
    EXPECT_TRUE(engine::isMainThread());
    EXPECT_FALSE(isMainThreadElsewhere());
    engine::Director::destroyInstance();
}

TEST_F(MainThreadTest, EveryThreadPassesUntilAMainThreadIsKnown)
{
    MainThread::forget();
    EXPECT_TRUE(isMainThreadElsewhere());
    // With no main thread known, the check must let another thread pass instead of aborting.
    std::thread([] { MainThread::check("Probe::entry"); }).join();
    MainThread::record();
    MainThread::check("Probe::entry");
    EXPECT_FALSE(isMainThreadElsewhere());
}

using MainThreadDeathTest = MainThreadTest;

TEST_F(MainThreadDeathTest, AnEntryCalledFromAnotherThreadNamesItselfAndAborts)
{
    // Without the checks nothing would abort, and the death test would fail.
    if (!MainThread::checksEnabled()) {
        GTEST_SKIP() << "thread checks are compiled out of this build";
    }
    // This style runs the test anew in a fresh child process instead of going on from a bare fork,
    // which suits code that starts threads. The abort ends the child alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MainThread::record();
    EXPECT_DEATH(std::thread([] { MainThread::check("Probe::entry"); }).join(),
                 "Probe::entry called from thread [0-9]+, not from the main thread [0-9]+");
}

} // namespace
