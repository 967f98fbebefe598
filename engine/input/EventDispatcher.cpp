#include "engine/input/EventDispatcher.h"

#include "engine/input/CustomEvent.h"
#include "engine/input/CustomListener.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/KeyListener.h"
#include "engine/input/TouchEvent.h"
#include "engine/input/TouchListener.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Position of every node of the tree in drawing order.
void numberInDrawingOrder(Node* node, std::unordered_map<const Node*, std::size_t>& order)
{
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawingOrder(children[i], order);
    }
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) {
        numberInDrawingOrder(children[i], order);
    }
}

TouchEvent::Phase phaseOf(InputEvent::Kind kind)
{
    switch (kind) {
    case InputEvent::Kind::TouchBegan:
        return TouchEvent::Phase::Began;
    case InputEvent::Kind::TouchMoved:
        return TouchEvent::Phase::Moved;
    case InputEvent::Kind::TouchEnded:
        return TouchEvent::Phase::Ended;
    default:
        return TouchEvent::Phase::Cancelled;
    }
}

} // namespace

bool EventDispatcher::addListenerWithFixedPriority(EventListener* listener, int priority)
{
    if (priority == 0) {
        log("Assert failed: %s", "fixed listener priority 0 is reserved for scene-graph listeners");
        return false;
    }
    return registerListener(listener, priority, nullptr);
}

bool EventDispatcher::addListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!node) {
        return false;
    }
    return registerListener(listener, 0, node);
}

bool EventDispatcher::registerListener(EventListener* listener, int priority, Node* node)
{
    if (!listener || listener->m_registered) {
        return false;
    }
    listener->m_registered = true;
    listener->m_fixedPriority = priority;
    listener->m_pNode = node;
    m_listeners.emplace_back(listener);
    return true;
}

void EventDispatcher::removeListener(EventListener* listener)
{
    const auto found = std::find_if(
        m_listeners.begin(), m_listeners.end(),
        [listener](const RefPtr<EventListener>& registered) { return registered.get() == listener; });
    if (found == m_listeners.end()) {
        return;
    }
    listener->m_registered = false;
    listener->m_pNode = nullptr;
    if (listener->getKind() == EventListener::Kind::TouchOneByOne) {
        static_cast<TouchListener*>(listener)->m_claimedTouches.clear();
    }
    m_listeners.erase(found);
}

void EventDispatcher::removeEventListenersForTarget(Node* node)
{
    std::vector<EventListener*> doomed;
    for (const auto& listener : m_listeners) {
        if (listener->m_pNode == node) {
            doomed.push_back(listener.get());
        }
    }
    for (EventListener* listener : doomed) {
        removeListener(listener);
    }
}

void EventDispatcher::removeAllListeners()
{
    while (!m_listeners.empty()) {
        removeListener(m_listeners.back().get());
    }
    m_activeTouches.clear();
}

bool EventDispatcher::isReachable(const EventListener& listener)
{
    if (!listener.m_registered || !listener.isEnabled()) {
        return false;
    }
    return !listener.m_pNode || listener.m_pNode->isRunning();
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Kind kind,
                                                                     Node* scene) const
{
    std::vector<RefPtr<EventListener>> negative, sceneGraph, positive;
    for (const auto& listener : m_listeners) {
        if (listener->getKind() != kind) {
            continue;
        }
        if (listener->m_pNode) {
            sceneGraph.push_back(listener);
        } else if (listener->m_fixedPriority < 0) {
            negative.push_back(listener);
        } else {
            positive.push_back(listener);
        }
    }
    const auto byPriority = [](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        return a->m_fixedPriority < b->m_fixedPriority;
    };
    std::stable_sort(negative.begin(), negative.end(), byPriority);
    std::stable_sort(positive.begin(), positive.end(), byPriority);

    std::unordered_map<const Node*, std::size_t> drawingOrder;
    if (scene && !sceneGraph.empty()) {
        numberInDrawingOrder(scene, drawingOrder);
    }
    sceneGraph.erase(
        std::remove_if(sceneGraph.begin(), sceneGraph.end(),
                       [&](const auto& listener) { return !drawingOrder.count(listener->m_pNode); }),
        sceneGraph.end());
    std::stable_sort(sceneGraph.begin(), sceneGraph.end(), [&](const auto& a, const auto& b) {
        return drawingOrder.at(a->m_pNode) > drawingOrder.at(b->m_pNode);
    });

    std::vector<RefPtr<EventListener>> ordered = std::move(negative);
    ordered.insert(ordered.end(), sceneGraph.begin(), sceneGraph.end());
    ordered.insert(ordered.end(), positive.begin(), positive.end());
    return ordered;
}

