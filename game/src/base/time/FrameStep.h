#pragma once

#include <algorithm>

namespace jqv {

// Per-frame steps that hold only for short frames (a spring, a friction applied once a step, a flight
// mirrored at the ground) take a longer frame in slices of at most this: a device's hitch or a frame
// of a scripted run's shot would otherwise throw them far off. It lies above a 30 Hz frame, so that
// ordinary frames are stepped whole.
inline constexpr float kMaxFrameStep = 1.0f / 30.0f;

// The part of `time` that the next step takes.
inline float frameStep(float time)
{
    return std::min(time, kMaxFrameStep);
}

// Runs `step` on `time` in slices of `frameStep`, a short frame whole, until the time is used or `step`
// answers false: for a per-frame step that no bout object's state runner hands the rest of a frame to.
template <class Step> void stepInSlices(float time, Step step)
{
    float left = time;
    do {
        const float slice = frameStep(left);
        if (!step(slice)) {
            return;
        }
        left -= slice;
    } while (left > 0.0f);
}

} // namespace jqv
