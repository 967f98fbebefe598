#pragma once

#include "base/utility/EnumFlags.h"
#include "base/utility/MultiID.h"
#include "gui/Anchor.h"
#include "gui/GUIEvent.h"
#include "gui/Invocation.h"
#include "gui/Rect.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

#include <boost/container/flat_map.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class EventListener;
}

namespace jqv::gui {

class EventArgs;
class Window;

// The base of every element on screen. Beside the engine's children it keeps a list of child
// components, in insertion order re-sorted stably by z whenever the engine's children are sorted.
//
// Layout: a component with anchor flags is pinned to edges or centres of its engine parent (the
// window when it has none) with the margins of its anchor rectangle, at every draw and when it is
// inserted. Its anchor point positions it (the engine's layers ignore theirs).
//
// Touches: only a root component (one without a parent component) registers a listener with the
// engine, once some component below it needs touches; it hands each touch down its tree, the child
// drawn on top first, and every component on the way back up claims the touch's id, so that its
// moves and end follow the same path.
//
// Components report what happens to them through their event handler table (`notifyEventHandlers`).
// A removed child passes through the release pool, so a handler may remove the component it was
// called for and still use it until the next frame. Main thread only.
class Component : public engine::Layer {
public:
    using ComponentList = std::vector<engine::RefPtr<Component>>;
    using EventAction = Invocation::Action;
    using InvocationList = std::vector<Invocation>;
    using EventHandlerTable = boost::container::flat_map<GUIEvent, InvocationList>;
    using TouchMode = engine::Layer::TouchMode;

    static Component* create();

    using engine::Layer::addChild;
    // A component given to these is added as a child component, with a warning.
    void addChild(engine::Node* pNode) override;
    void addChild(engine::Node* pNode, int localZOrder) override;
    void addChild(engine::Node* pNode, int localZOrder, int tag) override;
    // Through the parent component's removal when there is one.
    void removeFromParentAndCleanup(bool cleanup);
    // A component given to this is removed as a child component, with a warning.
    void removeChild(engine::Node* pNode, bool cleanup = true) override;
    void removeChildByTag(int tag, bool cleanup = true);
    void reorderChild(engine::Node* pChild, int localZOrder) override;
    void sortAllChildren() override;
    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;
    void setColor(const engine::Color3B& color) override;
    bool init() override;
    // On a root: the entry of touch routing. On any other component: the default acceptance test of
    // a touch offered by its parent (began) and the widgets' own reactions (the others).
    bool onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchMoved(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchEnded(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchCancelled(engine::Touch* pTouch, engine::Event* pEvent) override;

    virtual int getGUIType() const;
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool selected);
    virtual bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted() const { return m_highlighted; }
    virtual void setTouchEnabledForChildlen(bool enabled);
    virtual bool isTouchEnabledForChildlen() const { return m_touchEnabledForChildren; }
    // The direct children whose bounding box intersects the rectangle, or does not.
    virtual std::vector<Component*> selectChildComponentsInsideRect(const engine::Rect& rect) const;
    virtual std::vector<Component*> selectChildComponentsOutsideRect(const engine::Rect& rect) const;
    // Routing inside the tree; true when this component or one below it took the touch.
    virtual bool touchBegan(engine::Touch* pTouch, engine::Event* pEvent);
    virtual bool touchMoved(engine::Touch* pTouch, engine::Event* pEvent);
    virtual bool touchEnded(engine::Touch* pTouch, engine::Event* pEvent);
    virtual bool touchCancelled(engine::Touch* pTouch, engine::Event* pEvent);
    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return engine::Layer::isTouchEnabled(); }
    // False when this component or an engine ancestor is hidden, or this component or an ancestor
    // component refused a touch since its last draw; otherwise whether the touch lies in the bounding box.
    virtual bool isTouchInside(engine::Touch* pTouch) const;
    // The widgets refresh their look here.
    virtual void needsLayout();
    virtual void setTouchDispatchMode(TouchMode mode);
    virtual TouchMode getTouchDispatchMode() const { return getTouchMode(); }
    // Calls the handlers of each bit 0 to 26 of the mask in ascending order, each bit's handlers in
    // subscription order, all with the same arguments (made with bit 0x200 when null). The handlers
    // of a bit are copied first, so a handler that adds or removes handlers changes the next dispatch.
    virtual void notifyEventHandlers(int mask, EventArgs* pArgs);
    // One subscription per bit 0 to 26 of the mask; none for a null target or action.
    virtual void addEventHandlers(engine::Ref* pTarget, EventAction action, int mask, engine::Ref* pData);
    virtual void removeEventHandlers(engine::Ref* pTarget, EventAction action, int mask);
    // False when neither target nor action is given.
    virtual bool hasEventHandler(engine::Ref* pTarget, EventAction action, GUIEvent event);
    using engine::Layer::setColor;
    virtual void setColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    virtual void addChildComponent(Component* pComponent);
    virtual void addChildComponent(Component* pComponent, int localZOrder);
    virtual void addChildComponent(Component* pComponent, int localZOrder, int tag);
    virtual void removeChildComponent(Component* pComponent);
    // Every direct child with the tag.
    virtual void removeChildComponentByTag(int tag);
    virtual void removeAllChildComponents();
    virtual bool hasChildComponents() const;
    // Null before the first insertion.
    virtual const ComponentList* getChildComponents() const { return m_pChildComponents.get(); }
    virtual void insertComponent(Component* pComponent, int localZOrder, int tag);
    virtual void removeComponent(Component* pComponent);
    virtual void removeComponent(int tag);

