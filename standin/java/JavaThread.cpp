/*
 * Runs posted tasks on one worker thread fed by a locked queue. One condition variable serves both
 * directions: post() and the destructor wake the worker, and the worker wakes waitIdle() after
 * each task.
 */
#include "standin/java/JavaThread.h"

namespace standin {

JavaThread::JavaThread() : m_thread([this] { run(); })
{
}

JavaThread::~JavaThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void JavaThread::post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_changed.notify_all();
}

void JavaThread::waitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Must not be reached from inside a task: m_running stays true until that task ends, so the
    // wait could not finish.
    m_changed.wait(lock, [this] { return m_tasks.empty() && !m_running; });
}

bool JavaThread::isBusy()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_tasks.empty() || m_running;
}

void JavaThread::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
        // Stopping alone does not end the loop: tasks still queued at destruction run first, while
        // the destructor waits in join().
        if (m_tasks.empty()) {
            return;
        }
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        m_running = true;
        // Unlocked while the task runs, so that the task may itself call post().
        lock.unlock();
        task();
        lock.lock();
        m_running = false;
        m_changed.notify_all();
    }
}

} // namespace standin
