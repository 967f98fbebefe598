/*
 * Keeps a tree of components beside the engine's node tree and uses it to route touches, dispatch
 * events and place children by anchors. Only the root of a tree registers a touch listener;
 * onTouchBegan there walks down through touchBegan, front child first, and each component on the
 * way to the taker records a claim that later moves, releases and cancels follow. The component
 * list and the engine's children must change together, so insertion and removal go through
 * insertComponent and detachChildComponent. Touch settings travel the other way, from a child up
 * to the root, through updateTouchEnabledChildren.
 */
#include "gui/Component.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/utility/ReleaseObjectPool.h"
#include "gui/EventArgs.h"
#include "gui/GUIComponentState.h"
#include "gui/GUIType.h"
#include "gui/Window.h"
#include "gui/lua/ScriptObjects.h"

#include "engine/input/AllAtOnceTouchListener.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/loop/Director.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace jqv::gui {

namespace {

constexpr const char* kNonNilArgument = "Argument must be non-nil";
constexpr const char* kUseAddChildComponent =
    "[WARNING] Don't use addChild function, please use addChildComponent.";

// The bits 0 to 26 set in the mask, lowest first.
template <class Visit> void forEachEventBit(int mask, Visit visit)
{
    // The unsigned copy keeps the bit tests free of sign effects. A mask of 5 visits event 1, then
    // event 4; a mask of 0 visits nothing.
    const auto bits = static_cast<std::uint32_t>(mask);
    for (int bit = 0; bit < kGUIEventBitCount; ++bit) {
        const std::uint32_t event = 1u << bit;
        if ((bits & event) != 0) {
            visit(static_cast<GUIEvent>(event));
        }
    }
}

// A null target or a null action matches anything, so a target alone selects all its handlers, and
// two nulls select the whole list.
bool matches(const Invocation& invocation, engine::Ref* pTarget, Invocation::Action action)
{
    return (!pTarget || invocation.getTarget() == pTarget) && (!action || invocation.getAction() == action);
}

} // namespace

Component::Component() = default;

Component::~Component()
{
    // The listener's callbacks hold a bare pointer to this component, so it has to be unregistered
    // before the members go. Children may outlive their parent, which is why clearComponentList
    // resets their parent pointers.
    forgetScriptObject(this);
    unregisterTouchEvent();
    clearComponentList();
    m_pChildComponents.reset();
    m_claimedTouches.clear();
    m_pEventHandlers.reset();
}

Component* Component::create()
{
    auto* pComponent = new Component();
    return engine::finishCreate(pComponent, pComponent->init());
}

bool Component::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_componentState = kComponentState_Normal;
    // Components are placed by their anchor point, which layers ignore.
    setIgnoreAnchorPointForPosition(false);
    setTouchDispatchMode(TouchMode::OneByOne);
    // These setters are virtual and call needsLayout, so a subclass's overrides already run during
    // init and must cope with parts that are not there yet.
    setEnabled(true);
    setSelected(false);
    setHighlighted(false);
    m_touchBlocked = false;
    setAnchor(0);
    setAnchorRect(Rect());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setContentSize(engine::Size());
    return true;
}

// Needs at least one component and a non-null first one. The list ends at the first null: for {a,
// b, null, c}, a gets z order 0, b gets 1, and c is not added.
bool Component::initWithComponents(const std::vector<Component*>& components)
{
    if (!init() || components.empty() || !components.front()) {
        return false;
    }
    int localZOrder = 0;
    for (Component* pComponent : components) {
        if (!pComponent) {
            break;
        }
        addChildComponent(pComponent, localZOrder++);
    }
    return true;
}

// Engine children.

void Component::addChild(engine::Node* pNode)
{
    if (!pNode) {
        debug::logAssertFailure(kNonNilArgument);
        return;
    }
    addChild(pNode, pNode->getLocalZOrder(), pNode->getTag());
}

void Component::addChild(engine::Node* pNode, int localZOrder)
{
    if (!pNode) {
        debug::logAssertFailure(kNonNilArgument);
        return;
    }
    addChild(pNode, localZOrder, pNode->getTag());
}

void Component::addChild(engine::Node* pNode, int localZOrder, int tag)
{
    if (!pNode) {
        debug::logAssertFailure(kNonNilArgument);
        return;
    }
    // A component added as a plain node would be drawn but missing from m_pChildComponents, and no
    // touch would reach it. It is therefore passed on to addChildComponent, with a warning in the
    // log.
    if (auto* pComponent = dynamic_cast<Component*>(pNode)) {
        log::push(log::Gui, log::Warning, kUseAddChildComponent);
        addChildComponent(pComponent, localZOrder, tag);
        return;
    }
    engine::Layer::addChild(pNode, localZOrder, tag);
}

