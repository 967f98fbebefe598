#include "corelib/message/Message.h"
#include "corelib/task/Scheduler.h"
#include "corelib/tests/support/RecordingTask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

using tavol::SmartPtr;
using tavol::testing::RecordingTask;

// Records, when destroyed, whether another thread could take the scheduler's lock meanwhile.
// A probe that cannot is joined by the test once the lock is free again.
class LockProbeTask : public RecordingTask {
public:
    LockProbeTask(tavol::Scheduler& scheduler, std::vector<bool>& lockFree, std::vector<std::thread>& probes)
        : m_scheduler(scheduler), m_lockFree(lockFree), m_probes(probes)
    {
    }

    ~LockProbeTask() override { m_lockFree.push_back(lockIsFree()); }

private:
    bool lockIsFree()
    {
        auto taken = std::make_shared<std::promise<void>>();
        std::future<void> done = taken->get_future();
        tavol::foundation::Mutex* mutex = &m_scheduler.getMutex();
        m_probes.emplace_back([mutex, taken] {
            mutex->lock();
            taken->set_value();
            mutex->unlock();
        });
        return done.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    }

    tavol::Scheduler& m_scheduler;
    std::vector<bool>& m_lockFree;
    std::vector<std::thread>& m_probes;
};

// Removes another task when a message reaches it.
class RemovingTask : public RecordingTask {
public:
    explicit RemovingTask(int victim) : m_victim(victim) {}

    void onHandleMessage(const SmartPtr<tavol::Message>&) override { getScheduler()->remove(m_victim); }

private:
    int m_victim;
};

class SchedulerReleaseTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (std::thread& probe : m_probes) {
            probe.join();
        }
    }

    void addProbe(int id)
    {
        ASSERT_TRUE(m_scheduler.add(
            id, SmartPtr<tavol::Task>(new LockProbeTask(m_scheduler, m_lockFree, m_probes)), 0));
    }

    std::vector<bool> m_lockFree;
    std::vector<std::thread> m_probes;
    tavol::Scheduler m_scheduler{10};
};

TEST_F(SchedulerReleaseTest, FinishedTasksAreReleasedWithoutTheLock)
{
    addProbe(500);
    for (int pass = 0; pass < 6; ++pass) {
        m_scheduler.update(0);
    }
    EXPECT_EQ(m_scheduler.getTaskCount(), 0u);
    EXPECT_EQ(m_lockFree, std::vector<bool>{true});
}

TEST_F(SchedulerReleaseTest, RemovedTasksAreReleasedWithoutTheLock)
{
    addProbe(500);
    m_scheduler.remove(500);
    EXPECT_EQ(m_lockFree, std::vector<bool>{true});
}

TEST_F(SchedulerReleaseTest, TasksRemovedByAHandlerAreReleasedWithoutTheLock)
{
    addProbe(500);
    ASSERT_TRUE(m_scheduler.add(501, SmartPtr<tavol::Task>(new RemovingTask(500)), 0));
    ASSERT_TRUE(m_scheduler.dispatchMsg(0, SmartPtr<tavol::Message>(new tavol::Message(0, 501, 42))));
    m_scheduler.update(0);
    EXPECT_EQ(m_scheduler.getTaskCount(), 1u);
    EXPECT_EQ(m_lockFree, std::vector<bool>{true});
}

} // namespace
