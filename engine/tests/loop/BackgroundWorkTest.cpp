/*
 * Checks the register of background work and how a harness frame waits for it. A Source ties a
 * name to a question whether some worker is busy; awaitIdle() asks the sources until they are idle
 * or the time is up, and returns the names of those still busy. The harness tests run frames
 * beside real or pretended workers, to show that results arrive on time, that waiting can be
 * turned off and that a stuck worker is reported.
 */
#include "engine/loop/BackgroundWork.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::BackgroundWork;
using namespace std::chrono_literals;

// A worker thread that takes one job at a time, sleeps for it and posts its result to the main
// thread, as the loader threads do.
class SlowWorker {
public:
    SlowWorker() : m_thread([this] { run(); }) {}
    ~SlowWorker()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Set under the lock, so the worker cannot check the flag, miss the change and then
            // sleep through the notification. Jobs still queued at this point are dropped, because
            // run() looks at the flag first.
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    void give(std::chrono::milliseconds job, std::function<void()> result)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back({job, std::move(result)});
        }
        m_changed.notify_all();
    }

    bool isBusy()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An empty queue is not enough: a job being slept through has already been taken out, and
        // m_working stands for it.
        return !m_jobs.empty() || m_working;
    }

private:
    struct Job {
        std::chrono::milliseconds length;
        std::function<void()> result;
    };

    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) {
                return;
            }
            Job job = std::move(m_jobs.front());
            m_jobs.erase(m_jobs.begin());
            m_working = true;
            // Released for the sleep so that give() and isBusy() need not wait for the whole job.
            lock.unlock();
            std::this_thread::sleep_for(job.length);
            // Posted before m_working is cleared, so whoever sees the worker idle can rely on the
            // result being in the queue already.
            engine::MainThreadQueue::instance().post(std::move(job.result));
            lock.lock();
            m_working = false;
        }
    }

    std::mutex m_mutex; // Guards m_jobs, m_working and m_stopping.
    std::condition_variable m_changed;
    std::vector<Job> m_jobs;
    bool m_working = false;
    bool m_stopping = false;
    // Declared last because members are initialised in this order: the thread starts run() at once
    // and needs the mutex, the condition and the flags ready.
    std::thread m_thread;
};

TEST(BackgroundWorkTest, AwaitingNamesTheSourcesStillBusyInTheOrderTheyCameAndForgetsThoseThatWent)
{
    std::atomic<bool> firstBusy{true};
    const BackgroundWork::Source idle("idle", [] { return false; });
    const BackgroundWork::Source first("first", [&firstBusy] { return firstBusy.load(); });
    {
        const BackgroundWork::Source second("second", [] { return true; });
        // Both stay busy past the 20 ms, so the names come back joined in order of registration,
        // without "idle". With the block's end "second" drops out.
        EXPECT_EQ(BackgroundWork::awaitIdle(20ms), "first, second");
    }
    EXPECT_EQ(BackgroundWork::busySources(), std::vector<std::string>{"first"});
    firstBusy = false;
    EXPECT_EQ(BackgroundWork::awaitIdle(0ms), "");
    EXPECT_FALSE(BackgroundWork::isBusy());
}

TEST(BackgroundWorkTest, AThreadWaitsOutsideOnlyWhileItsMarkLives)
{
    std::thread::id worker;
    std::atomic<int> step{0};
    std::thread thread([&] {
        {
            const BackgroundWork::OutsideWait download;
            step = 1;
            // Keeps the mark alive until the main thread has made its checks and sets step to 2.
            while (step == 1) {
                std::this_thread::yield();
            }
        }
        step = 3;
    });
    // Read before join(), after which the thread object no longer has the id that the last check
    // needs.
    worker = thread.get_id();
    while (step != 1) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(BackgroundWork::waitsOutside(worker));
    EXPECT_FALSE(BackgroundWork::waitsOutside(std::this_thread::get_id()));
    step = 2;
    thread.join();
    EXPECT_FALSE(BackgroundWork::waitsOutside(worker));
}

// However slow the worker, its result is there in the frame after the one that gave it the job.
TEST(BackgroundWorkTest, AHarnessFrameBeginsOnlyOnceTheWorkersHaveHandedBackTheirWork)
{
    engine::testing::Harness harness;
    SlowWorker worker;
    // Declared after the worker and so destroyed before it, as its callback uses the worker.
    const BackgroundWork::Source source("the slow worker", [&worker] { return worker.isBusy(); });
    std::vector<int> delivered;
    for (int job = 1; job <= 3; ++job) {
        worker.give(30ms, [&delivered, job] { delivered.push_back(job); });
        harness.step();
        // A job takes 30 ms, longer than a frame at 60 per second, so this holds only because
        // step() waits for the worker and then runs the posted result.
        EXPECT_EQ(delivered.size(), static_cast<std::size_t>(job));
    }
}

TEST(BackgroundWorkTest, AHarnessFrameRunsBesideTheWorkersWhenTheTestSaysSo)
{
    engine::testing::Harness harness;
    harness.runFramesBesideWorkers();
    std::atomic<bool> released{false};
    // Stays busy through all three frames; without the setting above they would wait for it.
    const BackgroundWork::Source source("the held worker", [&released] { return !released.load(); });
    harness.step(3);
    released = true;
}

TEST(BackgroundWorkTest, AWorkerThatNeverFinishesFailsTheTestOnceWithItsName)
{
    std::atomic<bool> released{false};
    const BackgroundWork::Source source("the stuck worker", [&released] { return !released.load(); });
    engine::testing::Harness harness;
    harness.awaitWorkersFor(20ms);
    // The macro accepts exactly one failure, so three frames beside the stuck worker must report
    // it only once.
    EXPECT_NONFATAL_FAILURE(harness.step(3), "for work that did not finish: the stuck worker");
    released = true;
}

} // namespace