void Component::removeFromParentAndCleanup(bool cleanup)
{
    // With a parent component the cleanup flag has no effect: detachChildComponent passes true to
    // the engine.
    if (m_pParentComponent) {
        m_pParentComponent->removeChildComponent(this);
        return;
    }
    removeFromParent(cleanup);
}

void Component::removeChild(engine::Node* pNode, bool cleanup)
{
    if (auto* pComponent = dynamic_cast<Component*>(pNode)) {
        log::push(log::Gui, log::Warning, kUseAddChildComponent);
        removeChildComponent(pComponent);
        return;
    }
    engine::Layer::removeChild(pNode, cleanup);
}

void Component::removeChildByTag(int tag, bool cleanup)
{
    // Components leave first, through the component list, so that it does not keep an entry for a
    // node the engine has already dropped.
    removeChildComponentByTag(tag);
    engine::Layer::removeChildByTag(tag, cleanup);
}

void Component::reorderChild(engine::Node* pChild, int localZOrder)
{
    // Only marks the component list; its order stays the old one until the next sortAllChildren.
    m_childComponentOrderDirty = true;
    engine::Layer::reorderChild(pChild, localZOrder);
}

void Component::sortAllChildren()
{
    // Touches are offered in the reverse of this order, so it has to agree with the z order. The
    // stable sort keeps children of equal z order as they were inserted, and the later one is
    // asked first.
    if (m_childComponentOrderDirty && m_pChildComponents) {
        std::stable_sort(m_pChildComponents->begin(), m_pChildComponents->end(),
                         [](const engine::RefPtr<Component>& a, const engine::RefPtr<Component>& b) {
                             return a->getLocalZOrder() < b->getLocalZOrder();
                         });
    }
    m_childComponentOrderDirty = false;
    engine::Layer::sortAllChildren();
}

void Component::onEnter()
{
    engine::Layer::onEnter();
}

void Component::onExit()
{
    engine::Layer::onExit();
    // Once the claims are cleared, the rest of a touch in progress is no longer routed through
    // this component.
    unregisterTouchEvent();
    m_claimedTouches.clear();
}

void Component::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                      std::uint32_t parentFlags)
{
    if (isVisible()) {
        // Anchors are applied before the engine's visit, so that the new position already counts
        // in this draw.
        applyToTransformFromAnchor();
    }
    // A touch block lasts until the next visit, which clears it for a hidden component too.
    m_touchBlocked = false;
    engine::Layer::visit(renderer, parentTransform, parentFlags);
}

void Component::setColor(const engine::Color3B& color)
{
    engine::Layer::setColor(color);
}

void Component::setColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    setColor(engine::Color3B(r, g, b));
}

// States.

int Component::getGUIType() const
{
    return kGUI_Component;
}

void Component::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // Enabling sets the state to normal whatever the selected and highlighted flags say; those
    // flags are not touched.
    m_componentState = enabled ? kComponentState_Normal : kComponentState_Disabled;
    needsLayout();
}

void Component::setSelected(bool selected)
{
    m_selected = selected;
    needsLayout();
}

void Component::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    needsLayout();
}

// Hook for subclasses, run after a change of the enabled, selected or highlighted flag. The base
// has nothing to arrange.
void Component::needsLayout()
{
}

// Child components.

void Component::addChildComponent(Component* pComponent)
{
    if (!pComponent) {
        debug::logAssertFailure(kNonNilArgument);
        return;
    }
    insertComponent(pComponent, pComponent->getLocalZOrder(), pComponent->getTag());
}

void Component::addChildComponent(Component* pComponent, int localZOrder)
{
    if (!pComponent) {
        debug::logAssertFailure(kNonNilArgument);
        return;
    }
    insertComponent(pComponent, localZOrder, pComponent->getTag());
}

void Component::addChildComponent(Component* pComponent, int localZOrder, int tag)
{
    if (!pComponent) {
        debug::logAssertFailure(kNonNilArgument);
        return;
    }
    insertComponent(pComponent, localZOrder, tag);
}

