#pragma once

#include "gui/Scroll.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <vector>

namespace jqv::gui {

class Button;
class EventArgs;
class Group;

// Pages of the pager's size side by side (or one above the other), one shown at a time. A finger
// drags them and they snap to the nearest page (or partition of a page); a quick flick moves to the
// neighbour page; previous and next buttons and the move calls ease page by page. kEvent_PageScroll
// says a move starts, kEvent_PageSwitched that it has ended.
//
// A touch goes to the component under it on the current page until the finger has moved more than
// the touch threshold (3 mm) along the axis; then that component's touch is cancelled and the pager
// drags. A nested scroll container that is dragging locks the pager.
//
// Each page's content sits in a window of its own (tagged kTag_Pager_Page) inside one group that
// moves; the page position is how far that group has moved along the axis, page i being shown at i
// page lengths. Horizontal pages follow each other rightward, vertical ones downward.
class Pager : public Scroll {
public:
    enum ScrollDirection : int {
        kScroll_Horizontal = 0,
        kScroll_Vertical = 1,
    };
    enum ScrollState : int {
        kScrollState_Idle = 0,
        kScrollState_Dragging = 1,
        kScrollState_Settling = 2,
    };

    static constexpr int kTag_Page = 1000;
    static constexpr int kTag_PrevButton = 1001;
    static constexpr int kTag_NextButton = 1002;
    static constexpr float kDefaultSwitchDuration = 0.2f;

    static Pager* create();
    static Pager* create(int direction);

    bool init() override;
    int getGUIType() const override;
    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;
    void update(float dt) override;
    engine::Rect calcScreenViewRect() const override;
    // The rectangle is in the pager's space; the answer comes from the page wrappers.
    std::vector<Component*> selectChildComponentsInsideRect(const engine::Rect& rect) const override;
    std::vector<Component*> selectChildComponentsOutsideRect(const engine::Rect& rect) const override;
    bool touchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    bool touchMoved(engine::Touch* pTouch, engine::Event* pEvent) override;
    bool touchEnded(engine::Touch* pTouch, engine::Event* pEvent) override;
    bool touchCancelled(engine::Touch* pTouch, engine::Event* pEvent) override;
    void needsLayout() override;

    // Tag kTag_Page makes the component a page; tags kTag_PrevButton and kTag_NextButton make a
    // button the previous or next button once the pager has a parent.
    void addChildComponent(Component* pComponent) override;
    void addChildComponent(Component* pComponent, int localZOrder) override;
    void addChildComponent(Component* pComponent, int localZOrder, int tag) override;
    void removeChildComponent(Component* pComponent) override;
    void removeChildComponentByTag(int tag) override;
    // Leaves the pager empty and ready for new pages.
    void removeAllChildComponents() override;
    // These answer with the pages' contents and the other components added, in insertion order.
    bool hasChildComponents() const override;
    const ComponentList* getChildComponents() const override;

    virtual bool initWithScrollDirection(int direction);

    void addPage(Component* pComponent);
    // Only a page.
    void removePage(Component* pComponent);
    // Attaching twice still moves one page per tap.
    void attachPrevButton(Button* pButton);
    void attachNextButton(Button* pButton);
    void dettachPrevButton(Button* pButton);
    void dettachNextButton(Button* pButton);

    unsigned getNumPages() const;
    float getPageLength() const;
    float getPagePosition() const;
    // Follows the finger, compressed to less than half a page past either end.
    void setPagePosition(float position);
    unsigned getCurrentPageIndex() const { return m_currentPageIndex; }
    // Clamped to the last page; 0 without pages.
    void setCurrentPageIndex(unsigned index);
    void setPageImmediately(unsigned index);
    // An eased move; nothing when the clamped index is the current one.
    void moveToPage(unsigned index);
    void moveNextPage();
    void movePrevPage();

    float getSwitchDuration() const { return m_switchDuration; }
    void setSwitchDuration(float seconds) { m_switchDuration = seconds; }
    int getScrollDirection() const { return m_direction; }
    void setScrollDirection(int direction);
    unsigned getNumPartitions() const { return m_partitions; }
    bool isEnabledPartitioning() const { return m_partitions > 1; }
    // 0 partitions count as 1.
    void enablePartitioning(unsigned partitions);
    void disablePartitioning();
    bool isPushed() const { return m_pushed; }
    ScrollState getScrollState() const { return m_scrollState; }
    float getFlingSpeed() const { return m_flingSpeed; }
    Group* getPageContainer() const { return m_pContainer.get(); }

    void onSelectPrevButton(Component* pComponent, EventArgs* pArgs);
    void onSelectNextButton(Component* pComponent, EventArgs* pArgs);
    void notifyPageSwitchedEvent();

protected:
    Pager() = default;
    ~Pager() override;

private:
    bool isHorizontal() const { return m_direction == kScroll_Horizontal; }
    // The movement along the axis in the direction of the pages: right for horizontal pages, down
    // for vertical ones.
    float axisMovement(const engine::Vec2& delta) const;
    // Where the container sits for a page position.
    engine::Vec2 containerPoint(float position) const;
    void placeContainer(float position);
    float millimetres(float points) const;
    void changeScrollState(ScrollState state);
    bool settleFromFling();
    void coastOrSnap(float dt);
    void snapToPartition();
    void runMoveTo(float position, float seconds);
    void updateCurrentPageIndex();
    void trackPress(engine::Touch* pTouch);
    void pageScrollStep(engine::Touch* pTouch, engine::Event* pEvent);
    void finishTouch(engine::Touch* pTouch);
    Component* findTouchTarget(Component* pComponent, engine::Touch* pTouch, engine::Event* pEvent);
    Component* findTouchTargetBelow(Component* pComponent, engine::Touch* pTouch, engine::Event* pEvent);
    void attachButtons();
    void detachButtons();
    void detachButton(Component* pComponent);
    bool isOwnChild(const Component* pComponent) const;
    void dropOwnChild(const Component* pComponent);

    unsigned m_currentPageIndex = 0;
    float m_switchDuration = kDefaultSwitchDuration;
    unsigned m_partitions = 1;
    float m_partitionLength = 0.0f;
    float m_flingSpeed = 0.0f;
    int m_direction = kScroll_Horizontal;
    ScrollState m_scrollState = kScrollState_Idle;
    unsigned m_pageIndexAtTouchStart = 0;
    bool m_pageScrollSent = false;
    float m_dragStartPosition = 0.0f;
    engine::RefPtr<Component> m_pTouchedChild;
    bool m_pushed = false;
    bool m_scrolling = false;
    engine::RefPtr<Group> m_pContainer;
    ComponentList m_ownChildren;
    // The height of the pages below the container's top when it was last placed (vertical pages).
    float m_verticalOffset = 0.0f;
};

} // namespace jqv::gui
