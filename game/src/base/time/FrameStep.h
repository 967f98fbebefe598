#pragma once

#include <cmath>

namespace jqv {

// Per-frame steps that hold only for short frames (a spring, a friction applied once a step, a flight
// mirrored at the ground) take a longer frame in equal slices of at most this: a device's hitch or a
// frame of a scripted run's shot would otherwise throw them far off. A frame of a 30 Hz device or a
// shorter one is stepped whole.
inline constexpr float kMaxFrameStep = 1.0f / 30.0f;

// The part of `time` that the next step takes: all of a short frame, else the first of the fewest equal
// slices of at most kMaxFrameStep, so that no slice is left too short for a step that applies its
// friction once.
inline float frameStep(float time)
{
    return time <= kMaxFrameStep ? time : time / std::ceil(time / kMaxFrameStep);
}

// Runs `step` on `time` in slices of `frameStep`, a short frame whole, until the time is used or `step`
// answers false: for a per-frame step whose caller does not hand it the rest of a frame, as a state
// runner that takes back the time a state did not use does.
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