void Component::insertComponent(Component* pComponent, int localZOrder, int tag)
{
    if (!pComponent) {
        debug::logAssertFailure(kNonNilArgument);
        return;
    }
    if (!m_pChildComponents) {
        m_pChildComponents = std::make_unique<ComponentList>();
    }
    // A child that sorts after the last one keeps the sorted list sorted.
    if (!m_pChildComponents->empty() && m_pChildComponents->back()->getLocalZOrder() > localZOrder) {
        m_childComponentOrderDirty = true;
    }
    // The child must be in the list before setParentComponent, because the parent then scans the
    // list to learn whether a child wants touches.
    m_pChildComponents->emplace_back(pComponent);
    pComponent->setParentComponent(this);
    // The base version is named explicitly: the override of addChild would send a component back
    // to addChildComponent without end.
    engine::Layer::addChild(pComponent, localZOrder, tag);
    // Comes last because the anchors are worked out from the size of the engine parent, which is
    // set only by the call above.
    pComponent->applyToTransformFromAnchor();
}

void Component::removeChildComponent(Component* pComponent)
{
    if (!pComponent) {
        debug::logAssertFailure(kNonNilArgument);
        return;
    }
    removeComponent(pComponent);
}

void Component::removeComponent(Component* pComponent)
{
    if (!pComponent) {
        debug::logAssertFailure(kNonNilArgument);
        return;
    }
    // A component that is not a direct child is ignored, so a second removal does nothing and the
    // find below cannot miss.
    if (!containsChildComponent(pComponent)) {
        return;
    }
    // Holds the child while the engine and the list give up their references, and serves as the
    // value to search for.
    const engine::RefPtr<Component> keep(pComponent);
    detachChildComponent(pComponent);
    auto& children = *m_pChildComponents;
    children.erase(std::find(children.begin(), children.end(), keep));
}

void Component::removeComponent(int tag)
{
    // Walks a copy because each removal erases from the real list. Every direct child with the tag
    // goes, not just the first.
    for (const engine::RefPtr<Component>& pChild : childComponentsCopy()) {
        if (pChild->getTag() == tag) {
            removeComponent(pChild.get());
        }
    }
}

void Component::removeChildComponentByTag(int tag)
{
    removeComponent(tag);
}

void Component::removeAllChildComponents()
{
    if (!m_pChildComponents) {
        return;
    }
    // The list is emptied before the first child is detached, so code that runs meanwhile sees no
    // half-removed children. The local list keeps them alive until the end. The clear is needed
    // because a moved-from vector has no guaranteed content.
    const ComponentList children = std::move(*m_pChildComponents);
    m_pChildComponents->clear();
    for (const engine::RefPtr<Component>& pChild : children) {
        detachChildComponent(pChild.get());
    }
}

// Cuts the parent link and the engine link but leaves the entry in m_pChildComponents to the
// caller. The base removeChild is named explicitly, since the override would lead back into
// removeChildComponent.
void Component::detachChildComponent(Component* pComponent)
{
    pComponent->setParentComponent(nullptr);
    engine::Layer::removeChild(pComponent, true);
    utility::ReleaseObjectPool::push(pComponent);
}

void Component::clearComponentList()
{
    if (!m_pChildComponents) {
        return;
    }
    for (const engine::RefPtr<Component>& pChild : *m_pChildComponents) {
        pChild->setParentComponent(nullptr);
    }
    m_pChildComponents->clear();
}

bool Component::hasChildComponents() const
{
    return m_pChildComponents && !m_pChildComponents->empty();
}

// The copy holds a reference to each child, so a walk over it stays valid when a handler adds or
// removes children.
Component::ComponentList Component::childComponentsCopy() const
{
    return m_pChildComponents ? *m_pChildComponents : ComponentList();
}

bool Component::containsChildComponent(const Component* pComponent) const
{
    if (!pComponent || !m_pChildComponents) {
        return false;
    }
    return std::any_of(
        m_pChildComponents->begin(), m_pChildComponents->end(),
        [pComponent](const engine::RefPtr<Component>& pChild) { return pChild.get() == pComponent; });
}

// Ignores a component that is not a direct child. Sorting is left to the next sortAllChildren.
void Component::reorderChildComponent(Component* pComponent, int localZOrder)
{
    if (!pComponent) {
        debug::logAssertFailure(kNonNilArgument);
        return;
    }
    if (containsChildComponent(pComponent)) {
        reorderChild(pComponent, localZOrder);
    }
}

// Looks through all direct children before going deeper, so a direct child wins over a namesake
// further down an earlier branch. The component itself is not tested, and an empty name finds
// nothing.
Component* Component::findChildComponentByName(const std::string& name) const
{
    if (name.empty() || !m_pChildComponents) {
        return nullptr;
    }
    for (const engine::RefPtr<Component>& pChild : *m_pChildComponents) {
        if (pChild->getName() == name) {
            return pChild.get();
        }
    }
    for (const engine::RefPtr<Component>& pChild : *m_pChildComponents) {
        if (Component* pFound = pChild->findChildComponentByName(name)) {
            return pFound;
        }
    }
    return nullptr;
}

