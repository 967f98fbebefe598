#pragma once

#include "gui/Scroll.h"
#include "gui/ScrollBar.h"
#include "gui/ScrollDataContainer.h"

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace jqv::gui {

// The toolkit's long vertical list. The owner gives it a data source and two functions: one
// measures item i, one builds (or refills a recycled) component for item i. Every item is measured
// once; only the items whose rectangles meet the view have a row component, and the components of
// rows that leave the view go to a pool that the row function is handed again, oldest first.
//
// It scrolls by touch (a drag begins past 1.5 mm) with inertia and an elastic pull at both ends,
// by its bar, or to an item (`setFocusIndex`), and tells the course of a scroll through the
// Start/EndScrollOperation, ScrollOverTop/Bottom, ScrollEnd and ScrollStopTop/Bottom events.
//
// Item rectangles are in content coordinates whose y runs down from the top of the content; the
// scroll position's y is how far the content is scrolled up (0 at the top).
class Scroller : public Scroll {
public:
    using ComponentPtr = std::shared_ptr<Component>;
    using DataContainerPtr = std::shared_ptr<ScrollDataContainer>;
    using CreateRenderComponentFunc =
        std::function<ComponentPtr(ComponentPtr& recycled, DataContainerPtr& data, std::uint32_t index)>;
    using CalculateContentSizeFunc = std::function<engine::Rect(const engine::Vec2& position,
                                                                DataContainerPtr& data, std::uint32_t index)>;
    using Row = std::pair<std::int32_t, ComponentPtr>;

    enum ScrollingStartLocation : int {
        kStartLocationTop = 0,
        kStartLocationBottom = 1,
    };
    enum State : int {
        kState_Dragging = 0,
        kState_Free = 1,
        kState_Focusing = 2,
        kState_BarDragging = 3,
    };

    static constexpr float kMaxStepSeconds = 0.03f;
    static constexpr float kDragThresholdMilliMeters = 1.5f;
    static constexpr float kOverPullResistance = 0.3f;
    static constexpr float kPullBackRate = 0.2f;
    static constexpr float kFastFriction = 0.93f;
    static constexpr float kSlowFriction = 0.67f;
    static constexpr float kFocusDecay = 0.9f;
    static constexpr std::uint64_t kSampleWindowMilliseconds = 200;
    static constexpr float kBarWidth = 10.0f;
    static constexpr float kBarDragWidth = 90.0f;
    static constexpr float kMinSliderLengthRatio = 0.05f;
    static constexpr int kBarLocalZOrder = 100;
    static constexpr const char* kFactoryReturnedNull = "[gui::Scroller] Factory returned nullptr!!";

    static Scroller* create();

    bool init() override;
    int getGUIType() const override;
    void setContentSize(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;
    void update(float dt) override;
    bool touchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    bool touchMoved(engine::Touch* pTouch, engine::Event* pEvent) override;
    bool touchEnded(engine::Touch* pTouch, engine::Event* pEvent) override;
    bool touchCancelled(engine::Touch* pTouch, engine::Event* pEvent) override;
    void needsLayout() override { m_needsLayout = true; }
    engine::Rect calcScreenViewRect() const override;

    virtual void setGap(float gap);
    virtual void updateLayout();
    // Measures the items again when the rows are invalid or the data source says it changed.
    virtual void commitDataContainerProperty();

    template <class T> void setDataContainer(const std::shared_ptr<T>& pData)
    {
        m_pDataContainer = pData;
        invalidateContainer();
    }
    const DataContainerPtr& getDataContainer() const { return m_pDataContainer; }
    void setCreateRenderComponentFunc(CreateRenderComponentFunc function);
    void setCalculateContentSizeFunc(CalculateContentSizeFunc function);
    void invalidateContainer() { m_invalid = true; }

    // Measures first when a change is pending.
    engine::Size getScrollableSize();
    // The scrollable size less the view, never below 0.
    engine::Size getScrollableSizeForPosition();
    bool isContainScrollableRange(const engine::Vec2& position);
    engine::Vec2 normalizeScrollPosition(const engine::Vec2& position);
    // Moves to item `index` (the last one when beyond), gliding with `weight` (0 jumps).
    void setFocusIndex(std::uint32_t index, float weight);
    void setScrollingStartLocation(ScrollingStartLocation location);
    ScrollingStartLocation getScrollingStartLocation() const { return m_startLocation; }
    void setScrollBarViewMode(ScrollBar::ViewMode mode);
    ScrollBar::ViewMode getScrollBarViewMode() const;
    bool isScrolling() const { return m_state == kState_Dragging; }

    float getGap() const { return m_gap; }
    const engine::Vec2& getScrollPosition() const { return m_scrollPosition; }
    void setScrollPosition(const engine::Vec2& position);
    const engine::Vec2& getVelocity() const { return m_velocity; }
    State getState() const { return m_state; }
    const std::vector<Row>& getRows() const { return m_rows; }
    const std::vector<engine::Rect>& getItemRects() const { return m_itemRects; }
    std::size_t getRecycledCount() const { return m_recycled.size(); }
    ScrollBar* getScrollBar() const { return m_pScrollBar; }

protected:
    Scroller() = default;
    ~Scroller() override = default;

    void recycleAllRows();
    void recycleRow(const Row& row);
    void finishCommit(const engine::Size& scrollableSize);
    std::vector<engine::Rect>& itemRects() { return m_itemRects; }
    const CalculateContentSizeFunc& calculateContentSizeFunc() const { return m_calculateContentSize; }
    bool isInvalid() const { return m_invalid; }

private:
    struct Sample {
        engine::Vec2 movement;
        std::uint64_t milliseconds;
    };

    static std::uint64_t nowMilliseconds();
    engine::Vec2 stepPosition(float dt, float rangeHeight);
    void sendStepEvents(const engine::Vec2& newPosition, float entryVelocity, float rangeHeight);
    void refreshScrollBar(float rangeHeight);
    engine::Rect visibleRect(const engine::Size& view, const engine::Size& scrollable) const;
    // The first and last item meeting the rectangle; false when none does.
    bool findVisibleRun(const engine::Rect& visible, std::int32_t& first, std::int32_t& last) const;
    void addComponent(std::int32_t index, std::vector<Row>& rows);
    void placeRows(const engine::Size& view, const engine::Size& scrollable);
    void beginDrag(const engine::Vec2& rawMovement, const engine::Vec2& movement, engine::Touch* pTouch,
                   engine::Event* pEvent);
    void continueDrag(const engine::Vec2& rawMovement, const engine::Vec2& movement,
                      const engine::Vec2& point);
    void lockParent(bool lock);
    void endTouch(engine::Touch* pTouch);
    void calcScrollVelocity();

    DataContainerPtr m_pDataContainer;
    std::deque<ComponentPtr> m_recycled;
    std::vector<Row> m_rows;
    CreateRenderComponentFunc m_createRenderComponent;
    CalculateContentSizeFunc m_calculateContentSize;
    std::vector<engine::Rect> m_itemRects;
    ScrollingStartLocation m_startLocation = kStartLocationTop;
    float m_gap = 0.0f;
    engine::Vec2 m_scrollPosition;
    engine::Vec2 m_velocity;
    engine::Vec2 m_slowDownThreshold;
    engine::Vec2 m_lastTouchPosition;
    State m_state = kState_Free;
    std::deque<Sample> m_samples;
    engine::Vec2 m_focusStart;
    engine::Vec2 m_focusTarget;
    float m_focusWeight = 0.0f;
    bool m_moved = false;
    bool m_invalid = false;
    bool m_needsLayout = false;
    engine::Size m_scrollableSize;
    // Owned by the child list.
    ScrollBar* m_pScrollBar = nullptr;
};

} // namespace jqv::gui
