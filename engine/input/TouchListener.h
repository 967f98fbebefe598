#pragma once

#include "engine/input/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

// Touches one by one. A touch whose `onTouchBegan` returns true is claimed: its moves, end and
// cancel go to this listener. A swallowing listener that claims a touch keeps it from every
// listener after it; one that claims without swallowing lets later listeners claim it too.
class TouchListener : public EventListener {
public:
    static TouchListener* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { m_swallowTouches = swallow; }
    bool isSwallowTouches() const { return m_swallowTouches; }
    bool hasClaimed(int touchId) const;

private:
    friend class EventDispatcher;

    TouchListener() : EventListener(Kind::TouchOneByOne) {}
    void claim(int touchId);
    void unclaim(int touchId);

    bool m_swallowTouches = false;
    std::vector<int> m_claimedTouches;
};

} // namespace engine
