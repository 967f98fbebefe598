#pragma once

#include <cstdint>

namespace engine {

// The source of all engine time: a monotonic clock for frame times and time-outs, and the wall
// clock for dates and log lines.
class Clock {
public:
    virtual ~Clock();

    virtual std::int64_t monotonicNanoseconds() const = 0;
    // Since the Unix epoch.
    virtual std::int64_t wallMicroseconds() const = 0;
    // The microseconds divided by 1000, truncated.
    std::int64_t wallMilliseconds() const { return wallMicroseconds() / 1000; }

    // Called at the start of every frame; returns the seconds since the previous frame.
    virtual double advanceFrame(double frameInterval) = 0;
    // The next `advanceFrame` measures from now (used when the animation restarts).
    virtual void restartFrames() = 0;

    // The clock installed by the director, or the system clock when none is.
    static Clock& current();
    static void setCurrent(Clock* clock);
};

} // namespace engine
