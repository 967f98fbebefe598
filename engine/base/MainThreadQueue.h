#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Hands work from other threads to the main thread; the director drains it once per frame.
class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    // Any thread.
    void post(std::function<void()> task);

    // Main thread: runs what was posted before the call, in order. Tasks posted while draining wait
    // for the next drain, so a task that posts again cannot keep a frame from ending.
    void drain();

    // Drops what is queued without running it.
    void clear();

    std::size_t size() const;

private:
    MainThreadQueue() = default;
    // Swaps `batch` (empty) with the queue and runs it, leaving it empty.
    void runAll(std::deque<std::function<void()>>& batch);

    // Guards m_tasks.
    mutable std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
    // Main thread: the tasks being run, kept for their storage, which goes back to m_tasks with the
    // next drain; whether a drain is running.
    std::deque<std::function<void()>> m_batch;
    bool m_draining = false;
};

} // namespace engine
