#pragma once

namespace jqv {

// What the camera measured of an actor: its distance and whether it is in view.
struct CameraMesurementData {
    float distance = 0.0f;
    bool displayed = false;
    bool measured = false;
};

} // namespace jqv
