#pragma once

#include "corelib/task/Task.h"

namespace tavol {

// One direction of a link: its weight in the route search and the connection that serves it.
struct OverlayGraphEdge {
    short from = -1;
    short to = -1;
    float cost = 0.0f;
    int connection = Task::INVALID_ID;

    bool isVoid() const { return from == -1 && to == -1; }
};

} // namespace tavol
