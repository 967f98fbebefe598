/*
 * These tests post tasks to the MainThreadQueue singleton and drain it on the test's own thread,
 * checking order, count and the thread the tasks ran on. The queue outlives a single test, so the
 * fixture clears it before and after; a leftover task could otherwise run later with references to
 * locals that are gone.
 */
#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class MainThreadQueueTest : public ::testing::Test {
protected:
    void SetUp() override { engine::MainThreadQueue::instance().clear(); }
    void TearDown() override { engine::MainThreadQueue::instance().clear(); }

    engine::MainThreadQueue& queue() { return engine::MainThreadQueue::instance(); }
};

TEST_F(MainThreadQueueTest, DrainRunsTasksInPostingOrder)
{
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        // `i` is captured by value, as the tasks run after the loop has ended.
        queue().post([&order, i] { order.push_back(i); });
    }

    queue().drain();

    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(queue().size(), 0u);
}

TEST_F(MainThreadQueueTest, TaskPostedWhileDrainingWaitsForTheNextDrain)
{
    int runs = 0;
    queue().post([&] {
        ++runs;
        // Posting has to work from inside a running task. The new task is left for the next drain,
        // so a task that reposts itself cannot keep one drain going forever.
        queue().post([&] { ++runs; });
    });

    queue().drain();
    EXPECT_EQ(runs, 1);
    queue().drain();
    EXPECT_EQ(runs, 2);
}

TEST_F(MainThreadQueueTest, ClearDropsQueuedTasks)
{
    bool ran = false;
    queue().post([&] { ran = true; });
    queue().clear();
    queue().drain();
    EXPECT_FALSE(ran);
}

TEST_F(MainThreadQueueTest, TasksPostedFromOtherThreadsRunOnTheDrainingThread)
{
    const auto mainThread = std::this_thread::get_id();
    int onMain = 0;
    std::vector<std::thread> posters;
    posters.reserve(4);
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                // `onMain` needs no atomic: the posting threads just queue the task, and the
                // increment happens in drain on the test thread.
                queue().post([&] { onMain += std::this_thread::get_id() == mainThread; });
            }
        });
    }
    // Joining before the drain makes sure that 4 * 100 = 400 tasks are queued by then.
    for (auto& poster : posters) {
        poster.join();
    }

    queue().drain();
    EXPECT_EQ(onMain, 400);
}

TEST_F(MainThreadQueueTest, EmptyTaskIsIgnored)
{
    // Calling an empty std::function would throw, so post drops it and the queue stays at size 0.
    queue().post(std::function<void()>());
    EXPECT_EQ(queue().size(), 0u);
    queue().drain();
}

} // namespace
