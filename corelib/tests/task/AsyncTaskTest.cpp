#include "corelib/task/AsyncTask.h"
#include "corelib/task/Scheduler.h"
#include "corelib/tests/support/EngineFixture.h"
#include "testing/time/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using tavol::SmartPtr;
using tavol::Task;

constexpr std::chrono::seconds kThreadPatience{10};

// Counts what runs where. Its thread may be told to hold the task mutex until released.
class CountingAsyncTask : public tavol::AsyncTask {
public:
    int onStart() override { return 1; }
    void onHandleMessage(const SmartPtr<tavol::Message>&) override {}
    bool onCreate() override
    {
        created = true;
        return true;
    }
    void onSync() override
    {
        ++syncs;
        syncOnThread = std::this_thread::get_id() == m_schedulerThread;
        record("sync");
    }
    bool onRun() override
    {
        runThread = std::this_thread::get_id();
        ++runs;
        if (holdMutex) {
            std::lock_guard<tavol::foundation::Mutex> lock(getTaskMutex());
            record("run holds the task mutex");
            while (holdMutex) {
                std::this_thread::yield();
            }
            record("run lets the task mutex go");
        }
        return AsyncTask::onRun();
    }
    void onDestroy() override
    {
        m_destroyed = true;
        AsyncTask::onDestroy();
    }

    std::vector<std::string> events()
    {
        std::lock_guard<std::mutex> lock(m_eventsMutex);
        return m_events;
    }

    std::atomic<bool> created{false};
    std::atomic<int> syncs{0};
    std::atomic<bool> syncOnThread{false};
    std::atomic<int> runs{0};
    std::atomic<std::thread::id> runThread{};
    std::atomic<bool> holdMutex{false};

protected:
    CountingAsyncTask(std::atomic<bool>& destroyed, std::atomic<bool>& joinedBeforeItsPartWent)
        : AsyncTask(1, 0), m_destroyed(destroyed), m_joinedBeforeItsPartWent(joinedBeforeItsPartWent)
    {
    }
    // The thread calls this class's operations: it has ended by now, although nothing here stops it.
    ~CountingAsyncTask() override
    {
        m_joinedBeforeItsPartWent = getState() == tavol::foundation::Thread::STATE_CLOSED;
    }

private:
    void record(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(m_eventsMutex);
        m_events.push_back(event);
    }

    std::thread::id m_schedulerThread = std::this_thread::get_id();
    std::atomic<bool>& m_destroyed;
    std::atomic<bool>& m_joinedBeforeItsPartWent;
    // Guards m_events, written by both threads.
    std::mutex m_eventsMutex;
    std::vector<std::string> m_events;
};

class AsyncTaskTest : public ::testing::Test {
protected:
    SmartPtr<CountingAsyncTask> addTask()
    {
        SmartPtr<CountingAsyncTask> task =
            tavol::AsyncTask::make<CountingAsyncTask>(m_destroyed, m_joinedBeforeItsPartWent);
        EXPECT_TRUE(m_scheduler.add(7, SmartPtr<Task>(task), 0));
        return task;
    }

    tavol::testing::EngineFixture m_engine;
    std::atomic<bool> m_destroyed{false};
    std::atomic<bool> m_joinedBeforeItsPartWent{false};
    tavol::Scheduler m_scheduler{10};
};

TEST_F(AsyncTaskTest, PreStartStartsTheThreadAndEachStepSyncsOnTheSchedulersThread)
{
    SmartPtr<CountingAsyncTask> task = addTask();
    m_scheduler.executeTasks();
    ASSERT_TRUE(testkit::waitUntil([&] { return task->runs > 0; }, kThreadPatience));
    EXPECT_TRUE(task->created);
    EXPECT_NE(task->runThread.load(), std::this_thread::get_id());

    for (int step = 0; step < 3 && task->syncs < 2; ++step) {
        m_scheduler.executeTasks();
    }
    EXPECT_EQ(task->syncs.load(), 2);
    EXPECT_TRUE(task->syncOnThread);
    EXPECT_EQ(task->getTaskState(), Task::STATE_EXECUTING);
    m_scheduler.remove(7);
}

TEST_F(AsyncTaskTest, EndingStopsTheThreadAndTheTaskFinishesInOneStep)
{
    SmartPtr<CountingAsyncTask> task = addTask();
    m_scheduler.executeTasks();
    ASSERT_TRUE(testkit::waitUntil([&] { return task->runs > 0; }, kThreadPatience));

    task->setTaskState(Task::STATE_ENDING);
    m_scheduler.executeTasks();
    EXPECT_TRUE(task->isFinished());
    ASSERT_TRUE(testkit::waitUntil([&] { return m_destroyed.load(); }, kThreadPatience));
    EXPECT_EQ(task->getState(), tavol::foundation::Thread::STATE_STOPPED);
    m_scheduler.remove(7);
    task = nullptr;
}

// The thread holds the task mutex until released; a step started meanwhile syncs only after it.
TEST_F(AsyncTaskTest, SyncWaitsForTheThreadToLetTheTaskMutexGo)
{
    SmartPtr<CountingAsyncTask> task = addTask();
    task->holdMutex = true;
    m_scheduler.executeTasks();
    ASSERT_TRUE(testkit::waitUntil(
        [&] { return !task->events().empty() && task->events().front() == "run holds the task mutex"; },
        kThreadPatience));

    std::atomic<bool> stepStarted{false};
    std::thread step([&] {
        stepStarted = true;
        for (int pass = 0; pass < 3 && task->syncs == 0; ++pass) {
            m_scheduler.executeTasks();
        }
    });
    ASSERT_TRUE(testkit::waitUntil([&] { return stepStarted.load(); }, kThreadPatience));
    task->holdMutex = false;
    step.join();

    const std::vector<std::string> events = task->events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "run holds the task mutex");
    EXPECT_EQ(events[1], "run lets the task mutex go");
    EXPECT_EQ(events[2], "sync");
    m_scheduler.remove(7);
}

// A task dropped while its thread runs: the thread is stopped and joined before the subclass's part
// is destroyed, without the subclass doing anything for it.
TEST_F(AsyncTaskTest, TheLastReferenceToARunningTaskJoinsItsThreadBeforeTheSubclassGoes)
{
    SmartPtr<CountingAsyncTask> task = addTask();
    m_scheduler.executeTasks();
    ASSERT_TRUE(testkit::waitUntil([&] { return task->runs > 0; }, kThreadPatience));
    ASSERT_EQ(task->getState(), tavol::foundation::Thread::STATE_RUNNING);

    m_scheduler.remove(7);
    task = nullptr;
    EXPECT_TRUE(m_joinedBeforeItsPartWent);
}

} // namespace
