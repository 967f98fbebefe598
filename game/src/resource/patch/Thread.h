#pragma once

#include <atomic>
#include <thread>

namespace jqv::patcher {

// One thread running `main`. Starting it again, or destroying the object, while a thread is still
// attached ends the process, so every started thread is joined first.
class Thread {
public:
    Thread() = default;
    virtual ~Thread() = default;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    void startup();
    void join();
    bool isCurrentThread() const { return m_runningId.load() == std::this_thread::get_id(); }

protected:
    virtual void* main() = 0;

private:
    std::thread m_thread;
    // Set by the thread itself, which may run before `m_thread` is assigned.
    std::atomic<std::thread::id> m_runningId{};
};

} // namespace jqv::patcher
