#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// One raw event from the device, waiting in the input queue for the next frame.
struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyPressed, KeyReleased };

    Kind kind = Kind::TouchBegan;
    int touchId = 0;
    // World points, y up.
    Vec2 location;
    int keyCode = 0;
};

} // namespace engine
