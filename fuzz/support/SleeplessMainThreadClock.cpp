/*
 * A clock on which the main thread never waits: its sleeps are added to a skipped total that the
 * elapsed time includes beside the start value and real running time. Other threads really sleep.
 */
#include "SleeplessMainThreadClock.h"

SleeplessMainThreadClock::SleeplessMainThreadClock(long long start) : m_start(start)
{
}

long long SleeplessMainThreadClock::getElapsedTime()
{
    const auto running = std::chrono::steady_clock::now() - m_started;
    return m_start + std::chrono::duration_cast<std::chrono::milliseconds>(running).count() +
           m_skipped.load();
}

void SleeplessMainThreadClock::sleep(long long milliseconds)
{
    if (milliseconds <= 0) {
        return;
    }
    if (std::this_thread::get_id() == m_mainThread) {
        m_skipped += milliseconds;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
