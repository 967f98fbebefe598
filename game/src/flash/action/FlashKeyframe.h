#pragma once

#include "flash/action/FlashKeyframeValue.h"

namespace jqv {

// One keyframe of a tweened frame as the sequencer plays it: every channel's absolute value, reached
// over the duration since the keyframe before it.
struct FlashKeyframe : FlashKeyframeValue {
    static constexpr float kMinimumDuration = 1.1920929e-7f;

    // In degrees.
    float rotation = 0.0f;
    // 0 to 255.
    float opacity = 255.0f;
    // In seconds, at least kMinimumDuration.
    float duration = kMinimumDuration;
};

} // namespace jqv
