#include "engine/base/MainThreadQueue.h"

#include <utility>

namespace engine {

MainThreadQueue& MainThreadQueue::instance()
{
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> task)
{
    if (!task) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void MainThreadQueue::drain()
{
    if (m_draining) {
        // A drain started from a task runs what was posted since from a list of its own.
        std::deque<std::function<void()>> nested;
        runAll(nested);
        return;
    }
    m_draining = true;
    struct Done {
        bool& draining;
        ~Done() { draining = false; }
    } done{m_draining};
    runAll(m_batch);
}

void MainThreadQueue::runAll(std::deque<std::function<void()>>& batch)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        batch.swap(m_tasks);
    }
    // Cleared also when a task throws, so that no task runs twice.
    struct Clear {
        std::deque<std::function<void()>>& tasks;
        ~Clear() { tasks.clear(); }
    } clear{batch};
    for (auto& task : batch) {
        task();
    }
}

void MainThreadQueue::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.clear();
}

std::size_t MainThreadQueue::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.size();
}

} // namespace engine
