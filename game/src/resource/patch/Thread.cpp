/*
 * Starts a thread that records its own id before it runs `main`, and joins it on request.
 */
#include "resource/patch/Thread.h"

#include <exception>

namespace jqv::patcher {

void Thread::startup()
{
    if (m_thread.joinable()) {
        std::terminate();
    }
    m_thread = std::thread([this] {
        m_runningId.store(std::this_thread::get_id());
        main();
    });
}

void Thread::join()
{
    if (m_thread.joinable()) {
        m_thread.join();
        // Cleared because the system may give a joined thread's id to a later thread.
        m_runningId.store(std::thread::id());
    }
}

} // namespace jqv::patcher
