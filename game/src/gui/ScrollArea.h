#pragma once

#include "gui/Scroll.h"
#include "gui/ScrollDistance.h"

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <string>

namespace engine {
class Action;
}

namespace jqv::gui {

class Button;
class Group;
class Image9Slice;

// The toolkit's scrolling list: its content is one group that follows the finger along one axis,
// glides on after release losing 5 % of its speed a frame, stretches past its ends with growing
// resistance and springs back, and a bar shows (and, dragged, sets) where the content is. Every
// move of the content is told with kEvent_Change and a ScrollEventArgs.
//
// A vertical group hangs from its top edge (anchor point (0.5, 1)): it is at its start when its y
// is the area's height and at its end when its y is its own height. A horizontal one has anchor
// point (0, 0.5) and is at its start at x 0, at its end at x = area width - group width.
//
// A touch that moves no more than 10 points along the axis is a tap and stays with the child it
// began on; beyond that the child's touch is cancelled and the area scrolls.
class ScrollArea : public Scroll {
public:
    enum ScrollDirection : unsigned {
        kScrollVertical = 0,
        kScrollHorizontal = 1,
        kDirectionMaxLimit = 2,
    };
    enum ScrollBarType : unsigned {
        kScrollBar_Invisible = 0,
        // Shown while the content moves, faded out at rest.
        kScrollBar_AutoHide = 1,
        kScrollBar_Visible = 2,
        kBarTypeMaxLimit = 3,
    };
    // Where a group shorter than the area sits: at the area's start, or with its end on the area's end.
    enum ScrollingStartLocation : int {
        kStartLocationBegin = 0,
        kStartLocationEnd = 1,
    };

    static constexpr int kBounceBackActionTag = 727272;
    static constexpr float kBounceBackSeconds = 0.5f;
    static constexpr float kBarFadeSeconds = 0.5f;
    static constexpr float kInertia = 0.95f;
    static constexpr float kTapDistance = 10.0f;
    static constexpr float kDefaultDragTouchableWidth = 90.0f;
    static constexpr unsigned kDefaultScrollBarWidth = 5;
    static constexpr const char* kDefaultBarImagePath = "gui/common_base/scrollbar_parts02.png";
    static constexpr const char* kDefaultBaseImagePath = "gui/common_base/scrollbar_parts01.png";

    static ScrollArea* create();
    static ScrollArea* create(const std::string& barImagePath, const std::string& baseImagePath);
    static ScrollArea* create(const engine::Rect& rect, Group* pGroup);
    static ScrollArea* create(const engine::Vec2& position, const engine::Size& size, Group* pGroup);

    bool init() override;
    int getGUIType() const override;
    void onEnter() override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;
    engine::Rect calcScreenViewRect() const override;

    bool touchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    bool touchMoved(engine::Touch* pTouch, engine::Event* pEvent) override;
    bool touchEnded(engine::Touch* pTouch, engine::Event* pEvent) override;
    bool touchCancelled(engine::Touch* pTouch, engine::Event* pEvent) override;

    // These act on the group's children.
    void addChildComponent(Component* pComponent) override;
    void addChildComponent(Component* pComponent, int localZOrder) override;
    void addChildComponent(Component* pComponent, int localZOrder, int tag) override;
    void removeChildComponent(Component* pComponent) override;
    void removeChildComponentByTag(int tag) override;
    void removeAllChildComponents() override;
    bool hasChildComponents() const override;
    const ComponentList* getChildComponents() const override;
    // The rectangle is in the area's space.
    std::vector<Component*> selectChildComponentsInsideRect(const engine::Rect& rect) const override;
    std::vector<Component*> selectChildComponentsOutsideRect(const engine::Rect& rect) const override;

    virtual void setDefaultTouchPriority(int priority);
    // A 0.5 s move to `target` easing out exponentially, tagged kBounceBackActionTag.
    virtual engine::Action* createScrollBounceBackAction(const engine::Vec2& target);

    // Made on first use.
    Group* getGroupInfo();
    Group* getGroup() const { return m_pGroup; }
    void setGroup(Group* pGroup);
    void clearGroupChildren();
    void setGroupGap(float gap);
    void setGroupAlign(int align);
    void setGroupAutoSize(bool autoSize);
    // Only while the group does not size itself.
    void setGroupContentSize(const engine::Size& size);
    void setIgnoreContentSize(bool ignore);
    // Zero for an auto-sized group without children.
    engine::Size getCurrentGroupSize() const;
    bool isGroupSizeLessThanScrollAreaSize() const;

