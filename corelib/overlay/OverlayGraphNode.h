#pragma once

#include "corelib/foundation/String.h"
#include "corelib/memory/Containers.h"
#include "corelib/task/Task.h"

namespace tavol {

// One node of the overlay: where it listens and the name it joins with.
struct OverlayGraphNode {
    static constexpr short VOID_INDEX = -1;

    short index = VOID_INDEX;
    tavol::string address;
    unsigned short port = 0;
    // The task id of the node's listener.
    int listener = Task::INVALID_ID;
    foundation::String<256u> name;

    bool isVoid() const { return index == VOID_INDEX; }
};

} // namespace tavol