// Same search order as by name: direct children first, then each branch in depth.
Component* Component::findChildComponentByTag(int tag) const
{
    if (!m_pChildComponents) {
        return nullptr;
    }
    for (const engine::RefPtr<Component>& pChild : *m_pChildComponents) {
        if (pChild->getTag() == tag) {
            return pChild.get();
        }
    }
    for (const engine::RefPtr<Component>& pChild : *m_pChildComponents) {
        if (Component* pFound = pChild->findChildComponentByTag(tag)) {
            return pFound;
        }
    }
    return nullptr;
}

void Component::setParentComponent(Component* pParent)
{
    // Only a root may own a listener, so a component that gets a parent gives its own up first.
    unregisterTouchEvent();
    m_pParentComponent = pParent;
    if (!pParent) {
        return;
    }
    // Refreshes this component's own flag about its children, which needToCallTouchHandler reads
    // next.
    updateTouchLevel();
    // A child that takes no touches leaves every level above as it was, so that a row of many such
    // children costs no walk over its siblings for each one.
    if (needToCallTouchHandler()) {
        pParent->updateTouchEnabledChildren();
    }
}

// Starts at the parent, so a window asking for its window gets an outer one or null. The cast
// relies on kGUI_Window being returned by Window objects only.
Window* Component::getParentWindow() const
{
    for (Component* pParent = m_pParentComponent; pParent; pParent = pParent->m_pParentComponent) {
        if (pParent->getGUIType() == kGUI_Window) {
            return static_cast<Window*>(pParent);
        }
    }
    return nullptr;
}

// Tests direct children only. Their bounding boxes are in this component's space, so the rectangle
// has to be given in that space as well.
std::vector<Component*> Component::selectChildComponentsInsideRect(const engine::Rect& rect) const
{
    std::vector<Component*> selected;
    for (const engine::RefPtr<Component>& pChild : childComponentsCopy()) {
        if (pChild->intersectsRect(rect)) {
            selected.push_back(pChild.get());
        }
    }
    return selected;
}

std::vector<Component*> Component::selectChildComponentsOutsideRect(const engine::Rect& rect) const
{
    std::vector<Component*> selected;
    for (const engine::RefPtr<Component>& pChild : childComponentsCopy()) {
        if (!pChild->intersectsRect(rect)) {
            selected.push_back(pChild.get());
        }
    }
    return selected;
}

// Anchor layout.

void Component::setAnchor(EnumFlags<Anchor> anchor)
{
    // An equal value leaves the transform clean, so a caller may set the same anchors repeatedly
    // at no cost.
    if (anchor != m_anchor) {
        m_anchor = anchor;
        markTransformDirty();
    }
}

void Component::setAnchor(int anchor)
{
    setAnchor(EnumFlags<Anchor>(anchor));
}

void Component::addAnchor(Anchor anchor)
{
    if (m_anchor != EnumFlags<Anchor>(anchor)) {
        m_anchor.set(anchor);
        markTransformDirty();
    }
}

void Component::setAnchorRect(const Rect& rect)
{
    if (m_anchorRect != rect) {
        m_anchorRect = rect;
        markTransformDirty();
    }
}

