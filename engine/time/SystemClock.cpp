/*
 * Reads the operating system's clocks and measures a frame against the reading kept from the one
 * before.
 */
#include "engine/time/SystemClock.h"

#include <ctime>

namespace engine {

namespace {

std::int64_t readNanoseconds(clockid_t id)
{
    timespec now{};
    clock_gettime(id, &now);
    // Widened before multiplying, so a 32-bit tv_sec cannot overflow.
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

std::int64_t SystemClock::monotonicNanoseconds() const
{
    return readNanoseconds(CLOCK_MONOTONIC);
}

std::int64_t SystemClock::wallMicroseconds() const
{
    return readNanoseconds(CLOCK_REALTIME) / 1000;
}

double SystemClock::advanceFrame(double frameInterval)
{
    const std::int64_t now = monotonicNanoseconds();
    // With no kept reading the nominal interval stands in, so time spent before a restart is not
    // counted as a frame.
    const double elapsed =
        m_lastFrameNanoseconds ? static_cast<double>(now - *m_lastFrameNanoseconds) / 1e9 : frameInterval;
    m_lastFrameNanoseconds = now;
    return elapsed;
}

void SystemClock::restartFrames()
{
    m_lastFrameNanoseconds.reset();
}

} // namespace engine
