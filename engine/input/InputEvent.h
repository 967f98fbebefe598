#pragma once

#include "engine/math/Vec2.h"

#include <vector>

namespace engine {

// One raw event from the device, waiting in the input queue for the next frame. A touch event
// carries every finger that changed together (two fingers of a pinch move in one event).
struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyPressed, KeyReleased };

    struct TouchPoint {
        int id = 0;
        // World points, y up.
        Vec2 location;
    };

    Kind kind = Kind::TouchBegan;
    std::vector<TouchPoint> touches;
    int keyCode = 0;
};

} // namespace engine