// Works out each axis separately from the parent's size, or the window's size without a parent. No
// anchors means the position is left to the caller, and a parent of default size is skipped
// because there is nothing to measure against.
void Component::applyToTransformFromAnchor()
{
    if (m_anchor.isEmpty()) {
        return;
    }
    const engine::Node* pParent = getParent();
    const engine::Size parentSize =
        pParent ? pParent->getContentSize() : engine::Director::getInstance().getWinSize();
    if (parentSize == engine::Size()) {
        return;
    }
    const Rect& margin = m_anchorRect;
    float x = getPositionX();
    float y = getPositionY();
    engine::Size size = getContentSize();
    bool stretched = false;
    // Opposite edges are tested first, since the single-edge branches would otherwise catch them.
    // The margins shift the position but do not shorten the size: with a parent height of 200,
    // bottom 10 and top 30, y is 10 + 100 - 30 = 80 and the height is 200.
    if (m_anchor.has(Anchor::kTop) && m_anchor.has(Anchor::kBottom)) {
        y = margin.bottom + parentSize.height * 0.5f - margin.top;
        size.height = parentSize.height;
        stretched = true;
    } else if (m_anchor.has(Anchor::kVerticalCenter)) {
        y = margin.bottom + parentSize.height * 0.5f - margin.top;
    } else if (m_anchor.has(Anchor::kTop)) {
        // With the same numbers, the top anchor alone gives 200 - 30 = 170. The centre anchor
        // above it wins over a single edge.
        y = parentSize.height - margin.top;
    } else if (m_anchor.has(Anchor::kBottom)) {
        y = margin.bottom;
    }
    if (m_anchor.has(Anchor::kLeft) && m_anchor.has(Anchor::kRight)) {
        x = margin.left + parentSize.width * 0.5f - margin.right;
        size.width = parentSize.width;
        stretched = true;
    } else if (m_anchor.has(Anchor::kHorizontalCenter)) {
        x = margin.left + parentSize.width * 0.5f - margin.right;
    } else if (m_anchor.has(Anchor::kRight)) {
        x = parentSize.width - margin.right;
    } else if (m_anchor.has(Anchor::kLeft)) {
        x = margin.left;
    }
    // An unchanged position leaves the transform clean: an anchored subtree is not moved at every draw.
    if (getNumberOfRunningActions() == 0 && getPosition() != engine::Vec2(x, y)) {
        // Skipped while an action runs, so that a moving component is not pulled back to its
        // anchor. A stretched size is still applied below.
        setPosition(x, y);
    }
    if (stretched) {
        setContentSize(size);
    }
}

void Component::applyToTransformFromAnchorRecursive()
{
    sortAllChildren();
    // By index and holding each child, so that nothing is copied and a list changed meanwhile is
    // still walked safely.
    for (std::size_t i = 0; m_pChildComponents && i < m_pChildComponents->size(); ++i) {
        const engine::RefPtr<Component> pChild = (*m_pChildComponents)[i];
        pChild->applyToTransformFromAnchorRecursive();
    }
    applyToTransformFromAnchor();
}

// Follows the engine's parents rather than the component parents, so a hidden plain node in
// between counts too.
bool Component::isVisibleUpToRoot() const
{
    for (const engine::Node* pNode = this; pNode; pNode = pNode->getParent()) {
        if (!pNode->isVisible()) {
            return false;
        }
    }
    return true;
}

bool Component::intersectsRect(const engine::Rect& rect) const
{
    return getBoundingBox().intersectsRect(rect);
}

bool Component::intersectsParentViewRect() const
{
    const engine::Node* pParent = getParent();
    const engine::Size viewSize =
        pParent ? pParent->getContentSize() : engine::Director::getInstance().getWinSize();
    // The bounding box is in the parent's space, where the parent's area starts at the origin; a
    // component without a parent is compared with the window.
    return intersectsRect(engine::Rect(engine::Vec2(), viewSize));
}

// Events.

void Component::notifyEventHandlers(int mask, EventArgs* pArgs)
{
    if (!m_pEventHandlers) {
        return;
    }
    // A handler may drop the last outside reference to this component or its table; these two
    // references keep both alive until the loop ends.
    const engine::RefPtr<Component> keepSelf(this);
    const std::shared_ptr<EventHandlerTable> pTable = m_pEventHandlers;
    // Handlers get an arguments object even when the caller passed none, and all of them share the
    // same one.
    const engine::RefPtr<EventArgs> pKeptArgs(pArgs ? pArgs : EventArgs::create());
    forEachEventBit(mask, [this, &pTable, &pKeptArgs](GUIEvent event) {
        const auto found = pTable->find(event);
        if (found == pTable->end()) {
            return;
        }
        // Handlers may add or remove handlers, so the list is copied. One removed during the loop
        // is still called for this event, but later bits of the mask are looked up afresh and see
        // the change.
        const InvocationList invocations = found->second;
        for (const Invocation& invocation : invocations) {
            invocation.invoke(this, pKeptArgs.get());
        }
    });
}

void Component::addEventHandlers(engine::Ref* pTarget, EventAction action, int mask, engine::Ref* pData)
{
    forEachEventBit(mask, [&](GUIEvent event) { addEventHandler(pTarget, action, event, pData); });
}

// Ignores a null target or action. Duplicates are not filtered: a handler added twice for an event
// is called twice.
void Component::addEventHandler(engine::Ref* pTarget, EventAction action, GUIEvent event, engine::Ref* pData)
{
    if (!pTarget || !action) {
        return;
    }
    dispatchListforEvent(event).emplace_back(pTarget, action, event, pData);
}

