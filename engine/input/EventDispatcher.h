#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class CustomEvent;
class CustomEventListener;
class Node;

// Routes touches, keys and custom events to listeners in this order: fixed priorities below 0
// ascending; then scene-graph listeners, the node drawn on top first; then fixed priorities above 0
// ascending. Equal priorities (or listeners of one node) go in registration order. A scene-graph
// listener whose node is not running, or not in the running scene, is skipped. Listeners added
// during a dispatch first see the next event; removed ones are not called again.
//
// Touches: at most `kMaxTouches` fingers are down at once; a further finger is ignored until one
// lifts. Each touch of a device event goes through the one-by-one listeners on its own (claims and
// swallowing, see TouchListener); then the all-at-once listeners get, in one call, every touch of
// the event that was not swallowed.
class EventDispatcher {
public:
    static constexpr std::size_t kMaxTouches = 10;
    // The priority of `addCustomEventListener`.
    static constexpr int kCustomListenerPriority = 1;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Refused (false) for priority 0, which belongs to scene-graph listeners, and for a listener
    // that is already registered.
    bool addListenerWithFixedPriority(EventListener* listener, int priority);
    bool addListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // A listener of the named custom events at fixed priority 1.
    CustomEventListener* addCustomEventListener(const std::string& eventName,
                                                std::function<void(CustomEvent*)> callback);
    void removeListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllListeners();
    std::size_t getListenerCount() const { return m_listeners.size(); }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // `scene` is the running scene (may be null); `viewHeight` gives touches their view form.
    void dispatch(const InputEvent& event, Node* scene, float viewHeight);
    // Calls the listeners of the event's name at once, in the order above, until one stops the
    // propagation. Scene-graph listeners are ordered within the tree of their node.
    void dispatchEvent(CustomEvent& event);
    void dispatchCustomEvent(const std::string& eventName, void* pUserData = nullptr);
    // Touches down and not yet ended.
    std::size_t getActiveTouchCount() const { return m_activeTouches.size(); }

private:
    using ListenerList = std::vector<RefPtr<EventListener>>;

    bool registerListener(EventListener* listener, int priority, Node* node);
    ListenerList orderedListeners(EventListener::Kind kind, Node* scene) const;
    void dispatchTouch(const InputEvent& event, Node* scene, float viewHeight);
    std::vector<RefPtr<Touch>> takeTouches(const InputEvent& event, float viewHeight);
    // True when a listener swallowed the touch or stopped its propagation.
    bool dispatchOneByOne(Touch* touch, InputEvent::Kind phase, const ListenerList& listeners);
    void dispatchAllAtOnce(const std::vector<Touch*>& touches, InputEvent::Kind phase,
                           const ListenerList& listeners);
    void dispatchKey(const InputEvent& event, Node* scene);
    void forgetClaims(int touchId);
    static bool isReachable(const EventListener& listener);

    ListenerList m_listeners;
    std::map<int, RefPtr<Touch>> m_activeTouches;
    bool m_enabled = true;
};

} // namespace engine
