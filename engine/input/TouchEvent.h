#pragma once

#include "engine/input/Event.h"

namespace engine {

class Touch;

class TouchEvent : public Event {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    TouchEvent(Phase phase, Touch* touch) : Event(Type::Touch), m_phase(phase), m_pTouch(touch) {}

    Phase getPhase() const { return m_phase; }
    Touch* getTouch() const { return m_pTouch; }

private:
    Phase m_phase;
    Touch* m_pTouch;
};

} // namespace engine