void Component::removeEventHandlers(engine::Ref* pTarget, EventAction action, int mask)
{
    if (!m_pEventHandlers) {
        return;
    }
    forEachEventBit(mask, [&](GUIEvent event) { removeEventHandler(pTarget, action, event); });
}

void Component::removeEventHandler(engine::Ref* pTarget, EventAction action, GUIEvent event)
{
    if (!m_pEventHandlers) {
        return;
    }
    const auto found = m_pEventHandlers->find(event);
    if (found == m_pEventHandlers->end()) {
        return;
    }
    InvocationList& invocations = found->second;
    invocations.erase(std::remove_if(invocations.begin(), invocations.end(),
                                     [pTarget, action](const Invocation& invocation) {
                                         return matches(invocation, pTarget, action);
                                     }),
                      invocations.end());
}

bool Component::hasEventHandler(engine::Ref* pTarget, EventAction action, GUIEvent event)
{
    // Two nulls would match any handler, so here they count as no question and give false. The
    // lookup uses find, which creates no empty list as dispatchListforEvent does.
    if (!m_pEventHandlers || (!pTarget && !action)) {
        return false;
    }
    const auto found = m_pEventHandlers->find(event);
    if (found == m_pEventHandlers->end()) {
        return false;
    }
    return std::any_of(
        found->second.begin(), found->second.end(),
        [pTarget, action](const Invocation& invocation) { return matches(invocation, pTarget, action); });
}

// Creates the table on first use and an empty list for an event not seen before, so a component
// without handlers costs only a null pointer.
Component::InvocationList& Component::dispatchListforEvent(GUIEvent event)
{
    if (!m_pEventHandlers) {
        m_pEventHandlers = std::make_shared<EventHandlerTable>();
        m_pEventHandlers->reserve(kGUIEventBitCount);
    }
    return (*m_pEventHandlers)[event];
}

// Touch registration.

bool Component::needToCallTouchHandler() const
{
    // True when the component or something below it wants touches. A parent skips the whole branch
    // when this is false, so the flag must be refreshed up the chain after each change.
    return isTouchEnabled() || (isTouchEnabledForChildlen() && m_containsTouchEnabledChildren);
}

void Component::setTouchEnabled(bool enabled)
{
    if (enabled == isTouchEnabled()) {
        return;
    }
    engine::Layer::setTouchEnabled(enabled);
    // A component with a parent has no listener of its own; the levels above recompute their
    // flags, and the root registers or unregisters.
    if (m_pParentComponent) {
        m_pParentComponent->updateTouchEnabledChildren();
        return;
    }
    if (enabled || (m_containsTouchEnabledChildren && m_touchEnabledForChildren)) {
        // Reached by a root only. It also keeps its listener when its own touches go off but a
        // child still needs them.
        registerTouchEvent();
    } else {
        unregisterTouchEvent();
    }
}

void Component::setTouchEnabledForChildlen(bool enabled)
{
    m_touchEnabledForChildren = enabled;
    updateTouchEnabledChildren();
}

