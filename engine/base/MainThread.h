#pragma once

namespace engine {

// The thread that runs the frame loop and owns every main-thread-only object: the one that made
// the director, or the one start-up recorded before that.
class MainThread {
public:
    // Start-up, or the director as it is made: the calling thread becomes the main thread.
    static void record();
    // Forgets the main thread, as in a process that has not started up yet.
    static void forget();
    // True on the main thread, and on any thread while no main thread is known.
    static bool isCurrent();
    // Whether `check` stops anything: in builds without NDEBUG or with VARDEL_THREAD_CHECKS.
    static bool checksEnabled();
    // The entry of a main-thread-only operation: when checks are enabled and the caller is not the
    // main thread, logs the entry and both threads and aborts.
    static void check(const char* entry);
};

inline bool isMainThread()
{
    return MainThread::isCurrent();
}

} // namespace engine
