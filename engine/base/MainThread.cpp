#include "engine/base/MainThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

namespace engine {
namespace {

// A default id names no thread, which is what "not known yet" needs.
std::atomic<std::thread::id> s_mainThread{std::thread::id()};

std::string describe(std::thread::id thread)
{
    std::ostringstream text;
    text << thread;
    return text.str();
}

} // namespace

void MainThread::record()
{
    s_mainThread.store(std::this_thread::get_id());
}

void MainThread::forget()
{
    s_mainThread.store(std::thread::id());
}

bool MainThread::isCurrent()
{
    const std::thread::id main = s_mainThread.load();
    return main == std::thread::id() || main == std::this_thread::get_id();
}

bool MainThread::checksEnabled()
{
#if defined(VARDEL_THREAD_CHECKS) || !defined(NDEBUG)
    return true;
#else
    return false;
#endif
}

void MainThread::check(const char* entry)
{
    if (!checksEnabled() || isCurrent()) {
        return;
    }
    // Straight to stderr: a log sink may belong to the very object that is misused.
    std::fprintf(stderr, "%s called from thread %s, not from the main thread %s\n", entry,
                 describe(std::this_thread::get_id()).c_str(), describe(s_mainThread.load()).c_str());
    std::abort();
}

} // namespace engine
