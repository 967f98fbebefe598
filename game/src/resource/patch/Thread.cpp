#include "resource/patch/Thread.h"

#include <exception>

namespace jqv::patcher {

void Thread::startup()
{
    if (m_thread.joinable()) {
        std::terminate();
    }
    m_thread = std::thread([this] { main(); });
}

void Thread::join()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace jqv::patcher
