/*
 * Derives both clocks from one count of elapsed seconds, the wall clock adding an offset.
 */
#include "engine/time/ManualClock.h"

#include <cmath>

namespace engine {

std::int64_t ManualClock::monotonicNanoseconds() const
{
    return std::llround(m_elapsedSeconds * 1e9);
}

std::int64_t ManualClock::wallMicroseconds() const
{
    return m_wallOffsetMicroseconds + std::llround(m_elapsedSeconds * 1e6);
}

double ManualClock::advanceFrame(double frameInterval)
{
    advance(frameInterval);
    return frameInterval;
}

void ManualClock::restartFrames()
{
}

void ManualClock::advance(double seconds)
{
    m_elapsedSeconds += seconds;
}

void ManualClock::setWallClock(std::int64_t milliseconds)
{
    // Takes off the time already elapsed, which reading adds back: after 2 s, setting 5000 ms
    // stores 3000000.
    m_wallOffsetMicroseconds = milliseconds * 1000 - std::llround(m_elapsedSeconds * 1e6);
}

} // namespace engine