void Component::setTouchDispatchMode(TouchMode mode)
{
    if (mode == getTouchMode()) {
        return;
    }
    setTouchMode(mode);
    // The kind of listener is chosen when it is made, so touches are switched off and on to have a
    // root replace it. With touches off, storing the mode is enough.
    if (isTouchEnabled()) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void Component::updateTouchEnabledChildren()
{
    // Goes from the bottom up, because each level reads the flags of the level below.
    for (Component* pLevel = this; pLevel; pLevel = pLevel->m_pParentComponent) {
        pLevel->updateTouchLevel();
    }
}

void Component::updateTouchLevel()
{
    m_containsTouchEnabledChildren = false;
    if (!m_pChildComponents) {
        return;
    }
    m_containsTouchEnabledChildren =
        std::any_of(m_pChildComponents->begin(), m_pChildComponents->end(),
                    [](const engine::RefPtr<Component>& pChild) { return pChild->needToCallTouchHandler(); });
    // When no child wants touches, a component that has its own touches enabled falls through both
    // branches and keeps its listener.
    if (m_containsTouchEnabledChildren && isTouchEnabledForChildlen()) {
        registerTouchEvent();
    } else if (!isTouchEnabled()) {
        unregisterTouchEvent();
    }
}

void Component::registerTouchEvent()
{
    if (!isRoot() || m_touchListenerRegistered) {
        return;
    }
    m_touchListenerRegistered = true;
    if (!m_pTouchListener) {
        m_pTouchListener = makeTouchEventListener();
        engine::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(
            m_pTouchListener.get(), this);
    }
}

void Component::unregisterTouchEvent()
{
    if (!m_touchListenerRegistered) {
        return;
    }
    // A component may be destroyed after the director is gone; then there is no dispatcher to
    // leave, and only the member is reset.
    if (m_pTouchListener && engine::Director::hasInstance()) {
        engine::Director::getInstance().getEventDispatcher().removeListener(m_pTouchListener.get());
    }
    m_pTouchListener.reset();
    m_touchListenerRegistered = false;
}

engine::EventListener* Component::makeTouchEventListener()
{
    if (getTouchDispatchMode() == TouchMode::OneByOne) {
        engine::TouchListener* pListener = engine::TouchListener::create();
        // Read once, when the listener is made; this listener does not follow a later change of
        // the setting.
        pListener->setSwallowTouches(isSwallowsTouches());
        pListener->onTouchBegan = [this](engine::Touch* pTouch, engine::Event* pEvent) {
            return onTouchBegan(pTouch, pEvent);
        };
        pListener->onTouchMoved = [this](engine::Touch* pTouch, engine::Event* pEvent) {
            onTouchMoved(pTouch, pEvent);
        };
        pListener->onTouchEnded = [this](engine::Touch* pTouch, engine::Event* pEvent) {
            onTouchEnded(pTouch, pEvent);
        };
        pListener->onTouchCancelled = [this](engine::Touch* pTouch, engine::Event* pEvent) {
            onTouchCancelled(pTouch, pEvent);
        };
        return pListener;
    }
    engine::AllAtOnceTouchListener* pListener = engine::AllAtOnceTouchListener::create();
    pListener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event* pEvent) {
        onTouchesBegan(touches, pEvent);
    };
    pListener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event* pEvent) {
        onTouchesMoved(touches, pEvent);
    };
    pListener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches, engine::Event* pEvent) {
        onTouchesEnded(touches, pEvent);
    };
    pListener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& touches,
                                           engine::Event* pEvent) { onTouchesCancelled(touches, pEvent); };
    return pListener;
}

// Touch entry points.

bool Component::onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent)
{
    // The method has two callers. The listener calls it on a root, which routes the touch into the
    // tree; touchBegan calls it on a component inside the tree, where the answer is just the hit
    // test.
    if (!isRoot()) {
        return isTouchInside(pTouch);
    }
    if (!needToCallTouchHandler()) {
        return false;
    }
    const engine::RefPtr<Component> keepSelf(this);
    return touchBegan(pTouch, pEvent);
}

void Component::onTouchMoved(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (isRoot() && needToCallTouchHandler() && hasClaimTouchEvent(pTouch->getId())) {
        const engine::RefPtr<Component> keepSelf(this);
        touchMoved(pTouch, pEvent);
    }
}

void Component::onTouchEnded(engine::Touch* pTouch, engine::Event* pEvent)
{
    // Unlike a move, a release is not held back by needToCallTouchHandler: a touch claimed before
    // the touches were switched off must still be able to clear its claims.
    if (isRoot() && hasClaimTouchEvent(pTouch->getId())) {
        const engine::RefPtr<Component> keepSelf(this);
        touchEnded(pTouch, pEvent);
    }
}

void Component::onTouchCancelled(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (isRoot() && hasClaimTouchEvent(pTouch->getId())) {
        const engine::RefPtr<Component> keepSelf(this);
        touchCancelled(pTouch, pEvent);
    }
}

// Routing inside the tree.

bool Component::touchBegan(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (!isVisible()) {
        return false;
    }
    const int id = pTouch->getId();
    // Children come before the component itself, since they lie in front of it. Each level that
    // gets true adds a claim, which leaves a trail from the root to the taker.
    if (touchBeganChildren(pTouch, pEvent)) {
        addClaimTouchEvent(id);
        return true;
    }
    // A root must stop here: its onTouchBegan leads back to this method, and the two would call
    // each other endlessly.
    if (isRoot()) {
        return false;
    }
    if (isTouchEnabled() && getTouchDispatchMode() == TouchMode::OneByOne && onTouchBegan(pTouch, pEvent)) {
        addClaimTouchEvent(id);
        return true;
    }
    return false;
}

bool Component::touchMoved(engine::Touch* pTouch, engine::Event* pEvent)
{
    const int id = pTouch->getId();
    if (touchMovedChildren(pTouch, pEvent)) {
        return true;
    }
    if (isRoot() || !isTouchEnabled() || !hasClaimTouchEvent(id)) {
        return false;
    }
    // Reached when no child holds the touch, so the move goes to the component that took it.
    onTouchMoved(pTouch, pEvent);
    return true;
}

