#pragma once

#include "engine/loop/BackgroundWork.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace standin {

// The desktop Java side's own thread: it runs the answers the stand-ins post, one at a time in
// posting order, never inside the call that asked for them, as a real Java side answers later.
// Any thread.
class JavaThread {
public:
    JavaThread();
    ~JavaThread();
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

    void post(std::function<void()> task);
    // Returns once every task posted so far has run.
    void waitIdle();
    std::thread::id id() const { return m_thread.get_id(); }

private:
    void run();
    bool isBusy();

    std::mutex m_mutex; // Guards m_tasks, m_running and m_stopping.
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_tasks;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread;
    // Last, so that it deregisters before the rest goes.
    engine::BackgroundWork::Source m_work{"the Java side's thread", [this] { return isBusy(); }};
};

} // namespace standin
