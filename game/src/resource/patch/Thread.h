#pragma once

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
    bool isCurrentThread() const { return m_thread.get_id() == std::this_thread::get_id(); }

protected:
    virtual void* main() = 0;

private:
    std::thread m_thread;
};

} // namespace jqv::patcher
