#pragma once

#include "engine/time/Clock.h"

namespace engine {

// Time that moves only when told: every frame advances it by exactly the frame interval. Its wall
// clock starts at 2016-07-19 12:00:00 UTC unless set.
class ManualClock : public Clock {
public:
    static constexpr std::int64_t kDefaultWallMilliseconds = 1468929600000;

    std::int64_t monotonicNanoseconds() const override;
    std::int64_t wallMicroseconds() const override;

    double advanceFrame(double frameInterval) override;
    void restartFrames() override;

    // Moves both clocks forward.
    void advance(double seconds);
    // Models the user changing the device clock: the wall clock jumps, the monotonic one does not.
    void setWallClock(std::int64_t milliseconds);
    double elapsedSeconds() const { return m_elapsedSeconds; }

private:
    double m_elapsedSeconds = 0.0;
    std::int64_t m_wallOffsetMicroseconds = kDefaultWallMilliseconds * 1000;
};

} // namespace engine