    // A direction of 2 or more is ignored; the group goes back to its start either way.
    void setScrollDirection(unsigned direction);
    unsigned getScrollDirection() const { return m_direction; }
    bool isVertical() const { return m_direction == kScrollVertical; }
    void setScrollStartLocation(ScrollingStartLocation location, bool reset);
    ScrollingStartLocation getScrollStartLocation() const { return m_startLocation; }
    // A type of 3 or more only lays the bar out again.
    void setScrollBarType(unsigned type);
    unsigned getScrollBarType() const { return m_barType; }
    // 0 is ignored.
    void setScrollBarWidth(unsigned width);
    unsigned getScrollBarWidth() const { return m_barWidth; }
    void setAllowScrollWithSmallerGroup(bool allow) { m_allowScrollWithSmallerGroup = allow; }
    bool isAllowScrollWithSmallerGroup() const { return m_allowScrollWithSmallerGroup; }
    int getScrollSelectedCancelType() const { return m_selectedCancelType; }
    // At least the bar's own thickness.
    void setDragTouchableWidth(float width);
    float getDragTouchableWidth() const { return m_dragTouchableWidth; }

    // 0 at the start, 1 at the end; 0 when group and area are as long.
    float getScrollPosition() const;
    // The limits of the group's axis coordinate.
    void calcLimitArea(float& min, float& max) const;
    // True when the coordinate lies within the limits widened by `margin`; otherwise moves it onto
    // the nearer limit and answers false.
    bool checkLimitArea(engine::Vec2& position, float margin) const;
    void resetGroupStartPosition();
    void resetScrollBar();
    void updateGroupCurrentPosition(const engine::Vec2& position);
    void updateDraging(engine::Touch* pTouch);
    // Centres a component of the group in a vertical area, within the limits.
    void setFocus(Component* pComponent);
    // The nearest ancestor that is a scroll area.
    ScrollArea* getParentComponentScrollArea() const;
    // False when the rectangle (in world space) misses the area; otherwise clips it to the area.
    bool isRectInside(engine::Rect& rect) const;

    Image9Slice* getScrollBarInfo();
    Image9Slice* getScrollBaseInfo();
    Button* getScrollDragInfo();
    const engine::Vec2& getVelocity() const { return m_velocity; }
    Component* getSelectedChild() const { return m_pSelectedChild.get(); }
    bool isBarsActive() const { return m_barsActive; }
    bool isDraging() const { return m_dragging; }

protected:
    ScrollArea() = default;
    ~ScrollArea() override = default;

    void autoScrolling(float dt);
    void autoHiding(float dt);
    void cancelSelectedChildComponent(engine::Touch* pTouch, engine::Event* pEvent);
    void removeRegisteredTouch(engine::Touch* pTouch);
    void finishDraging() { m_dragging = false; }

private:
    float axisOf(const engine::Vec2& point) const { return isVertical() ? point.y : point.x; }
    float areaLength() const;
    float groupLength() const;
    // The offset from the start along the axis of a group position, clamped to [0, group length].
    float scrollOffset(const engine::Vec2& groupPosition) const;
    Image9Slice* addBarPicture(const std::string& path, int localZOrder);
    void stopBarActions();
    void showBars();
    void scheduleAutoScrolling();
    void scheduleAutoHiding();
    void stopAutoScrolling();
    void stopAutoHiding();
    void layOutVerticalBar(Image9Slice& bar, Image9Slice& base, const engine::Size& area,
                           const engine::Size& group);
    void layOutHorizontalBar(Image9Slice& bar, Image9Slice& base, const engine::Size& area,
                             const engine::Size& group);
    Component* findTouchTaker(Component* pComponent, engine::Touch* pTouch, engine::Event* pEvent);
    void selectChild(Component* pChild);
    bool hasOtherClaimedTouch() const;

    unsigned m_direction = kScrollVertical;
    ScrollingStartLocation m_startLocation = kStartLocationBegin;
    unsigned m_barType = kScrollBar_Visible;
    unsigned m_barWidth = kDefaultScrollBarWidth;
    bool m_allowScrollWithSmallerGroup = true;
    bool m_barsActive = false;
    bool m_dragging = false;
    int m_selectedCancelType = 0;
    float m_dragTouchableWidth = kDefaultDragTouchableWidth;
    engine::Vec2 m_velocity;
    ScrollDistance m_touchDistance;
    std::string m_barImagePath = kDefaultBarImagePath;
    std::string m_baseImagePath = kDefaultBaseImagePath;
    // Owned by the area's child list.
    Group* m_pGroup = nullptr;
    Image9Slice* m_pBar = nullptr;
    Image9Slice* m_pBase = nullptr;
    Button* m_pDragButton = nullptr;
    // Retained while it holds the touch: a handler may remove it from the group.
    engine::RefPtr<Component> m_pSelectedChild;
    // The touch ids claimed at this level.
    std::set<int> m_touches;
};

} // namespace jqv::gui
