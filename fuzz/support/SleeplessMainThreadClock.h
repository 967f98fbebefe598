#pragma once

#include "corelib/foundation/ITimeSource.h"

#include <atomic>
#include <chrono>
#include <thread>

// The core library's clock for the run: the monotonic clock, moved on by the main thread's sleeps
// instead of waiting them out, so that the network pump's pacing between back-to-back frames costs
// no time; other threads sleep as before. It goes on from the clock it replaces.
class SleeplessMainThreadClock : public tavol::foundation::ITimeSource {
public:
    explicit SleeplessMainThreadClock(long long start);

    long long getElapsedTime() override;
    void sleep(long long milliseconds) override;

private:
    const long long m_start;
    const std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    const std::thread::id m_mainThread = std::this_thread::get_id();
    std::atomic<long long> m_skipped{0};
};
