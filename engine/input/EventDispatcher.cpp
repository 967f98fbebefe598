#include "engine/input/EventDispatcher.h"

#include "engine/input/AllAtOnceTouchListener.h"
#include "engine/input/CustomEvent.h"
#include "engine/input/CustomEventListener.h"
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

using DrawingOrder = std::unordered_map<const Node*, std::size_t>;

// Position of every node of the tree in drawing order.
void numberInDrawingOrder(Node* node, DrawingOrder& order)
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

Node* rootOf(Node* node)
{
    while (node->getParent()) {
        node = node->getParent();
    }
    return node;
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

const std::function<void(Touch*, Event*)>& oneByOneHandler(const TouchListener& listener,
                                                           TouchEvent::Phase phase)
{
    switch (phase) {
    case TouchEvent::Phase::Moved:
        return listener.onTouchMoved;
    case TouchEvent::Phase::Ended:
        return listener.onTouchEnded;
    default:
        return listener.onTouchCancelled;
    }
}

const AllAtOnceTouchListener::Callback& allAtOnceHandler(const AllAtOnceTouchListener& listener,
                                                         TouchEvent::Phase phase)
{
    switch (phase) {
    case TouchEvent::Phase::Began:
        return listener.onTouchesBegan;
    case TouchEvent::Phase::Moved:
        return listener.onTouchesMoved;
    case TouchEvent::Phase::Ended:
        return listener.onTouchesEnded;
    default:
        return listener.onTouchesCancelled;
    }
}

bool finishes(InputEvent::Kind kind)
{
    return kind == InputEvent::Kind::TouchEnded || kind == InputEvent::Kind::TouchCancelled;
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

CustomEventListener* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(CustomEvent*)> callback)
{
    CustomEventListener* listener = CustomEventListener::create(eventName, std::move(callback));
    addListenerWithFixedPriority(listener, kCustomListenerPriority);
    return listener;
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

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    std::vector<EventListener*> doomed;
    for (const auto& listener : m_listeners) {
        if (listener->getKind() == EventListener::Kind::Custom &&
            static_cast<const CustomEventListener&>(*listener).getEventName() == eventName) {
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

EventDispatcher::ListenerList EventDispatcher::orderedListeners(EventListener::Kind kind, Node* scene) const
{
    ListenerList negative, sceneGraph, positive;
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

    DrawingOrder drawingOrder;
    if (scene && !sceneGraph.empty()) {
        numberInDrawingOrder(scene, drawingOrder);
    } else {
        for (const auto& listener : sceneGraph) {
            Node* root = rootOf(listener->m_pNode);
            if (!drawingOrder.count(root)) {
                numberInDrawingOrder(root, drawingOrder);
            }
        }
    }
    sceneGraph.erase(
        std::remove_if(sceneGraph.begin(), sceneGraph.end(),
                       [&](const auto& listener) { return !drawingOrder.count(listener->m_pNode); }),
        sceneGraph.end());
    std::stable_sort(sceneGraph.begin(), sceneGraph.end(), [&](const auto& a, const auto& b) {
        return drawingOrder.at(a->m_pNode) > drawingOrder.at(b->m_pNode);
    });

    ListenerList ordered = std::move(negative);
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

std::vector<RefPtr<Touch>> EventDispatcher::takeTouches(const InputEvent& input, float viewHeight)
{
    std::vector<RefPtr<Touch>> touches;
    for (const InputEvent::TouchPoint& point : input.touches) {
        const auto found = m_activeTouches.find(point.id);
        if (input.kind == InputEvent::Kind::TouchBegan) {
            // A finger that begins again without having ended starts afresh.
            if (found == m_activeTouches.end() && m_activeTouches.size() >= kMaxTouches) {
                continue;
            }
            forgetClaims(point.id);
            const RefPtr<Touch> touch(Touch::create(point.id, point.location, viewHeight));
            m_activeTouches[point.id] = touch;
            touches.push_back(touch);
            continue;
        }
        if (found == m_activeTouches.end()) {
            continue;
        }
        const RefPtr<Touch> touch = found->second;
        touch->moveTo(point.location);
        if (finishes(input.kind)) {
            m_activeTouches.erase(found);
        }
        touches.push_back(touch);
    }
    return touches;
}

void EventDispatcher::dispatchTouch(const InputEvent& input, Node* scene, float viewHeight)
{
    const std::vector<RefPtr<Touch>> touches = takeTouches(input, viewHeight);
    if (m_enabled && !touches.empty()) {
        const ListenerList oneByOne = orderedListeners(EventListener::Kind::TouchOneByOne, scene);
        std::vector<Touch*> unswallowed;
        for (const auto& touch : touches) {
            if (!dispatchOneByOne(touch.get(), input.kind, oneByOne)) {
                unswallowed.push_back(touch.get());
            }
        }
        if (!unswallowed.empty()) {
            dispatchAllAtOnce(unswallowed, input.kind,
                              orderedListeners(EventListener::Kind::TouchAllAtOnce, scene));
        }
    }
    if (finishes(input.kind)) {
        for (const auto& touch : touches) {
            forgetClaims(touch->getId());
        }
    }
}

bool EventDispatcher::dispatchOneByOne(Touch* touch, InputEvent::Kind kind, const ListenerList& listeners)
{
    const TouchEvent::Phase phase = phaseOf(kind);
    TouchEvent event(phase, {touch});
    for (const auto& entry : listeners) {
        auto* listener = static_cast<TouchListener*>(entry.get());
        if (!isReachable(*listener)) {
            continue;
        }
        event.setCurrentTarget(listener->m_pNode);
        if (phase == TouchEvent::Phase::Began) {
            if (!listener->onTouchBegan || !listener->onTouchBegan(touch, &event)) {
                continue;
            }
            listener->claim(touch->getId());
        } else {
            if (!listener->hasClaimed(touch->getId())) {
                continue;
            }
            const auto& handler = oneByOneHandler(*listener, phase);
            if (handler) {
                handler(touch, &event);
            }
        }
        if (listener->isSwallowTouches() || event.isStopped()) {
            return true;
        }
    }
    return false;
}

void EventDispatcher::dispatchAllAtOnce(const std::vector<Touch*>& touches, InputEvent::Kind kind,
                                        const ListenerList& listeners)
{
    const TouchEvent::Phase phase = phaseOf(kind);
    TouchEvent event(phase, touches);
    for (const auto& entry : listeners) {
        auto* listener = static_cast<AllAtOnceTouchListener*>(entry.get());
        if (!isReachable(*listener)) {
            continue;
        }
        event.setCurrentTarget(listener->m_pNode);
        const auto& handler = allAtOnceHandler(*listener, phase);
        if (handler) {
            handler(touches, &event);
        }
        if (event.isStopped()) {
            return;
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

void EventDispatcher::dispatchEvent(CustomEvent& event)
{
    for (const auto& entry : orderedListeners(EventListener::Kind::Custom, nullptr)) {
        auto* listener = static_cast<CustomEventListener*>(entry.get());
        if (!isReachable(*listener) || listener->getEventName() != event.getEventName()) {
            continue;
        }
        event.setCurrentTarget(listener->m_pNode);
        if (listener->onEvent) {
            listener->onEvent(&event);
        }
        if (event.isStopped()) {
            return;
        }
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* pUserData)
{
    CustomEvent event(eventName, pUserData);
    dispatchEvent(event);
}

} // namespace engine
