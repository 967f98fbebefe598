/*
 * Keeps the scene tree's links, draw order, life cycle and inherited appearance, and turns a visit
 * of the tree into transforms and draw calls. Geometry setters store a value and raise dirty
 * flags, which the next visit hands to the children and clears, while opacity and colour are
 * pushed down the tree as soon as they are set. Timers and actions live in the scheduler and the
 * action manager, keyed by the node, and start paused unless it is running. Life cycle calls loop
 * over retained copies of the children, and a visit survives changes to the list through
 * ChildWalk.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/log/Log.h"
#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// One counter serves the nodes of all parents. The first number is 1, and a later number sorts
// after an earlier one at equal z.
unsigned long long nextOrderOfArrival()
{
    static unsigned long long counter = 0;
    return ++counter;
}

// Callbacks such as onExit may add or remove children, which would upset a loop over the live
// list. The copy stays fixed and its references keep each child alive until the loop ends.
std::vector<RefPtr<Node>> retainedCopy(const RefVector<Node>& nodes)
{
    return std::vector<RefPtr<Node>>(nodes.begin(), nodes.end());
}

} // namespace

Node* Node::create()
{
    auto* node = new Node;
    return finishCreate(node, node->init());
}

bool Node::init()
{
    return true;
}

Node::Node() = default;

Node::~Node()
{
    // A child may outlive this node through a reference held elsewhere, so its back pointer must
    // not be left dangling.
    for (Node* child : m_children) {
        child->m_pParent = nullptr;
    }
    m_children.clear();
    // A node can be destroyed when there is no director, and then there is nothing to unregister
    // from. Otherwise timers and listeners keyed by this address must go before the memory does.
    if (Director::hasInstance()) {
        Director& director = Director::getInstance();
        director.getScheduler().unscheduleAllForTarget(this);
        director.getEventDispatcher().removeEventListenersForTarget(this);
    }
}

void Node::addChild(Node* child)
{
    if (child) {
        // The shorter overloads fill in the child's current z and tag and end in the overload with
        // a tag, so an override of that one sees these additions too.
        addChild(child, child->m_localZOrder, child->m_tag);
    }
}

void Node::addChild(Node* child, int localZOrder)
{
    if (child) {
        addChild(child, localZOrder, child->m_tag);
    }
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    // A child that has a parent is refused, not moved. The tree and the child stay as they were.
    if (!child || child == this || child->m_pParent) {
        log("Assert failed: %s", "Node::addChild needs a child without a parent");
        return;
    }
    child->m_tag = tag;
    insertChild(child, localZOrder);
    // Inherited opacity and colour arrive after the child is linked and before it enters, so its
    // onEnter already sees them.
    if (m_cascadeOpacity) {
        child->updateDisplayedOpacity(m_displayedOpacity);
    }
    if (m_cascadeColor) {
        child->updateDisplayedColor(m_displayedColor);
    }
    // Under a parent that is not running the child waits, and the parent's own onEnter enters it
    // later.
    if (m_running) {
        child->onEnter();
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    // Checked here as well as in the overload called below, so that a refused child keeps its old
    // name.
    if (!child || child == this || child->m_pParent) {
        log("Assert failed: %s", "Node::addChild needs a child without a parent");
        return;
    }
    child->m_name = name;
    addChild(child, localZOrder, child->m_tag);
}

// The children a visit walks: the live list while it stays as it was, else the copy of the rest
// taken when it changed (`keepChildWalks`), so that a change during the walk neither skips nor
// repeats a child and the rest stay alive until visited.
class Node::ChildWalk {
public:
    // Walks over the same node form a stack through m_pChildWalk, so they must end in the reverse
    // order of their start, as local variables do. The node holds the walk's address, hence no
    // copying.
    explicit ChildWalk(Node& node) : m_node(node), m_pOuter(node.m_pChildWalk) { node.m_pChildWalk = this; }
    ~ChildWalk() { m_node.m_pChildWalk = m_pOuter; }
    ChildWalk(const ChildWalk&) = delete;
    ChildWalk& operator=(const ChildWalk&) = delete;

    // The next child, or null after the last.
    Node* peek() const
    {
        // m_next counts in the live list until the copy is made, and in the copy from then on.
        if (m_copied) {
            return m_next < m_rest.size() ? m_rest[m_next].get() : nullptr;
        }
        return m_next < m_node.m_children.size() ? m_node.m_children[m_next] : nullptr;
    }
    void advance() { ++m_next; }
    ChildWalk* getOuter() const { return m_pOuter; }

    void keepRest()
    {
        // One copy is enough: later changes to the live list no longer touch this walk.
        if (m_copied) {
            return;
        }
        const auto& children = m_node.m_children.get();
        // With five children and m_next at 2, the copy holds those at 2, 3 and 4 and the walk goes
        // on from 0. A walk that has reached the end copies nothing.
        const auto from = children.begin() + static_cast<std::ptrdiff_t>(std::min(m_next, children.size()));
        m_rest.assign(from, children.end());
        m_next = 0;
        m_copied = true;
    }

private:
    Node& m_node;
    ChildWalk* m_pOuter;
    std::size_t m_next = 0;
    bool m_copied = false;
    std::vector<RefPtr<Node>> m_rest;
};

void Node::keepChildWalks()
{
    // Nested visits may each stand at a different child, so every walk in the chain keeps its own
    // remainder.
    for (ChildWalk* pWalk = m_pChildWalk; pWalk; pWalk = pWalk->getOuter()) {
        pWalk->keepRest();
    }
}

void Node::insertChild(Node* child, int localZOrder)
{
    // Must come before the list grows. A walk in progress therefore does not reach the new child,
    // which waits for the next visit.
    keepChildWalks();
    // A child that sorts after the last one keeps sorted children sorted, so that a long row of
    // children added in order is not sorted again for every one of them.
    if (!m_children.empty() && m_children.get().back()->m_localZOrder > localZOrder) {
        // After children at z 0 and 5, one at 3 raises the flag, while another at 5 does not,
        // because its later arrival already places it last.
        m_childrenNeedSort = true;
    }
    m_children.pushBack(child);
    child->m_pParent = this;
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = nextOrderOfArrival();
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child && child->m_pParent == this) {
        detachChild(child, cleanup);
    }
}

void Node::detachChild(Node* child, bool cleanup)
{
    // Erasing the child from the list may drop its last other reference, and it is still used
    // until then.
    const RefPtr<Node> keep(child);
    // Exit and clean-up run while the child is still linked, so their code can reach the parent.
    if (m_running && child->m_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // That code may itself have removed the child, and then the unlinking is already done.
    if (!m_children.contains(child)) {
        return;
    }
    child->m_pParent = nullptr;
    // Taken before the erase, so a child removed while it waits its turn in a walk still gets that
    // visit.
    keepChildWalks();
    m_children.erase(child);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) {
        detachChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name)) {
        detachChild(child, cleanup);
    }
}

void Node::removeAllChildren(bool cleanup)
{
    for (const auto& child : retainedCopy(m_children)) {
        // The exit or clean-up of an earlier child may have removed or moved this one. Children
        // added meanwhile are not in the copy and stay.
        if (child->m_pParent == this) {
            detachChild(child.get(), cleanup);
        }
    }
}

void Node::removeFromParent(bool cleanup)
{
    if (m_pParent) {
        m_pParent->removeChild(this, cleanup);
    }
}

void Node::reparent(Node* newParent, int localZOrder)
{
    if (!newParent || newParent == this) {
        return;
    }
    if (newParent == m_pParent) {
        m_pParent->reorderChild(this, localZOrder);
        return;
    }
    // Between leaving the old list and joining the new one the node may have no other owner.
    const RefPtr<Node> keep(this);
    if (m_pParent) {
        m_pParent->keepChildWalks();
        m_pParent->m_children.erase(this);
    }
    // The old parent pointer is not cleared first because insertChild overwrites it.
    newParent->insertChild(this, localZOrder);
    markTransformDirty();
}

Node* Node::getChildByTag(int tag) const
{
    // kInvalidTag is the default, so a search for it would match whichever untagged child came
    // first. Where tags repeat, the first in the list's current order wins.
    if (tag == kInvalidTag) {
        return nullptr;
    }
    for (Node* child : m_children) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    if (name.empty()) {
        return nullptr;
    }
    for (Node* child : m_children) {
        if (child->m_name == name) {
            return child;
        }
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (!child || child->m_pParent != this) {
        return;
    }
    child->m_localZOrder = localZOrder;
    // A fresh arrival number moves the child behind its siblings of equal z even when its z is
    // unchanged: with A, B and C at 0, reordering A to 0 gives B, C, A. The list itself moves only
    // at the next sort.
    child->m_orderOfArrival = nextOrderOfArrival();
    m_childrenNeedSort = true;
}

void Node::sortAllChildren()
{
    if (!m_childrenNeedSort) {
        return;
    }
    // A walk's index would point at a different child once the list is sorted.
    keepChildWalks();
    m_children.stableSort([](const Node* a, const Node* b) {
        if (a->m_localZOrder != b->m_localZOrder) {
            return a->m_localZOrder < b->m_localZOrder;
        }
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    m_childrenNeedSort = false;
}

void Node::setLocalZOrder(int localZOrder)
{
    // The parent has to learn of the change, or its list would stay in the old order.
    if (m_pParent) {
        m_pParent->reorderChild(this, localZOrder);
    } else {
        m_localZOrder = localZOrder;
    }
}

void Node::onEnter()
{
    // Set before the children enter, so a child added by one of their callbacks is entered by
    // addChild. The running test below then keeps it from entering twice.
    m_running = true;
    resume();
    for (const auto& child : retainedCopy(m_children)) {
        if (child->m_pParent == this && !child->m_running) {
            child->onEnter();
        }
    }
}

void Node::onExit()
{
    pause();
    // Cleared before the children exit, so a child added by their callbacks is not entered.
    m_running = false;
    for (const auto& child : retainedCopy(m_children)) {
        if (child->m_pParent == this && child->m_running) {
            child->onExit();
        }
    }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    for (const auto& child : retainedCopy(m_children)) {
        child->cleanup();
    }
}

void Node::update(float)
{
}

void Node::pause()
{
    getScheduler().pauseTarget(this);
    getActionManager().pauseTarget(this);
}

void Node::resume()
{
    getScheduler().resumeTarget(this);
    getActionManager().resumeTarget(this);
}

Scheduler& Node::getScheduler() const
{
    return Director::getInstance().getScheduler();
}

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // Scheduled before the node enters, the update starts paused and the resume in onEnter sets it
    // going.
    getScheduler().scheduleUpdate(this, priority, !m_running);
}

void Node::unscheduleUpdate()
{
    getScheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, std::string_view key)
{
    schedule(std::move(callback), 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, std::string_view key)
{
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    std::string_view key)
{
    getScheduler().schedule(std::move(callback), this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, std::string_view key)
{
    // No repeats and no interval leave a single call once the delay is over.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(std::string_view key)
{
    getScheduler().unschedule(key, this);
}

bool Node::isScheduled(std::string_view key) const
{
    return getScheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    getScheduler().unscheduleAllForTarget(this);
}

Action* Node::runAction(Action* action)
{
    getActionManager().addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions()
{
    getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    getActionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return getActionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return getActionManager().getNumberOfRunningActionsInTarget(this);
}

std::vector<RefPtr<Action>> Node::getRunningActions() const
{
    return getActionManager().getRunningActions(this);
}

bool Node::finishAction(Action* action)
{
    return getActionManager().finishAction(action);
}

void Node::setActionManager(ActionManager* actionManager)
{
    if (actionManager == m_pActionManager.get()) {
        return;
    }
    // Must precede the assignment, since getActionManager answers with the old manager only until
    // then.
    getActionManager().removeAllActionsFromTarget(this);
    m_pActionManager = actionManager;
}

ActionManager& Node::getActionManager() const
{
    return m_pActionManager ? *m_pActionManager : Director::getInstance().getActionManager();
}

void Node::setPosition(const Vec2& position)
{
    m_position = position;
    markTransformDirty();
}

void Node::setPositionZ(float z)
{
    m_positionZ = z;
    markTransformDirty();
}

void Node::setPosition3D(const Vec3& position)
{
    setPosition(Vec2(position.x, position.y));
    setPositionZ(position.z);
}

void Node::setAnchorPoint(const Vec2& anchorPoint)
{
    m_anchorPoint = anchorPoint;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const
{
    // An anchor of (0.5, 0.5) on a 200 by 100 content gives (100, 50).
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setContentSize(const Size& contentSize)
{
    if (contentSize != m_contentSize) {
        m_contentSize = contentSize;
        // The anchor is a fraction of the size, so a new size also changes the transform.
        markTransformDirty(true);
    }
}

void Node::setScale(float scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScaleX(float scaleX)
{
    m_scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY)
{
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees)
{
    m_skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees)
{
    m_skewY = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::markTransformDirty(bool contentSize)
{
    // Flags gather until the next visit, and a size change is reported as a transform change too.
    m_dirtyFlags |= kFlagTransformDirty | (contentSize ? kFlagContentSizeDirty : 0u);
}

Mat4 Node::getNodeToParentTransform() const
{
    const Vec2 anchor = getAnchorPointInPoints();
    // Take position (100, 100), size 200 by 100 and anchor (0.5, 0.5), unrotated and unscaled. The
    // content's corner lands at (0, 50), but with the anchor ignored the origin becomes (200, 150)
    // and the corner lands at (100, 100).
    const Vec2 origin = m_ignoreAnchorPointForPosition ? m_position + anchor : m_position;
    Mat4 skew;
    skew.m[4] = std::tan(m_skewX * kDegreesToRadians);
    skew.m[1] = std::tan(m_skewY * kDegreesToRadians);
    // The rightmost factor acts first: the anchor moves to zero, then scale, skew and rotation
    // turn about it. The angle is negated because positive degrees mean clockwise.
    return Mat4::translation(origin.x, origin.y, m_positionZ) *
           Mat4::rotationZ(-m_rotation * kDegreesToRadians) * skew * Mat4::scaling(m_scaleX, m_scaleY) *
           Mat4::translation(-anchor.x, -anchor.y);
}

Mat4 Node::getNodeToWorldTransform() const
{
    Mat4 transform = getNodeToParentTransform();
    // Built from current values up to the root, not from the last visit's matrix, so it also holds
    // before the first visit.
    for (const Node* ancestor = m_pParent; ancestor; ancestor = ancestor->m_pParent) {
        transform = ancestor->getNodeToParentTransform() * transform;
    }
    return transform;
}

Mat4 Node::getWorldToNodeTransform() const
{
    // Needs a non-zero scale on the whole path to the root, as a flattened transform has no
    // inverse.
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().transformRect(Rect(Vec2(), m_contentSize));
}

std::uint8_t Node::parentDisplayedOpacity() const
{
    // 255 is the neutral factor, used without a parent or under one that does not cascade.
    return m_pParent && m_pParent->m_cascadeOpacity ? m_pParent->m_displayedOpacity : 255;
}

Color3B Node::parentDisplayedColor() const
{
    return m_pParent && m_pParent->m_cascadeColor ? m_pParent->m_displayedColor : Color3B::WHITE;
}

void Node::setOpacity(std::uint8_t opacity)
{
    m_opacity = opacity;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    // The product is computed as int, so it does not overflow, and the division rounds down: 128
    // under a parent at 128 shows as 64.
    m_displayedOpacity = static_cast<std::uint8_t>(m_opacity * parentOpacity / 255);
    if (m_cascadeOpacity) {
        for (Node* child : m_children) {
            child->updateDisplayedOpacity(m_displayedOpacity);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    m_cascadeOpacity = enabled;
    // Switching off recomputes the children with the neutral 255, which takes this node's share
    // out of their displayed values.
    const std::uint8_t passed = enabled ? m_displayedOpacity : 255;
    for (Node* child : m_children) {
        child->updateDisplayedOpacity(passed);
    }
}

void Node::setColor(const Color3B& color)
{
    m_color = color;
    updateDisplayedColor(parentDisplayedColor());
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    // Each channel scales like the opacity: 200 under a parent's 100 gives 78.
    m_displayedColor = Color3B(static_cast<std::uint8_t>(m_color.r * parentColor.r / 255),
                               static_cast<std::uint8_t>(m_color.g * parentColor.g / 255),
                               static_cast<std::uint8_t>(m_color.b * parentColor.b / 255));
    if (m_cascadeColor) {
        for (Node* child : m_children) {
            child->updateDisplayedColor(m_displayedColor);
        }
    }
}

void Node::setOpacityModifyRGB(bool)
{
}

void Node::setCascadeColorEnabled(bool enabled)
{
    m_cascadeColor = enabled;
    const Color3B passed = enabled ? m_displayedColor : Color3B::WHITE;
    for (Node* child : m_children) {
        child->updateDisplayedColor(passed);
    }
}

std::uint32_t Node::processParentFlags(const Mat4& parentTransform, std::uint32_t parentFlags)
{
    const std::uint32_t flags = parentFlags | m_dirtyFlags;
    // Cleared once merged, so a change is reported in one visit. A hidden node returns before this
    // and keeps its own flags.
    m_dirtyFlags = 0;
    m_modelViewTransform = parentTransform * getNodeToParentTransform();
    return flags;
}

void Node::visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags)
{
    if (!m_visible) {
        return;
    }
    const std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    // A nested visit of this node could overwrite the member, while the children need the matrix
    // of this one.
    const Mat4 transform = m_modelViewTransform;
    Director& director = Director::getInstance();
    director.pushModelViewMatrix(transform);
    // Has to precede the walk: the first loop stops at the first child not below 0, which is right
    // only in sorted order.
    sortAllChildren();
    ChildWalk walk(*this);
    const auto visitNext = [&walk, &renderer, &transform, flags] {
        const RefPtr<Node> pChild(walk.peek());
        // Advancing first means that a copy taken during the child's visit starts at the next
        // sibling. The reference keeps the child alive if it removes itself.
        walk.advance();
        pChild->visit(renderer, transform, flags);
    };
    // Children at -2, -1, 0 and 3 give two visits, this node's own draw, then the other two.
    while (walk.peek() && walk.peek()->m_localZOrder < 0) {
        visitNext();
    }
    draw(renderer, transform, flags);
    while (walk.peek()) {
        visitNext();
    }
    director.popModelViewMatrix();
}

void Node::draw(Renderer&, const Mat4&, std::uint32_t)
{
}

} // namespace engine