void EventDispatcher::dispatch(const InputEvent& event, Node* scene, float viewHeight)
{
    switch (event.kind) {
    case InputEvent::Kind::KeyPressed:
    case InputEvent::Kind::KeyReleased:
        dispatchKey(event, scene);
        return;
    default:
        dispatchTouch(event, scene, viewHeight);
        return;
    }
}

void EventDispatcher::forgetClaims(int touchId)
{
    for (const auto& listener : m_listeners) {
        if (listener->getKind() == EventListener::Kind::TouchOneByOne) {
            static_cast<TouchListener*>(listener.get())->unclaim(touchId);
        }
    }
}

void EventDispatcher::dispatchTouch(const InputEvent& input, Node* scene, float viewHeight)
{
    const TouchEvent::Phase phase = phaseOf(input.kind);
    RefPtr<Touch> touch;
    if (phase == TouchEvent::Phase::Began) {
        forgetClaims(input.touchId);
        touch = Touch::create(input.touchId, input.location, viewHeight);
        m_activeTouches[input.touchId] = touch;
    } else {
        const auto found = m_activeTouches.find(input.touchId);
        if (found == m_activeTouches.end()) {
            return;
        }
        touch = found->second;
        touch->moveTo(input.location);
    }
    const bool finishes = phase == TouchEvent::Phase::Ended || phase == TouchEvent::Phase::Cancelled;
    if (finishes) {
        m_activeTouches.erase(input.touchId);
    }
    if (!m_enabled) {
        return;
    }

    TouchEvent event(phase, touch.get());
    for (const auto& entry : orderedListeners(EventListener::Kind::TouchOneByOne, scene)) {
        auto* listener = static_cast<TouchListener*>(entry.get());
        if (!isReachable(*listener)) {
            continue;
        }
        event.setCurrentTarget(listener->m_pNode);
        if (phase == TouchEvent::Phase::Began) {
            if (!listener->onTouchBegan || !listener->onTouchBegan(touch.get(), &event)) {
                continue;
            }
            listener->claim(touch->getId());
        } else {
            if (!listener->hasClaimed(touch->getId())) {
                continue;
            }
            const auto& handler = phase == TouchEvent::Phase::Moved   ? listener->onTouchMoved
                                  : phase == TouchEvent::Phase::Ended ? listener->onTouchEnded
                                                                      : listener->onTouchCancelled;
            if (handler) {
                handler(touch.get(), &event);
            }
        }
        if (listener->isSwallowTouches() || event.isStopped()) {
            break;
        }
    }
    if (finishes) {
        forgetClaims(touch->getId());
    }
}

void EventDispatcher::dispatchCustomEvent(CustomEvent& event, Node* scene)
{
    if (!m_enabled) {
        return;
    }
    for (const auto& entry : orderedListeners(EventListener::Kind::Custom, scene)) {
        auto* listener = static_cast<CustomListener*>(entry.get());
        if (!isReachable(*listener) || listener->getEventName() != event.getEventName()) {
            continue;
        }
        event.setCurrentTarget(listener->getSceneGraphNode());
        listener->call(&event);
        if (event.isStopped()) {
            break;
        }
    }
}

void EventDispatcher::dispatchKey(const InputEvent& input, Node* scene)
{
    if (!m_enabled) {
        return;
    }
    const bool pressed = input.kind == InputEvent::Kind::KeyPressed;
    const auto code = static_cast<KeyCode>(input.keyCode);
    KeyEvent event(code, pressed);
    for (const auto& entry : orderedListeners(EventListener::Kind::Keyboard, scene)) {
        auto* listener = static_cast<KeyListener*>(entry.get());
        if (!isReachable(*listener)) {
            continue;
        }
        event.setCurrentTarget(listener->m_pNode);
        const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) {
            handler(code, &event);
        }
        if (event.isStopped()) {
            break;
        }
    }
}

} // namespace engine
