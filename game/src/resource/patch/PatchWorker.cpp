#include "resource/patch/PatchWorker.h"

#include "resource/patch/Condition.h"
#include "resource/patch/MemoryEfficientDownloader.h"
#include "resource/patch/PatchJob.h"

namespace jqv::patcher {

PatchWorker::PatchWorker(int /*index*/, Condition* pSchedulerCondition)
    : m_pSchedulerCondition(pSchedulerCondition)
{
}

PatchWorker::~PatchWorker()
{
    terminate();
}

void PatchWorker::initialize()
{
    m_pDownloader = std::make_unique<MemoryEfficientDownloader>();
    m_pDownloader->initialize();
}

void PatchWorker::terminate()
{
    if (m_pDownloader) {
        m_pDownloader->terminate();
        m_pDownloader.reset();
    }
}

void PatchWorker::start()
{
    m_breakOut.store(false);
    startup();
}

void PatchWorker::stop()
{
    breakOut();
    join();
}

void PatchWorker::setJob(std::unique_ptr<PatchJob> pJob)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pJob = std::move(pJob);
        m_idle = false;
    }
    m_condition.notify_one();
}

std::unique_ptr<PatchJob> PatchWorker::getJob()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A job taken back before it ran leaves the worker without work, so idle.
    m_idle = true;
    return std::move(m_pJob);
}

bool PatchWorker::isFinished()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_idle;
}

void PatchWorker::breakOut()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_breakOut.store(true);
    }
    m_condition.notify_one();
}

void PatchWorker::refuseNewJobs()
{
    m_breakOut.store(true);
}

bool PatchWorker::isBreakOut()
{
    return m_breakOut.load();
}

void* PatchWorker::main()
{
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_condition.wait(lock, [this] { return !m_idle || m_breakOut.load(); });
            // A stop waits for a download under way but starts no new one.
            if (m_breakOut.load()) {
                return nullptr;
            }
            m_pJob->proceed(m_pDownloader.get());
            m_idle = true;
        }
        {
            std::lock_guard<std::mutex> lock(m_pSchedulerCondition->mutex);
            m_pSchedulerCondition->variable.notify_one();
        }
    }
}

} // namespace jqv::patcher
