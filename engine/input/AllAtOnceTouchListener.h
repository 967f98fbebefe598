#pragma once

#include "engine/input/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

// Every touch of a device event at once (the fingers of a pinch together), after the one-by-one
// listeners: touches that a one-by-one listener swallowed are left out, and an event left with no
// touch is not delivered. It claims nothing; each callback may be empty.
class AllAtOnceTouchListener : public EventListener {
public:
    using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;

    static AllAtOnceTouchListener* create();

    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;

private:
    AllAtOnceTouchListener() : EventListener(Kind::TouchAllAtOnce) {}
};

} // namespace engine
