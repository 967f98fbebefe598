/*
 * Carries one key's code and whether it went down or up, tagged `Type::Keyboard` for the base
 * class; no setter changes either afterwards.
 */
#pragma once

#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"

namespace engine {

class KeyEvent : public Event {
public:
    KeyEvent(KeyCode code, bool pressed) : Event(Type::Keyboard), m_code(code), m_pressed(pressed) {}

    KeyCode getKeyCode() const { return m_code; }
    bool isPressed() const { return m_pressed; }

private:
    KeyCode m_code;
    bool m_pressed;
};

} // namespace engine
