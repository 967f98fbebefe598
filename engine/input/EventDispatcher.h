#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <map>
#include <vector>

namespace engine {

class CustomEvent;
class Node;

// Routes touches and keys to listeners in this order: fixed priorities below 0 ascending; then
// scene-graph listeners, the node drawn on top first; then fixed priorities above 0 ascending.
// Equal priorities (or listeners of one node) go in registration order. A scene-graph listener
// whose node is not running, or not in the running scene, is skipped. Listeners added during a
// dispatch first see the next event; removed ones are not called again.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Refused (false) for priority 0, which belongs to scene-graph listeners, and for a listener
    // that is already registered.
    bool addListenerWithFixedPriority(EventListener* listener, int priority);
    bool addListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllListeners();
    std::size_t getListenerCount() const { return m_listeners.size(); }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // `scene` is the running scene (may be null); `viewHeight` gives touches their view form.
    void dispatch(const InputEvent& event, Node* scene, float viewHeight);
    // To the custom listeners of the event's name, in the same order as touches and keys.
    void dispatchCustomEvent(CustomEvent& event, Node* scene);
    // Touches down and not yet ended.
    std::size_t getActiveTouchCount() const { return m_activeTouches.size(); }

private:
    bool registerListener(EventListener* listener, int priority, Node* node);
    std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Kind kind, Node* scene) const;
    void dispatchTouch(const InputEvent& event, Node* scene, float viewHeight);
    void dispatchKey(const InputEvent& event, Node* scene);
    void forgetClaims(int touchId);
    static bool isReachable(const EventListener& listener);

    std::vector<RefPtr<EventListener>> m_listeners;
    std::map<int, RefPtr<Touch>> m_activeTouches;
    bool m_enabled = true;
};

} // namespace engine
