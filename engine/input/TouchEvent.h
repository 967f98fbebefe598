#pragma once

#include "engine/input/Event.h"

#include <vector>

namespace engine {

class Touch;

// The touches of one phase: for a one-by-one listener the single touch it is called with, for an
// all-at-once listener every touch of the device event that no one-by-one listener swallowed.
class TouchEvent : public Event {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    TouchEvent(Phase phase, std::vector<Touch*> touches)
        : Event(Type::Touch), m_phase(phase), m_touches(std::move(touches))
    {
    }

    Phase getPhase() const { return m_phase; }
    const std::vector<Touch*>& getTouches() const { return m_touches; }

private:
    Phase m_phase;
    std::vector<Touch*> m_touches;
};

} // namespace engine
