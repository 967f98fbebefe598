#pragma once

#include "engine/time/Clock.h"

#include <optional>

namespace engine {

// Real time: CLOCK_MONOTONIC and CLOCK_REALTIME.
class SystemClock : public Clock {
public:
    std::int64_t monotonicNanoseconds() const override;
    std::int64_t wallMicroseconds() const override;

    // The first frame after a restart reports one frame interval.
    double advanceFrame(double frameInterval) override;
    void restartFrames() override;

private:
    std::optional<std::int64_t> m_lastFrameNanoseconds;
};

} // namespace engine