    void addEventHandler(engine::Ref* pTarget, EventAction action, GUIEvent event, engine::Ref* pData);
    // Removes the subscriptions of the event whose target and action match, a null target or action
    // matching any; with neither given, every subscription of the event.
    void removeEventHandler(engine::Ref* pTarget, EventAction action, GUIEvent event);
    // The subscriptions of the event, made (with the table) when missing.
    InvocationList& dispatchListforEvent(GUIEvent event);

    bool containsChildComponent(const Component* pComponent) const;
    void reorderChildComponent(Component* pComponent, int localZOrder);
    // A direct child first (in list order), then each child's subtree in turn; null for an empty name.
    Component* findChildComponentByName(const std::string& name) const;
    template <class T> T* findChildComponentByName(const std::string& name) const
    {
        return dynamic_cast<T*>(findChildComponentByName(name));
    }
    Component* findChildComponentByTag(int tag) const;
    template <class T> T* findChildComponentByTag(int tag) const
    {
        return dynamic_cast<T*>(findChildComponentByTag(tag));
    }
    Component* getParentComponent() const { return m_pParentComponent; }
    void setParentComponent(Component* pParent);
    // The nearest ancestor component that is a window.
    Window* getParentWindow() const;

    void setAnchor(EnumFlags<Anchor> anchor);
    void setAnchor(int anchor);
    void addAnchor(Anchor anchor);
    EnumFlags<Anchor> getAnchor() const { return m_anchor; }
    void setAnchorRect(const Rect& rect);
    const Rect& getAnchorRect() const { return m_anchorRect; }
    // Places this component by its anchors in its engine parent; while an action runs on it the
    // action keeps the position, but a stretched side follows the parent still.
    void applyToTransformFromAnchor();
    // The children's layouts first, then this component's.
    void applyToTransformFromAnchorRecursive();
    bool intersectsRect(const engine::Rect& rect) const;
    // Whether the bounding box meets the engine parent's area (the window's without a parent).
    bool intersectsParentViewRect() const;

    int getComponentState() const { return m_componentState; }
    void setComponentState(int state) { m_componentState = state; }
    void setEnabledContentSize(bool enabled) { m_enabledContentSize = enabled; }
    bool isEnabledContentSize() const { return m_enabledContentSize; }
    // Set by a scroll container that refuses a touch; cleared at the component's next draw.
    void setTouchBlocked(bool blocked) { m_touchBlocked = blocked; }
    bool isTouchBlocked() const { return m_touchBlocked; }
    // Whether this node and every node above it are visible: a touch on a hidden branch is not taken.
    bool isVisibleUpToRoot() const;
    void setTapSound(const MultiID& sound) { m_tapSound = sound; }
    const MultiID& getTapSound() const { return m_tapSound; }

    void registerTouchEvent();
    void unregisterTouchEvent();
    bool isTouchEventRegistered() const { return m_touchListenerRegistered; }
    void updateTouchEnabledChildren();
    bool isContainTouchEnabledChildren() const { return m_containsTouchEnabledChildren; }
    bool needToCallTouchHandler() const;
    void addClaimTouchEvent(int touchId) { m_claimedTouches.insert(touchId); }
    void removeClaimTouchEvent(int touchId) { m_claimedTouches.erase(touchId); }
    bool hasClaimTouchEvent(int touchId) const { return m_claimedTouches.count(touchId) != 0; }
    bool hasClaimTouchEventRecursive(int touchId) const;
    bool touchBeganChildren(engine::Touch* pTouch, engine::Event* pEvent);
    bool touchMovedChildren(engine::Touch* pTouch, engine::Event* pEvent);
    bool touchEndedChildren(engine::Touch* pTouch, engine::Event* pEvent);
    bool touchCancelledChildren(engine::Touch* pTouch, engine::Event* pEvent);

protected:
    Component();
    ~Component() override;

    // The component's initialisation, then `components` added with z 0, 1, 2 ... up to the first null
    // one; false when the first is null.
    bool initWithComponents(const std::vector<Component*>& components);
    engine::EventListener* makeTouchEventListener();

private:
    void clearComponentList();
    void detachChildComponent(Component* pComponent);
    ComponentList childComponentsCopy() const;
    // Whether a child takes touches, and the listener that follows from it, for this level only.
    void updateTouchLevel();
    bool isRoot() const { return m_pParentComponent == nullptr; }

    Component* m_pParentComponent = nullptr;
    std::unique_ptr<ComponentList> m_pChildComponents;
    int m_componentState = 1;
    std::shared_ptr<EventHandlerTable> m_pEventHandlers;
    EnumFlags<Anchor> m_anchor;
    Rect m_anchorRect;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_enabledContentSize = false;
    bool m_touchBlocked = false;
    bool m_containsTouchEnabledChildren = false;
    bool m_touchListenerRegistered = false;
    bool m_touchEnabledForChildren = true;
    std::set<int> m_claimedTouches;
    MultiID m_tapSound;
    engine::RefPtr<engine::EventListener> m_pTouchListener;
    // Set when a child component's z changes or one is inserted; the list follows at the next sort.
    bool m_childComponentOrderDirty = false;
};

} // namespace jqv::gui
