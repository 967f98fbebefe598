#pragma once

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

#include <functional>

namespace engine {

class Event;

// Hardware keys. Every listener gets each key in priority order unless one stops propagation.
class KeyListener : public EventListener {
public:
    static KeyListener* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    KeyListener() : EventListener(Kind::Keyboard) {}
};

} // namespace engine
