#pragma once

#include "resource/patch/Thread.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace jqv::patcher {

struct Condition;
class MemoryEfficientDownloader;
class PatchJob;

// One of the patcher's two download threads; runs the jobs the scheduler gives it, one at a time,
// and signals the scheduler's condition after each.
class PatchWorker : public Thread {
public:
    PatchWorker() = default;
    PatchWorker(int index, Condition* pSchedulerCondition);
    ~PatchWorker() override;

    void initialize();
    void terminate();
    void start();
    // Waits for a job under way to end, then for the thread.
    void stop();

    void setJob(std::unique_ptr<PatchJob> pJob);
    // The job, which the worker no longer holds; the worker is idle afterwards.
    std::unique_ptr<PatchJob> getJob();
    // Waits while a job runs.
    bool isFinished();
    void breakOut();
    // Lets the job under way finish but keeps the worker from starting another; never blocks.
    void refuseNewJobs();
    bool isBreakOut();

protected:
    void* main() override;

private:
    std::unique_ptr<PatchJob> m_pJob;
    std::unique_ptr<MemoryEfficientDownloader> m_pDownloader;
    Condition* m_pSchedulerCondition = nullptr;
    std::condition_variable m_condition;
    // Guards m_job and m_idle; m_condition waits on it.
    std::mutex m_mutex;
    bool m_idle = true;
    std::atomic<bool> m_breakOut{false};
};

} // namespace jqv::patcher
