/*
 * Shows a vertical list through rows that exist just for the items in view, and moves it by drag,
 * glide, focus or scroll bar. Items are measured into m_itemRects, update advances
 * m_scrollPosition each frame according to m_state, and visit lays out the rows when asked to.
 * Touch handlers do not move the list themselves; they set the state and velocity that the next
 * update uses. Scroll offsets grow downwards from 0 at the top of the content, while node
 * coordinates grow upwards, and placeRows converts between them.
 */
#include "gui/Scroller.h"

#include "base/logging/Log.h"
#include "gui/GUIType.h"
#include "gui/Screen.h"

#include "engine/input/Touch.h"
#include "engine/loop/Director.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace jqv::gui {

namespace {

// Rectangles that only touch do not meet.
bool meets(const engine::Rect& a, const engine::Rect& b)
{
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// Stands in for a zero range when the content fits the view, so refreshScrollBar does not divide
// by zero. stepPosition uses the same substitute to turn a ratio back into an offset.
float nonZeroRange(float rangeHeight, float viewHeight)
{
    return std::fabs(rangeHeight) <= FLT_EPSILON ? viewHeight : rangeHeight;
}

} // namespace

Scroller* Scroller::create()
{
    auto* pScroller = new Scroller();
    return engine::finishCreate(pScroller, pScroller->init());
}

bool Scroller::init()
{
    if (!Component::init()) {
        return false;
    }
    setTouchDispatchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    ScrollBar* pBar = ScrollBar::create();
    if (!pBar) {
        return false;
    }
    pBar->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    pBar->setAnchor(static_cast<int>(Anchor::kRight) | static_cast<int>(Anchor::kVerticalCenter));
    pBar->setViewMode(ScrollBar::kViewMode_Visible);
    addChildComponent(pBar, kBarLocalZOrder);
    m_pScrollBar = pBar;
    return true;
}

int Scroller::getGUIType() const
{
    return kGUI_Scroller;
}

std::uint64_t Scroller::nowMilliseconds()
{
    // A monotonic clock keeps the age of touch samples right even if the system time is changed.
    return static_cast<std::uint64_t>(engine::Clock::current().monotonicNanoseconds() / 1000000);
}

// Data.

void Scroller::setCreateRenderComponentFunc(CreateRenderComponentFunc function)
{
    m_createRenderComponent = std::move(function);
    invalidateContainer();
}

void Scroller::setCalculateContentSizeFunc(CalculateContentSizeFunc function)
{
    m_calculateContentSize = std::move(function);
    invalidateContainer();
}

void Scroller::setGap(float gap)
{
    m_gap = gap;
    invalidateContainer();
}

// Takes the row off the stage but keeps its component for addComponent to offer to the factory.
// The entry in m_rows is left alone, so the caller has to drop it.
void Scroller::recycleRow(const Row& row)
{
    removeChildComponent(row.second.get());
    m_recycled.push_back(row.second);
}

void Scroller::recycleAllRows()
{
    for (const Row& row : m_rows) {
        recycleRow(row);
    }
    m_rows.clear();
}

// Clears both reasons for measuring, so the next frame does not measure again, and asks for a
// layout with the new rectangles.
void Scroller::finishCommit(const engine::Size& scrollableSize)
{
    m_scrollableSize = scrollableSize;
    if (m_pDataContainer) {
        m_pDataContainer->setChanged(false);
    }
    m_invalid = false;
    needsLayout();
}

void Scroller::commitDataContainerProperty()
{
    // An invalid container discards its rows, while a merely changed one is measured again with
    // its rows kept. Without a container the rectangles are emptied, and the next layout recycles
    // any rows left.
    if (m_invalid) {
        if (!m_pDataContainer) {
            m_itemRects.clear();
            finishCommit(engine::Size());
            return;
        }
        recycleAllRows();
    } else if (!m_pDataContainer || !m_pDataContainer->isChanged()) {
        return;
    }
    const std::uint32_t count = m_pDataContainer->getDataCount();
    m_itemRects.resize(count);
    float y = 0.0f;
    float width = 0.0f;
    for (std::uint32_t index = 0; index < count; ++index) {
        m_itemRects[index].origin = engine::Vec2(0.0f, y);
        // The returned rectangle replaces the whole entry, origin included. The search in
        // findVisibleRun needs the rectangles in order from top to bottom, so the function has to
        // respect the origin it is given.
        m_itemRects[index] = m_calculateContentSize(m_itemRects[index].origin, m_pDataContainer, index);
        y += m_itemRects[index].size.height + m_gap;
        width = std::max(width, m_itemRects[index].size.width);
    }
    // Takes off the gap added after the last item: three items 50 high with a gap of 10 start at
    // 0, 60 and 120, y ends at 180 and the height is 170.
    finishCommit(count != 0 ? engine::Size(width, y - m_gap) : engine::Size());
}

engine::Size Scroller::getScrollableSize()
{
    // Measures on demand, so a caller gets the new size even before the next update. If measuring
    // is not possible the answer is an empty size and the pending flags stay set.
    const bool pending = m_invalid || (m_pDataContainer && m_pDataContainer->isChanged());
    if (!pending) {
        return m_scrollableSize;
    }
    if ((m_invalid && !m_pDataContainer) || !m_calculateContentSize) {
        return engine::Size();
    }
    commitDataContainerProperty();
    return m_scrollableSize;
}

engine::Size Scroller::getScrollableSizeForPosition()
{
    const engine::Size scrollable = getScrollableSize();
    const engine::Size& view = getContentSize();
    // The furthest the list can scroll: content 500 high in a view of 300 gives 200, and content
    // shorter than the view gives 0.
    return engine::Size(std::max(scrollable.width - view.width, 0.0f),
                        std::max(scrollable.height - view.height, 0.0f));
}

bool Scroller::isContainScrollableRange(const engine::Vec2& position)
{
    return position.y >= 0.0f && position.y <= getScrollableSizeForPosition().height;
}

engine::Vec2 Scroller::normalizeScrollPosition(const engine::Vec2& position)
{
    return engine::Vec2(position.x, std::clamp(position.y, 0.0f, getScrollableSizeForPosition().height));
}

void Scroller::setScrollPosition(const engine::Vec2& position)
{
    // Not clamped: an offset outside the range is pulled back by the free steps of update. During
    // a focus move the next step replaces it.
    m_scrollPosition = position;
    needsLayout();
}

void Scroller::setFocusIndex(std::uint32_t index, float weight)
{
    if (!m_pDataContainer) {
        return;
    }
    const std::uint32_t count = m_pDataContainer->getDataCount();
    if (count == 0) {
        return;
    }
    // An index past the end means the last item.
    index = std::min(index, count - 1);
    // Item rectangles must be current before one is used as the target.
    commitDataContainerProperty();
    // The count comes from the container, but the rectangles date from the last measuring, so
    // there can be fewer of them if the container was not marked as changed.
    if (index >= m_itemRects.size()) {
        return;
    }
    m_focusStart = m_scrollPosition;
    // Clamped so that focusing a late item does not scroll past the end: with a range of 200, an
    // item starting at 400 gives the target 200.
    m_focusTarget = normalizeScrollPosition(m_itemRects[index].origin);
    // The share of the start position still left in the blend; a weight of 0 reaches the target at
    // the next step.
    m_focusWeight = weight;
    m_state = kState_Focusing;
}

void Scroller::setScrollingStartLocation(ScrollingStartLocation location)
{
    if (location == m_startLocation) {
        return;
    }
    m_startLocation = location;
    m_velocity = engine::Vec2();
    // A drag in progress is dropped, and the parent that beginDrag locked has to be released with
    // it.
    if (m_state == kState_Dragging) {
        m_state = kState_Free;
        lockParent(false);
    }
    needsLayout();
}

void Scroller::setScrollBarViewMode(ScrollBar::ViewMode mode)
{
    if (m_pScrollBar) {
        m_pScrollBar->setViewMode(mode);
    }
}

ScrollBar::ViewMode Scroller::getScrollBarViewMode() const
{
    return m_pScrollBar ? m_pScrollBar->getViewMode() : ScrollBar::kViewMode_Visible;
}

// Stage and drawing.

void Scroller::setContentSize(const engine::Size& size)
{
    if (m_startLocation == kStartLocationBottom) {
        const float scrollable = m_scrollableSize.height;
        const float oldView = getContentSize().height;
        if (size.height < scrollable) {
            // Keeps the lower edge of the view on the same content, using the old size before it
            // is replaced. With content of 500 at offset 200, shrinking the view from 300 to 200
            // gives d = -100 and offset 300, still the end. If content of 250 used to fit in 300,
            // d is 200 - 250 = -50, so offset 0 becomes 50.
            const float d = scrollable < oldView ? size.height - scrollable : size.height - oldView;
            m_scrollPosition.y = std::max(0.0f, m_scrollPosition.y - d);
        } else {
            m_scrollPosition.y = 0.0f;
        }
    }
    Component::setContentSize(size);
    needsLayout();
}

void Scroller::onEnter()
{
    Component::onEnter();
    scheduleUpdate();
    needsLayout();
}

void Scroller::onExit()
{
    unscheduleUpdate();
    Component::onExit();
}

engine::Rect Scroller::calcScreenViewRect() const
{
    const engine::Size& view = getContentSize();
    const engine::Vec2 a = convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
    const engine::Vec2 b = convertToWorldSpace(engine::Vec2(view.width, view.height));
    // The minimum and absolute values keep the size positive when a transform flips an axis.
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

void Scroller::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                     std::uint32_t parentFlags)
{
    // Layout waits until drawing, so several requests within a frame cost one pass, and it comes
    // before the base visit so that the rows are in place when drawn.
    if (m_needsLayout) {
        updateLayout();
    }
    Scroll::visit(renderer, parentTransform, parentFlags);
}

// Rows.

engine::Rect Scroller::visibleRect(const engine::Size& view, const engine::Size& scrollable) const
{
    engine::Vec2 origin;
    if (m_startLocation == kStartLocationTop) {
        origin = m_scrollPosition;
    } else if (m_startLocation == kStartLocationBottom) {
        // Content shorter than the view rests on its lower edge, so the window starts above the
        // content: a view of 300 over 200 gives y -100, covering -100 to 200.
        origin = view.height > scrollable.height
                     ? engine::Vec2(scrollable.width - view.width, scrollable.height - view.height)
                     : m_scrollPosition;
    }
    return engine::Rect(origin, view);
}

bool Scroller::findVisibleRun(const engine::Rect& visible, std::int32_t& first, std::int32_t& last) const
{
    // A binary search by height finds any one item in view, and the loops below widen it to the
    // whole run. It relies on the rectangles being in order from top to bottom.
    std::int32_t low = 0;
    std::int32_t high = static_cast<std::int32_t>(m_itemRects.size()) - 1;
    std::int32_t found = -1;
    while (low <= high) {
        const std::int32_t middle = low + (high - low) / 2;
        const engine::Rect& item = m_itemRects[middle];
        if (item.getMinY() >= visible.getMaxY()) {
            high = middle - 1;
        } else if (item.getMaxY() <= visible.getMinY()) {
            low = middle + 1;
        } else {
            found = middle;
            break;
        }
    }
    // Nothing is found when the list is empty or the view lies within a gap. The search compares
    // heights alone, so meets also checks the horizontal overlap. On false, first and last are
    // left as they were.
    if (found < 0 || !meets(m_itemRects[found], visible)) {
        return false;
    }
    first = found;
    last = found;
    while (first > 0 && meets(m_itemRects[first - 1], visible)) {
        --first;
    }
    while (last + 1 < static_cast<std::int32_t>(m_itemRects.size()) &&
           meets(m_itemRects[last + 1], visible)) {
        ++last;
    }
    return true;
}

void Scroller::addComponent(std::int32_t index, std::vector<Row>& rows)
{
    ComponentPtr pRecycled;
    // The component recycled longest ago is offered to the factory, which gets null when the pool
    // is empty. It has left the pool whether or not the factory returns it.
    if (!m_recycled.empty()) {
        pRecycled = std::move(m_recycled.front());
        m_recycled.pop_front();
    }
    ComponentPtr pComponent =
        m_createRenderComponent(pRecycled, m_pDataContainer, static_cast<std::uint32_t>(index));
    if (!pComponent) {
        log::push(log::Gui, log::Error, kFactoryReturnedNull);
        return;
    }
    rows.emplace_back(index, std::move(pComponent));
}

void Scroller::updateLayout()
{
    // Cleared before the work, so that setting it again meanwhile leads to another layout at the
    // next visit.
    m_needsLayout = false;
    const engine::Size view = getContentSize();
    // This may measure the items and recycle the rows, so it has to come before m_itemRects and
    // m_rows are read.
    const engine::Size scrollable = getScrollableSize();
    const engine::Rect visible = visibleRect(view, scrollable);
    const auto count = static_cast<std::int32_t>(m_itemRects.size());
    std::vector<Row> kept;
    kept.reserve(m_rows.size());
    // Rows out of view are recycled before new ones are made, so they can be reused at once. When
    // rows 3 to 7 become 5 to 9 and the pool was empty, 3 and 4 are offered for 8 and 9.
    for (Row& row : m_rows) {
        if (row.first < count && meets(m_itemRects[row.first], visible)) {
            kept.push_back(std::move(row));
        } else {
            recycleRow(row);
        }
    }
    m_rows = std::move(kept);
    if (count == 0) {
        recycleAllRows();
        return;
    }
    std::int32_t first = 0;
    std::int32_t last = 0;
    if (findVisibleRun(visible, first, last)) {
        if (m_rows.empty()) {
            for (std::int32_t index = first; index <= last; ++index) {
                addComponent(index, m_rows);
            }
        } else {
            // Rows stay sorted by index, so new ones are added just before the first and after the
            // last. The earlier ones are gathered apart, which keeps the front index fixed as the
            // loop's limit.
            std::vector<Row> before;
            for (std::int32_t index = first; index < m_rows.front().first; ++index) {
                addComponent(index, before);
            }
            m_rows.insert(m_rows.begin(), std::make_move_iterator(before.begin()),
                          std::make_move_iterator(before.end()));
            for (std::int32_t index = m_rows.back().first + 1; index <= last; ++index) {
                addComponent(index, m_rows);
            }
        }
    }
    placeRows(view, scrollable);
}

void Scroller::placeRows(const engine::Size& view, const engine::Size& scrollable)
{
    // With a bottom start, short content is measured from its own height, so its end lies at y 0
    // and the empty space is above it.
    const float top =
        m_startLocation == kStartLocationBottom ? std::min(view.height, scrollable.height) : view.height;
    for (const Row& row : m_rows) {
        const engine::Rect& item = m_itemRects[row.first];
        Component* pComponent = row.second.get();
        // Turns a downward offset into an upward coordinate: with top 300, scroll offset 100 and
        // an item at 120 that is 50 high, y is 300 - 20 - 50 = 230.
        pComponent->setPosition(item.getMinX() - m_scrollPosition.x,
                                top - (item.getMinY() - m_scrollPosition.y) - item.size.height);
        // Kept rows are still children; new ones join here, once they have a position.
        if (!containsChildComponent(pComponent)) {
            addChildComponent(pComponent);
        }
    }
}

// The per-frame step.

void Scroller::update(float dt)
{
    // Caps a long frame, so that a glide does not jump far ahead after a stall.
    dt = std::min(dt, kMaxStepSeconds);
    commitDataContainerProperty();
    m_velocity.x = 0.0f;
    // Saved before stepPosition changes the velocity, because sendStepEvents recognises a start or
    // an end by comparing the two.
    const float entryVelocity = m_velocity.y;
    const float rangeHeight = getScrollableSizeForPosition().height;
    const engine::Vec2 newPosition = stepPosition(dt, rangeHeight);
    if (std::fabs(newPosition.y - m_scrollPosition.y) > 0.01f) {
        needsLayout();
    }
    // Friction alone would only approach zero, and the end of scrolling is recognised by a
    // velocity of exactly 0.
    if (std::fabs(m_velocity.y) <= 0.01f) {
        m_velocity.y = 0.0f;
    }
    // Has to run before the new position is stored, since it compares the old one with it.
    sendStepEvents(newPosition, entryVelocity, rangeHeight);
    m_scrollPosition = newPosition;
    // During a bar drag the slider leads and the list follows, so the list must not write its own
    // ratio back.
    if (m_state != kState_BarDragging) {
        refreshScrollBar(rangeHeight);
    }
}

engine::Vec2 Scroller::stepPosition(float dt, float rangeHeight)
{
    engine::Vec2 next = m_scrollPosition;
    switch (m_state) {
    case kState_Dragging:
        m_moved = m_moved || m_velocity.y != 0.0f;
        // In a drag the velocity is a distance, the sum of the moves since the last frame, so it
        // is applied once without dt and then cleared.
        next = m_scrollPosition + m_velocity;
        m_velocity = engine::Vec2();
        break;
    case kState_Free: {
        m_moved = m_moved || m_velocity.y != 0.0f;
        const auto frameInterval = static_cast<float>(engine::Director::getInstance().getAnimationInterval());
        // Free velocity is a distance per nominal frame: a frame that took twice the interval
        // moves the list twice as far.
        next = m_scrollPosition + m_velocity * (dt / frameInterval);
        // Past a limit, outward speed is halved at each step until update cuts it to 0. From then
        // on the speed points back and is proportional to the distance still to go.
        if (next.y < 0.0f) {
            m_velocity.y = m_velocity.y < 0.0f ? m_velocity.y * 0.5f : (0.0f - next.y) * kPullBackRate;
        } else if (next.y > rangeHeight) {
            m_velocity.y = m_velocity.y > 0.0f ? m_velocity.y * 0.5f : (rangeHeight - next.y) * kPullBackRate;
        } else if (m_scrollPosition.y <= 0.0f) {
            next.y = 0.0f;
            m_velocity.y = 0.0f;
        } else if (m_scrollPosition.y >= rangeHeight) {
            next.y = rangeHeight;
            m_velocity.y = 0.0f;
        } else {
            // The threshold is 15% of the release speed cut to a whole number: a release at 50
            // gives 7.5, so the fast friction applies while the speed is above 7.
            const bool fast = std::abs(static_cast<int>(m_slowDownThreshold.y)) < std::fabs(m_velocity.y);
            m_velocity = m_velocity * (fast ? kFastFriction : kSlowFriction);
        }
        break;
    }
    case kState_Focusing:
        m_focusWeight *= kFocusDecay;
        // Blends start and target by the remaining weight: from 0 to 200, a weight of 0.25 gives
        // 150. Within 1 of the target it snaps there and ends, as the blend alone would only draw
        // nearer.
        next = m_focusStart * m_focusWeight + m_focusTarget * (1.0f - m_focusWeight);
        if (std::fabs(next.y - m_focusTarget.y) < 1.0f) {
            m_state = kState_Free;
            m_focusWeight = 0.0f;
            next = m_focusTarget;
        }
        m_velocity = engine::Vec2();
        break;
    case kState_BarDragging:
        m_moved = m_moved || m_velocity.y != 0.0f;
        m_velocity = engine::Vec2();
        if (m_pScrollBar) {
            // The inverse of the ratio in refreshScrollBar: ratio 0.25 over a range of 200 gives
            // the offset 150.
            next.y = (1.0f - m_pScrollBar->getSliderPositionRatio()) *
                     nonZeroRange(rangeHeight, getContentSize().height);
        }
        break;
    }
    return next;
}

void Scroller::sendStepEvents(const engine::Vec2& newPosition, float entryVelocity, float rangeHeight)
{
    // Handlers may drop the last outside reference, so the scroller holds itself while it sends
    // the events.
    const engine::RefPtr<Scroller> keepSelf(this);
    const float y = m_scrollPosition.y;
    // True at the step where the pull back begins, when the speed goes from 0 to inward, so the
    // event is not repeated on the way back.
    if (y < 0.0f && m_velocity.y > 0.0f && entryVelocity == 0.0f) {
        notifyEventHandlers(kEvent_ScrollOverTop, nullptr);
    }
    if (y > rangeHeight && m_velocity.y < 0.0f && entryVelocity == 0.0f) {
        notifyEventHandlers(kEvent_ScrollOverBottom, nullptr);
    }
    // At rest means no movement and no speed both before and after the step. m_moved is cleared
    // before the handlers run, so one scroll reports one end.
    if (m_moved && newPosition.y == y && m_velocity.y == 0.0f && entryVelocity == 0.0f) {
        m_moved = false;
        notifyEventHandlers(kEvent_ScrollEnd, nullptr);
        // A list that cannot scroll counts as stopped at the top.
        if (y <= 0.0f || rangeHeight == 0.0f) {
            notifyEventHandlers(kEvent_ScrollStopTop, nullptr);
        } else if (y >= rangeHeight) {
            notifyEventHandlers(kEvent_ScrollStopBottom, nullptr);
        }
    }
}

void Scroller::refreshScrollBar(float rangeHeight)
{
    if (!m_pScrollBar) {
        return;
    }
    const engine::Size& view = getContentSize();
    // The order matters: a change of size resets the drag zone's width, which the next call widens
    // again. Equal values return early in the bar, so these calls at every frame do not stop it
    // from fading.
    m_pScrollBar->setContentSize(engine::Size(kBarWidth, view.height));
    m_pScrollBar->setDragTouchableWidth(kBarDragWidth);
    if (m_pDataContainer && m_pDataContainer->getDataCount() != 0) {
        // The offset grows downwards but the ratio grows upwards: offset 50 in a range of 200
        // gives 0.75.
        m_pScrollBar->setSliderPositionRatio(1.0f -
                                             m_scrollPosition.y / nonZeroRange(rangeHeight, view.height));
        // A view of 300 over content of 1200 gives 0.25; the minimum keeps the slider from
        // shrinking away on long lists.
        m_pScrollBar->setSliderLengthRatio(
            std::max(view.height / m_scrollableSize.height, kMinSliderLengthRatio));
    } else {
        m_pScrollBar->setSliderPositionRatio(0.0f);
        m_pScrollBar->setSliderLengthRatio(1.0f);
    }
}

// Touches.

void Scroller::lockParent(bool lock)
{
    // Locks the enclosing scroller while this one is dragged, so that the same finger does not
    // move both.
    Scroll* pParent = getParentScrollComponent();
    if (!pParent) {
        return;
    }
    if (lock) {
        pParent->enableScrollLock();
    } else {
        pParent->disableScrollLock();
    }
}

bool Scroller::touchBegan(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (!isVisible() || !isEnabled() || !isTouchEnabled()) {
        return false;
    }
    // The bar's drag zone can be wider than the bar, so a touch there counts even outside the
    // scroller's own area.
    if (!isTouchInside(pTouch) && !(m_pScrollBar && m_pScrollBar->isDragTouchInside(pTouch))) {
        return false;
    }
    const int id = pTouch->getId();
    addClaimTouchEvent(id);
    // Other fingers are claimed, but neither start a scroll nor reach the children from here.
    if (id != 0) {
        return true;
    }
    const engine::RefPtr<Scroller> keepSelf(this);
    if (m_pScrollBar && m_pScrollBar->startDraging(pTouch)) {
        m_state = kState_BarDragging;
        m_samples.clear();
        lockParent(true);
        notifyEventHandlers(kEvent_StartScrollOperation, nullptr);
        // The children lose the touch once the bar has taken it.
        touchCancelledChildren(pTouch, pEvent);
        m_velocity = engine::Vec2();
        return true;
    }
    m_samples.clear();
    m_lastTouchPosition = convertTouchToNodeSpace(pTouch);
    m_samples.push_back({engine::Vec2(), nowMilliseconds()});
    // A touch on a gliding list just stops it and is not passed on, so the row that happens to be
    // under the finger is not pressed.
    if (m_velocity == engine::Vec2()) {
        touchBeganChildren(pTouch, pEvent);
    } else {
        m_velocity = engine::Vec2();
    }
    return true;
}

bool Scroller::touchMoved(engine::Touch* pTouch, engine::Event* pEvent)
{
    const int id = pTouch->getId();
    if (!hasClaimTouchEvent(id)) {
        return false;
    }
    if (id != 0 || isScrollLock()) {
        return true;
    }
    const engine::RefPtr<Scroller> keepSelf(this);
    const engine::Vec2 point = convertTouchToNodeSpace(pTouch);
    const engine::Vec2 raw = point - m_lastTouchPosition;
    const engine::Vec2 movement = raw / engine::Director::getInstance().getContentScaleFactor();
    // Until a drag is under way m_lastTouchPosition stays where the touch began, so slow small
    // moves add up to the threshold.
    const bool dragging =
        Screen::convertPixelToMilliMeter(std::fabs(movement.y)) >= kDragThresholdMilliMeters;
    switch (m_state) {
    case kState_Dragging:
        continueDrag(raw, movement, point);
        break;
    case kState_BarDragging:
        m_pScrollBar->updateDraging(pTouch);
        break;
    case kState_Free:
    case kState_Focusing:
        if (dragging) {
            beginDrag(raw, movement, pTouch, pEvent);
        } else {
            m_velocity.y = 0.0f;
            touchMovedChildren(pTouch, pEvent);
        }
        break;
    }
    m_velocity.x = 0.0f;
    return true;
}

void Scroller::beginDrag(const engine::Vec2& rawMovement, const engine::Vec2& movement, engine::Touch* pTouch,
                         engine::Event* pEvent)
{
    m_state = kState_Dragging;
    // The sample from the start of the touch is dropped, so the release speed counts from the
    // start of the drag.
    m_samples.clear();
    m_samples.push_back({rawMovement, nowMilliseconds()});
    m_velocity = movement;
    lockParent(true);
    notifyEventHandlers(kEvent_StartScrollOperation, nullptr);
    // The row under the finger must give up its press, or it could react to a touch that has
    // become a scroll.
    touchCancelledChildren(pTouch, pEvent);
}

void Scroller::continueDrag(const engine::Vec2& rawMovement, const engine::Vec2& movement,
                            const engine::Vec2& point)
{
    m_samples.push_back({rawMovement, nowMilliseconds()});
    // Several moves can arrive between two frames, so they add up until stepPosition applies and
    // clears them.
    m_velocity += movement;
    m_lastTouchPosition = point;
    // Looks ahead to where the next step would land, and weakens the pull beyond either limit.
    if (!isContainScrollableRange(m_scrollPosition + m_velocity)) {
        m_velocity.y *= kOverPullResistance;
    }
}

bool Scroller::touchEnded(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (!hasClaimTouchEvent(pTouch->getId())) {
        return false;
    }
    const engine::RefPtr<Scroller> keepSelf(this);
    if (m_pScrollBar) {
        m_pScrollBar->finishDraging();
    }
    touchEndedChildren(pTouch, pEvent);
    endTouch(pTouch);
    return true;
}

bool Scroller::touchCancelled(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (!hasClaimTouchEvent(pTouch->getId())) {
        return false;
    }
    const engine::RefPtr<Scroller> keepSelf(this);
    if (m_pScrollBar) {
        m_pScrollBar->finishDraging();
    }
    // Differs from touchEnded in what the children are told; the list can still glide on from its
    // last speed.
    touchCancelledChildren(pTouch, pEvent);
    endTouch(pTouch);
    return true;
}

void Scroller::endTouch(engine::Touch* pTouch)
{
    m_state = kState_Free;
    // After a bar drag there are no samples, so the speed is 0 and the list stays where the slider
    // left it.
    calcScrollVelocity();
    lockParent(false);
    notifyEventHandlers(kEvent_EndScrollOperation, nullptr);
    removeClaimTouchEvent(pTouch->getId());
}

void Scroller::calcScrollVelocity()
{
    const std::uint64_t now = nowMilliseconds();
    while (!m_samples.empty() && m_samples.front().milliseconds + kSampleWindowMilliseconds < now) {
        m_samples.pop_front();
    }
    m_velocity = engine::Vec2();
    // Released beyond a limit, the list gets no glide, and the next free step begins the pull
    // back.
    if (!isContainScrollableRange(m_scrollPosition)) {
        return;
    }
    std::uint64_t previous = now - kSampleWindowMilliseconds;
    for (const Sample& sample : m_samples) {
        // Each move is weighted by the time since the sample before it, and an equal time gives 0.
        // If the window were 100 ms, moves of 5 at 20 ms and 10 at 50 ms would give (5 * 20 + 10 *
        // 30) / 100 = 4. The time after the last sample adds nothing, so holding still before
        // letting go lowers the speed.
        const float weight =
            sample.milliseconds > previous ? static_cast<float>(sample.milliseconds - previous) : 0.0f;
        m_velocity += sample.movement * weight;
        previous = sample.milliseconds;
    }
    m_velocity = m_velocity / static_cast<float>(kSampleWindowMilliseconds);
    m_slowDownThreshold = m_velocity * 0.15f;
}

} // namespace jqv::gui
