#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/math/Color3B.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class Renderer;
class Scheduler;
class Touch;

// An element of the scene tree.
//
// Children draw in ascending local z order, equal z in the order they were added; children with
// negative z draw before their parent. The order is sorted lazily (`sortAllChildren`, run by
// every visit).
//
// Life cycle: adding to a running parent enters the child's subtree (`onEnter`: the node is marked
// running, its updates, timers and actions resume, then its children enter); removing exits it
// (`onExit`: updates, timers and actions pause, the node is no longer running, then its children
// exit). Removing with clean-up also stops the subtree's actions and drops its updates and
// timers; without it they carry on once the node enters again. `reparent` moves a node without
// exit or enter.
//
// Geometry: the node-to-parent transform is translate(position) x rotate x skew x scale x
// translate(-anchor in points); with `ignoreAnchorPointForPosition` the content's origin sits at
// the position and the anchor is only the pivot of rotation and scale. Positive rotation turns
// clockwise on screen (y up). Default anchor (0, 0).
//
// Opacity and colour: each node has its own and a displayed value; a node that cascades passes
// its displayed value down, multiplied into its children's. Cascading is off by default.
//
// Drawing: a visible node's visit computes its model-view transform (the parent's x its
// node-to-parent transform, with the node's z position as its z translation), pushes it on the
// director's model-view stack for the subtree, visits the children below z 0, draws itself, then
// visits the others. The flags passed down carry `kFlagTransformDirty` when the node's or an
// ancestor's transform changed since its last visit. The global z order orders the commands
// between nodes; the z position becomes the z of the drawn vertices, for the depth test.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    static constexpr std::uint32_t kFlagTransformDirty = 1u;
    static constexpr std::uint32_t kFlagContentSizeDirty = 2u;

    static Node* create();
    // The second step of `create`; subclasses extend it and `create` gives null when it fails.
    virtual bool init();

    // Tree.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Moves this node under `newParent` (or only changes its z when it is the current parent)
    // without exit, enter or clean-up: its running flag, updates and actions stay as they are.
    void reparent(Node* newParent, int localZOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return m_children.get(); }
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_pParent; }
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void sortAllChildren();
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return m_localZOrder; }
    // Only commands' order between nodes; the tree order is the local z.
    virtual void setGlobalZOrder(float globalZOrder) { m_globalZOrder = globalZOrder; }
    float getGlobalZOrder() const { return m_globalZOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }

    // Life cycle.
    virtual void onEnter();
    virtual void onExit();
    // Stops the subtree's actions and drops its updates and timers.
    virtual void cleanup();
    bool isRunning() const { return m_running; }
    virtual void update(float dt);
    // Pauses and resumes this node's updates, timers and actions.
    void pause();
    void resume();

    // Scheduling through the director's scheduler; paused while the node is not running.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(std::function<void(float)> callback, std::string_view key);
    void schedule(std::function<void(float)> callback, float interval, std::string_view key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  std::string_view key);
    void scheduleOnce(std::function<void(float)> callback, float delay, std::string_view key);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAllCallbacks();

    // Actions, through the director's action manager unless the node has its own.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    // In the order they were run.
    std::vector<RefPtr<Action>> getRunningActions() const;
    // Brings a running action to its end at once (`ActionManager::finishAction`).
    bool finishAction(Action* action);
    // Gives the node a manager of its own (null: back to the director's); the actions running on
    // the old one are stopped.
    void setActionManager(ActionManager* actionManager);
    ActionManager& getActionManager() const;

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    // The z of the node's drawn vertices relative to its parent's; 0 by default.
    virtual void setPositionZ(float z);
    float getPositionZ() const { return m_positionZ; }
    void setPosition3D(const Vec3& position);
    Vec3 getPosition3D() const { return Vec3(m_position.x, m_position.y, m_positionZ); }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setAnchorPoint(const Vec2& anchorPoint);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& contentSize);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; meaningful as "the" scale when both are equal.
    virtual float getScale() const { return m_scaleX; }
    virtual float getScaleX() const { return m_scaleX; }
    virtual float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    // Degrees; skew x slants vertical lines, skew y horizontal ones.
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    Mat4 getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // Appearance.
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(std::uint8_t opacity);
    virtual std::uint8_t getOpacity() const { return m_opacity; }
    std::uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return m_color; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    // Whether the drawn colour is multiplied by the opacity, as premultiplied pictures need; off for
    // a plain node, which ignores setting it.
    virtual void setOpacityModifyRGB(bool modify);
    virtual bool isOpacityModifyRGB() const { return false; }

    // Drawing: a visible node queues the commands of its subtree, children below 0 first.
    virtual void visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags);
    virtual void draw(Renderer& renderer, const Mat4& transform, std::uint32_t flags);
    // The transform of the node's last visit.
    const Mat4& getModelViewTransform() const { return m_modelViewTransform; }

protected:
    Node();
    ~Node() override;
    // The flags a visit passes to the children, with this node's own changes added; clears them.
    std::uint32_t processParentFlags(const Mat4& parentTransform, std::uint32_t parentFlags);
    // Notes that the node-to-parent transform changed (and with `contentSize`, the content size).
    void markTransformDirty(bool contentSize = false);

private:
    class ChildWalk;

    void insertChild(Node* child, int localZOrder);
    // Before the children list changes: the walks over it in progress go on over a copy of what
    // they have left.
    void keepChildWalks();
    void detachChild(Node* child, bool cleanup);
    std::uint8_t parentDisplayedOpacity() const;
    Color3B parentDisplayedColor() const;
    Scheduler& getScheduler() const;

    Node* m_pParent = nullptr;
    RefVector<Node> m_children;
    bool m_childrenNeedSort = false;
    // The innermost visit walking the children, null when none is.
    ChildWalk* m_pChildWalk = nullptr;
    int m_localZOrder = 0;
    unsigned long long m_orderOfArrival = 0;
    float m_globalZOrder = 0.0f;
    int m_tag = kInvalidTag;
    std::string m_name;

    bool m_running = false;
    bool m_visible = true;
    RefPtr<ActionManager> m_pActionManager;

    Vec2 m_position;
    float m_positionZ = 0.0f;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    float m_skewX = 0.0f;
    float m_skewY = 0.0f;
    bool m_ignoreAnchorPointForPosition = false;

    std::uint8_t m_opacity = 255;
    std::uint8_t m_displayedOpacity = 255;
    bool m_cascadeOpacity = false;
    Color3B m_color;
    Color3B m_displayedColor;
    bool m_cascadeColor = false;

    Mat4 m_modelViewTransform;
    std::uint32_t m_dirtyFlags = kFlagTransformDirty | kFlagContentSizeDirty;
};

} // namespace engine