bool Component::touchEnded(engine::Touch* pTouch, engine::Event* pEvent)
{
    const int id = pTouch->getId();
    if (touchEndedChildren(pTouch, pEvent)) {
        removeClaimTouchEvent(id);
        return true;
    }
    if (isRoot() || !hasClaimTouchEvent(id)) {
        return false;
    }
    // With touches switched off meanwhile the handler is skipped, but the claim below is still
    // removed, so the id is free for the next touch.
    if (isTouchEnabled()) {
        onTouchEnded(pTouch, pEvent);
    }
    removeClaimTouchEvent(id);
    return true;
}

bool Component::touchCancelled(engine::Touch* pTouch, engine::Event* pEvent)
{
    const int id = pTouch->getId();
    if (touchCancelledChildren(pTouch, pEvent)) {
        removeClaimTouchEvent(id);
        return true;
    }
    if (isRoot() || !hasClaimTouchEvent(id)) {
        return false;
    }
    if (isTouchEnabled()) {
        onTouchCancelled(pTouch, pEvent);
    }
    removeClaimTouchEvent(id);
    return true;
}

bool Component::touchBeganChildren(engine::Touch* pTouch, engine::Event* pEvent)
{
    const ComponentList children = childComponentsCopy();
    // Backwards through the list, which is sorted by rising z order: with children at 0, 1 and 2,
    // the one at 2 is asked first, and the first taker ends the search.
    for (auto pChild = children.rbegin(); pChild != children.rend(); ++pChild) {
        if ((*pChild)->needToCallTouchHandler() && (*pChild)->touchBegan(pTouch, pEvent)) {
            return true;
        }
    }
    return false;
}

bool Component::touchMovedChildren(engine::Touch* pTouch, engine::Event* pEvent)
{
    const ComponentList children = childComponentsCopy();
    for (auto pChild = children.rbegin(); pChild != children.rend(); ++pChild) {
        if ((*pChild)->needToCallTouchHandler() && (*pChild)->hasClaimTouchEvent(pTouch->getId())) {
            (*pChild)->touchMoved(pTouch, pEvent);
            return true;
        }
    }
    return false;
}

bool Component::touchEndedChildren(engine::Touch* pTouch, engine::Event* pEvent)
{
    const ComponentList children = childComponentsCopy();
    for (auto pChild = children.rbegin(); pChild != children.rend(); ++pChild) {
        // Asks only for the claim, not for needToCallTouchHandler, so that a child switched off
        // during the touch still gets to drop it.
        if ((*pChild)->hasClaimTouchEvent(pTouch->getId())) {
            (*pChild)->touchEnded(pTouch, pEvent);
            return true;
        }
    }
    return false;
}

bool Component::touchCancelledChildren(engine::Touch* pTouch, engine::Event* pEvent)
{
    const ComponentList children = childComponentsCopy();
    for (auto pChild = children.rbegin(); pChild != children.rend(); ++pChild) {
        if ((*pChild)->hasClaimTouchEvent(pTouch->getId())) {
            (*pChild)->touchCancelled(pTouch, pEvent);
            return true;
        }
    }
    return false;
}

// No handler runs during this walk, so it needs no copy of the list.
bool Component::hasClaimTouchEventRecursive(int touchId) const
{
    if (m_pChildComponents) {
        for (const engine::RefPtr<Component>& pChild : *m_pChildComponents) {
            if (pChild->hasClaimTouchEventRecursive(touchId)) {
                return true;
            }
        }
    }
    return hasClaimTouchEvent(touchId);
}

bool Component::isTouchInside(engine::Touch* pTouch) const
{
    for (const engine::Node* pNode = this; pNode; pNode = pNode->getParent()) {
        if (!pNode->isVisible()) {
            return false;
        }
    }
    // A block on any component above covers the whole branch below it.
    for (const Component* pComponent = this; pComponent; pComponent = pComponent->m_pParentComponent) {
        if (pComponent->m_touchBlocked) {
            return false;
        }
    }
    const engine::Node* pParent = getParent();
    // The bounding box is in the parent's space, so the touch is converted to that space. The
    // boxes of the ancestors are not consulted: a child that sticks out of its parent can still be
    // hit there.
    const engine::Vec2 location = pParent ? pParent->convertTouchToNodeSpace(pTouch) : pTouch->getLocation();
    return getBoundingBox().containsPoint(location);
}

} // namespace jqv::gui
