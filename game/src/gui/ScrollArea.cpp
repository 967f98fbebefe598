/*
 * Scrolls one group of children along a single axis: by finger, by dragging the bar, or by
 * momentum after release. Touches become `m_velocity`, and `updateGroupCurrentPosition` moves the
 * group, lays the bar out again and sends a change event. `calcLimitArea` gives the range in which
 * the group may rest, and touch, momentum, focus and bar code go by it. After release
 * `autoScrolling` runs each frame until the list is slow, then `autoHiding` takes over. Added
 * children go into the group; the area's own children are the group and the bar pictures.
 */
#include "gui/ScrollArea.h"

#include "gui/Button.h"
#include "gui/GUIType.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollEventArgs.h"

#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace jqv::gui {

namespace {

// The two per-frame steps are scheduled, looked up and stopped under these keys.
constexpr const char* kAutoScrollingKey = "ScrollArea.autoScrolling";
constexpr const char* kAutoHidingKey = "ScrollArea.autoHiding";

bool isMoving(const engine::Vec2& velocity)
{
    return velocity.x != 0.0f || velocity.y != 0.0f;
}

float scaledWidth(const engine::Node& node)
{
    return node.getContentSize().width * node.getScaleX();
}

float scaledHeight(const engine::Node& node)
{
    return node.getContentSize().height * node.getScaleY();
}

// The box around the four corners of `rect` taken from `from`'s space into `to`'s.
engine::Rect convertRect(const engine::Rect& rect, const engine::Node& from, const engine::Node& to)
{
    // All four corners are converted, because with a rotation between the two spaces the lowest
    // corner in one need not be the lowest in the other.
    const engine::Vec2 corners[] = {
        engine::Vec2(rect.getMinX(), rect.getMinY()), engine::Vec2(rect.getMaxX(), rect.getMinY()),
        engine::Vec2(rect.getMinX(), rect.getMaxY()), engine::Vec2(rect.getMaxX(), rect.getMaxY())};
    float left = FLT_MAX;
    float bottom = FLT_MAX;
    float right = -FLT_MAX;
    float top = -FLT_MAX;
    for (const engine::Vec2& corner : corners) {
        const engine::Vec2 point = to.convertToNodeSpace(from.convertToWorldSpace(corner));
        left = std::min(left, point.x);
        bottom = std::min(bottom, point.y);
        right = std::max(right, point.x);
        top = std::max(top, point.y);
    }
    return engine::Rect(left, bottom, right - left, top - bottom);
}

} // namespace

// Making.

ScrollArea* ScrollArea::create()
{
    auto* pArea = new ScrollArea();
    return engine::finishCreate(pArea, pArea->init());
}

ScrollArea* ScrollArea::create(const std::string& barImagePath, const std::string& baseImagePath)
{
    auto* pArea = new ScrollArea();
    // The paths have to be set before `init`: it makes the group, whose start position lays out
    // the bar, and that loads both pictures. Later changes to the paths would not be read.
    pArea->m_barImagePath = barImagePath;
    pArea->m_baseImagePath = baseImagePath;
    return engine::finishCreate(pArea, pArea->init());
}

ScrollArea* ScrollArea::create(const engine::Rect& rect, Group* pGroup)
{
    return create(rect.origin, rect.size, pGroup);
}

ScrollArea* ScrollArea::create(const engine::Vec2& position, const engine::Size& size, Group* pGroup)
{
    // `create` has already made an empty group; `setGroup` replaces it, or keeps it when `pGroup`
    // is null. The size is set first, so that the given group is placed against the final area.
    ScrollArea* pArea = create();
    if (pArea) {
        pArea->setPosition(position);
        pArea->setContentSize(size);
        pArea->setGroup(pGroup);
    }
    return pArea;
}

bool ScrollArea::init()
{
    if (!Component::init()) {
        return false;
    }
    setTouchDispatchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setEnabled(true);
    setVisible(true);
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // Called for its effect: it makes the default group and, through the start position, the bar
    // pictures.
    getGroupInfo();
    return true;
}

int ScrollArea::getGUIType() const
{
    return kGUI_ScrollArea;
}

void ScrollArea::setDefaultTouchPriority(int /*priority*/)
{
}

engine::Action* ScrollArea::createScrollBounceBackAction(const engine::Vec2& target)
{
    engine::Action* pAction = engine::Ease::create(engine::EaseKind::ExponentialOut,
                                                   engine::MoveTo::create(kBounceBackSeconds, target));
    // The tag lets a new touch or a new bounce stop this action without stopping others on the
    // group.
    pAction->setTag(kBounceBackActionTag);
    return pAction;
}

void ScrollArea::onEnter()
{
    Component::onEnter();
    if (m_barType == kScrollBar_AutoHide) {
        for (Image9Slice* pImage : {getScrollBarInfo(), getScrollBaseInfo()}) {
            if (pImage) {
                pImage->runAction(engine::FadeOut::create(kBarFadeSeconds));
            }
        }
    }
}

// The group.

Group* ScrollArea::getGroupInfo()
{
    if (m_pGroup) {
        return m_pGroup;
    }
    Group* pGroup = Group::create();
    pGroup->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    pGroup->setGap(0.0f);
    pGroup->setAlign(Group::kAlignVertical);
    pGroup->setContentSize(engine::Size(0.0f, 0.0f));
    pGroup->setAutoSize(true);
    pGroup->setupAlign();
    // Stored before `resetGroupStartPosition`, which calls this method again; without the stored
    // group that call would make another one, and so on without end.
    m_pGroup = pGroup;
    // The base version is named because this class's own `addChildComponent` would put the child
    // into the group instead.
    Component::addChildComponent(pGroup, pGroup->getLocalZOrder(), pGroup->getTag());
    resetGroupStartPosition();
    return m_pGroup;
}

void ScrollArea::setGroup(Group* pGroup)
{
    if (!pGroup || pGroup == m_pGroup) {
        return;
    }
    if (m_pGroup) {
        Component::removeChildComponent(m_pGroup);
    }
    // The selected child belongs to the group just taken out, so it is forgotten before the new
    // group arrives.
    selectChild(nullptr);
    m_pGroup = pGroup;
    Component::addChildComponent(pGroup, pGroup->getLocalZOrder(), pGroup->getTag());
    resetGroupStartPosition();
}

void ScrollArea::clearGroupChildren()
{
    // Selection, bar state and speed all stem from the content about to go. With the speed at
    // zero, a scrolling step that is still scheduled ends itself.
    selectChild(nullptr);
    m_barsActive = false;
    m_velocity = engine::Vec2();
    getGroupInfo()->removeAllChildComponents();
    resetGroupStartPosition();
}

void ScrollArea::setGroupGap(float gap)
{
    getGroupInfo()->setGap(gap);
    resetScrollBar();
}

void ScrollArea::setGroupAlign(int align)
{
    // The range check makes the cast give a known alignment. Another number leaves the alignment
    // alone, but the list still goes back to its start.
    if (align >= Group::kAlignFloating && align <= Group::kAlignHorizontalReverse) {
        getGroupInfo()->setAlign(static_cast<Group::AlignType>(align));
    }
    resetGroupStartPosition();
}

void ScrollArea::setGroupAutoSize(bool autoSize)
{
    Group* pGroup = getGroupInfo();
    pGroup->setAutoSize(autoSize);
    pGroup->setupAlign();
    if (autoSize) {
        resetGroupStartPosition();
    }
}

void ScrollArea::setGroupContentSize(const engine::Size& size)
{
    Group* pGroup = getGroupInfo();
    // An auto-sized group works out its own size, so a size from outside is ignored.
    if (pGroup->isAutoSize()) {
        return;
    }
    pGroup->setContentSize(size);
    resetGroupStartPosition();
}

void ScrollArea::setIgnoreContentSize(bool ignore)
{
    getGroupInfo()->ignoreContentSize(ignore);
    resetGroupStartPosition();
}

engine::Size ScrollArea::getCurrentGroupSize() const
{
    // An auto-sized group without children counts as empty, whatever size it still carries.
    if (!m_pGroup || (m_pGroup->isAutoSize() && !m_pGroup->Component::hasChildComponents())) {
        return engine::Size(0.0f, 0.0f);
    }
    return m_pGroup->getContentSize();
}

bool ScrollArea::isGroupSizeLessThanScrollAreaSize() const
{
    if (!m_pGroup) {
        return true;
    }
    // Equal lengths count as smaller too, as there is nothing to scroll.
    return areaLength() >= groupLength();
}

float ScrollArea::areaLength() const
{
    return isVertical() ? getContentSize().height : getContentSize().width;
}

float ScrollArea::groupLength() const
{
    if (!m_pGroup) {
        return 0.0f;
    }
    return isVertical() ? m_pGroup->getContentSize().height : m_pGroup->getContentSize().width;
}

// Children of the group.

void ScrollArea::addChildComponent(Component* pComponent)
{
    getGroupInfo()->addChildComponent(pComponent);
    // A new child can change the group's size, so the list returns to its start location and the
    // bar is measured again.
    resetGroupStartPosition();
}

void ScrollArea::addChildComponent(Component* pComponent, int localZOrder)
{
    getGroupInfo()->addChildComponent(pComponent, localZOrder);
    resetGroupStartPosition();
}

void ScrollArea::addChildComponent(Component* pComponent, int localZOrder, int tag)
{
    getGroupInfo()->addChildComponent(pComponent, localZOrder, tag);
    resetGroupStartPosition();
}

void ScrollArea::removeChildComponent(Component* pComponent)
{
    // Forgotten first, so that later touch steps do not reach a child that has left the list.
    if (pComponent && pComponent == m_pSelectedChild.get()) {
        selectChild(nullptr);
    }
    if (m_pGroup) {
        m_pGroup->removeChildComponent(pComponent);
    }
}

void ScrollArea::removeChildComponentByTag(int tag)
{
    if (m_pSelectedChild && m_pSelectedChild->getTag() == tag) {
        selectChild(nullptr);
    }
    if (m_pGroup) {
        m_pGroup->removeChildComponentByTag(tag);
    }
}

void ScrollArea::removeAllChildComponents()
{
    clearGroupChildren();
}

bool ScrollArea::hasChildComponents() const
{
    return m_pGroup && m_pGroup->hasChildComponents();
}

const Component::ComponentList* ScrollArea::getChildComponents() const
{
    return m_pGroup ? m_pGroup->getChildComponents() : nullptr;
}

std::vector<Component*> ScrollArea::selectChildComponentsInsideRect(const engine::Rect& rect) const
{
    if (!m_pGroup) {
        return {};
    }
    // The rectangle is given in the area's space and taken into the group's, which shifts against
    // it as the list scrolls.
    return m_pGroup->selectChildComponentsInsideRect(convertRect(rect, *this, *m_pGroup));
}

std::vector<Component*> ScrollArea::selectChildComponentsOutsideRect(const engine::Rect& rect) const
{
    if (!m_pGroup) {
        return {};
    }
    return m_pGroup->selectChildComponentsOutsideRect(convertRect(rect, *this, *m_pGroup));
}

// Settings.

void ScrollArea::setScrollDirection(unsigned direction)
{
    // An unknown direction keeps the current one, though the position is still reset.
    if (direction < kDirectionMaxLimit) {
        m_direction = direction;
    }
    resetGroupStartPosition();
}

void ScrollArea::setScrollStartLocation(ScrollingStartLocation location, bool reset)
{
    m_startLocation = location;
    if (reset) {
        resetGroupStartPosition();
    }
}

void ScrollArea::setScrollBarType(unsigned type)
{
    if (type >= kBarTypeMaxLimit) {
        resetScrollBar();
        return;
    }
    m_barType = type;
    // An auto-hiding bar also becomes opaque here; it fades in `onEnter` or once `autoHiding`
    // finds the list at rest.
    const std::uint8_t opacity = type == kScrollBar_Invisible ? 0 : 255;
    for (Image9Slice* pImage : {getScrollBarInfo(), getScrollBaseInfo()}) {
        if (pImage) {
            pImage->setOpacity(opacity);
        }
    }
}

void ScrollArea::setScrollBarWidth(unsigned width)
{
    if (width != 0) {
        m_barWidth = width;
    }
}

void ScrollArea::setDragTouchableWidth(float width)
{
    Image9Slice* pBase = getScrollBaseInfo();
    const float baseWidth = pBase ? scaledWidth(*pBase) : 0.0f;
    // The grip is at least as wide as the base picture: with a base of 8, asking for 5 gives 8 and
    // asking for 20 gives 20. `resetScrollBar` passes the stored width back in, which brings the
    // button's height up to date.
    m_dragTouchableWidth = std::max(baseWidth, width);
    if (Button* pButton = getScrollDragInfo()) {
        pButton->setContentSize(engine::Size(m_dragTouchableWidth, pBase ? scaledHeight(*pBase) : 0.0f));
    }
}

// Bars.

Image9Slice* ScrollArea::getScrollBarInfo()
{
    if (!m_pBar) {
        // Two levels up here and one for the base picture, so the bar is drawn over its base.
        m_pBar = addBarPicture(m_barImagePath, getLocalZOrder() + 2);
    }
    return m_pBar;
}

Image9Slice* ScrollArea::getScrollBaseInfo()
{
    if (!m_pBase) {
        m_pBase = addBarPicture(m_baseImagePath, getLocalZOrder() + 1);
    }
    return m_pBase;
}

// A missing picture gives an empty one, so that a list never fails for lack of its bar's look.
Image9Slice* ScrollArea::addBarPicture(const std::string& path, int localZOrder)
{
    Image9Slice* pPicture = Image9Slice::create(path);
    if (!pPicture) {
        pPicture = Image9Slice::create();
    }
    pPicture->setVisible(true);
    pPicture->setOpacity(255);
    pPicture->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    Component::addChildComponent(pPicture, localZOrder);
    return pPicture;
}

Button* ScrollArea::getScrollDragInfo()
{
    if (!m_pDragButton) {
        Image9Slice* pBase = getScrollBaseInfo();
        m_pDragButton = Button::create();
        m_pDragButton->setAnchorPoint(engine::Vec2(0.1f, 0.5f));
        m_pDragButton->setAnchor(static_cast<int>(Anchor::kVerticalCenter));
        // As a child of the base picture the button turns with it, so `updateDraging` can read the
        // finger's place along the track as y in both directions.
        pBase->addChildComponent(m_pDragButton);
    }
    return m_pDragButton;
}

// Works everything out from the present sizes and group position, so it has to be called after a
// change to one of them; the bar does not follow by itself.
void ScrollArea::resetScrollBar()
{
    Image9Slice* pBar = getScrollBarInfo();
    Image9Slice* pBase = getScrollBaseInfo();
    const engine::Size area = getContentSize();
    const engine::Size group = getCurrentGroupSize();
    if (isVertical()) {
        layOutVerticalBar(*pBar, *pBase, area, group);
    } else {
        layOutHorizontalBar(*pBar, *pBase, area, group);
    }
    setDragTouchableWidth(m_dragTouchableWidth);
}

void ScrollArea::layOutVerticalBar(Image9Slice& bar, Image9Slice& base, const engine::Size& area,
                                   const engine::Size& group)
{
    const float thickness = scaledWidth(base);
    bar.setRotation(0.0f);
    base.setRotation(0.0f);
    const float areaHeight = area.height - 2.0f;
    const float groupHeight = group.height - 2.0f;
    base.setPosition(area.width - thickness - 1.0f, -1.0f);
    base.setContentSize(engine::Size(thickness, areaHeight));
    // The bar takes the same share of the track as the area does of the content: a track of 100
    // and content of 400 give 100 * 100 / 400 = 25. Content that fits gives a full-length bar.
    const float length = groupHeight > areaHeight ? areaHeight * areaHeight / groupHeight : areaHeight;
    bar.setContentSize(engine::Size(thickness, length));
    float y = areaHeight - length;
    if (areaHeight < groupHeight) {
        // A limited copy is used, so the bar stops at the end of its track while the group itself
        // is pulled further.
        engine::Vec2 limited = m_pGroup ? m_pGroup->getPosition() : engine::Vec2();
        checkLimitArea(limited, 0.0f);
        // The group's top edge rises as the list scrolls, which moves the bar down. With a track
        // of 100, content of 400 and a bar of 25, a group at 250 gives 75 * (1 - 150 / 300) =
        // 37.5.
        y = (areaHeight - length) * (1.0f - (limited.y - areaHeight) / (groupHeight - areaHeight));
    }
    bar.setPosition(base.getPositionX(), y);
}

void ScrollArea::layOutHorizontalBar(Image9Slice& bar, Image9Slice& base, const engine::Size& area,
                                     const engine::Size& group)
{
    const float thickness = scaledWidth(base);
    // The pictures are upright ones turned by a quarter, so their content height is the length
    // along the horizontal track and their width the thickness.
    bar.setRotation(90.0f);
    base.setRotation(90.0f);
    const float areaWidth = area.width - 2.0f;
    const float groupWidth = group.width - 2.0f;
    base.setPosition(1.0f, thickness);
    base.setContentSize(engine::Size(thickness, areaWidth));
    const float length = groupWidth > areaWidth ? areaWidth * areaWidth / groupWidth : areaWidth;
    bar.setContentSize(engine::Size(thickness, length));
    float x = 1.0f;
    if (groupWidth > areaWidth) {
        engine::Vec2 limited = m_pGroup ? m_pGroup->getPosition() : engine::Vec2();
        checkLimitArea(limited, 0.0f);
        // Scrolling moves the group left, to negative x, hence the sign. With a track of 100,
        // content of 400 and a bar of 25, a group at -150 gives 150 / 300 * 75 = 37.5.
        x = -limited.x / (groupWidth - areaWidth) * (areaWidth - length);
    }
    bar.setPosition(x, thickness);
}

void ScrollArea::stopBarActions()
{
    // Reads the members rather than the getters, which would make a missing picture.
    for (Image9Slice* pImage : {m_pBar, m_pBase}) {
        if (pImage) {
            pImage->stopAllActions();
        }
    }
}

void ScrollArea::showBars()
{
    stopAutoHiding();
    // A fade still running would go on lowering the opacity set below.
    stopBarActions();
    if (m_barType != kScrollBar_Invisible) {
        for (Image9Slice* pImage : {m_pBar, m_pBase}) {
            if (pImage) {
                pImage->setOpacity(255);
            }
        }
    }
    m_barsActive = true;
}

// Positions.

float ScrollArea::getScrollPosition() const
{
    if (!m_pGroup) {
        return 0.0f;
    }
    const engine::Size& area = getContentSize();
    const engine::Size& group = m_pGroup->getContentSize();
    float distance = 0.0f;
    float travelled = 0.0f;
    // The group's top stands at the area's height at the start and at its own height at the end:
    // content of 400 in an area of 100, now at 250, gives 150 / 300 = 0.5.
    if (isVertical()) {
        distance = group.height - area.height;
        travelled = m_pGroup->getPositionY() - area.height;
    } else {
        // For content wider than the area both numbers are zero or negative, so the ratio comes
        // out positive: -150 / -300 = 0.5.
        distance = area.width - group.width;
        travelled = m_pGroup->getPositionX();
    }
    // Content as long as the area would mean a division by zero.
    if (std::fabs(distance) <= FLT_EPSILON) {
        return 0.0f;
    }
    return std::clamp(travelled / distance, 0.0f, 1.0f);
}

// Gives the range for the group's top edge when vertical and its left edge when horizontal.
// Content of 400 in an area of 100 may rest from 100 to 400 vertically, and from -300 to 0
// horizontally.
void ScrollArea::calcLimitArea(float& min, float& max) const
{
    const engine::Size& area = getContentSize();
    const engine::Size group = getCurrentGroupSize();
    if (isVertical()) {
        if (group.height > area.height) {
            min = area.height;
            max = group.height;
            return;
        }
        // Content that fits has a single resting place, chosen by the start location, so a move in
        // either direction counts as past the limit.
        min = max = m_startLocation == kStartLocationBegin ? area.height : group.height;
        return;
    }
    if (group.width > area.width) {
        min = area.width - group.width;
        max = 0.0f;
        return;
    }
    min = max = m_startLocation == kStartLocationBegin ? 0.0f : area.width - group.width;
}

// True means the position is acceptable and was left alone; false means it was moved to the nearer
// limit. The other axis is not touched. The margin widens what is accepted, not where a rejected
// position goes: with a maximum of 400 and a margin of 20, 415 passes and 425 becomes 400.
bool ScrollArea::checkLimitArea(engine::Vec2& position, float margin) const
{
    float min = 0.0f;
    float max = 0.0f;
    calcLimitArea(min, max);
    float& coordinate = isVertical() ? position.y : position.x;
    if (coordinate < min - margin) {
        coordinate = min;
        return false;
    }
    if (coordinate > max + margin) {
        coordinate = max;
        return false;
    }
    return true;
}

float ScrollArea::scrollOffset(const engine::Vec2& groupPosition) const
{
    // The distance scrolled from the start, as sent in events: a group top at 250 in an area of
    // 100 gives 150. Pulling back beyond the start reads as 0.
    const float offset = isVertical() ? groupPosition.y - getContentSize().height : -groupPosition.x;
    return std::clamp(offset, 0.0f, std::max(groupLength(), 0.0f));
}

void ScrollArea::resetGroupStartPosition()
{
    Group* pGroup = getGroupInfo();
    const engine::Size& area = getContentSize();
    const engine::Size group = getCurrentGroupSize();
    const bool atBegin = m_startLocation == kStartLocationBegin;
    if (isVertical()) {
        pGroup->setAnchor(static_cast<int>(Anchor::kHorizontalCenter));
        // Hanging the group by its top edge, or by its left edge below, is what the limits and
        // offsets count on, so an anchor point set on the group before is overwritten.
        pGroup->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        // At the end location the top sits at the group's own height, which puts its bottom edge
        // on the area's lower edge, at 0.
        pGroup->setPosition(0.0f, atBegin ? area.height : group.height);
    } else {
        pGroup->setAnchor(static_cast<int>(Anchor::kVerticalCenter));
        pGroup->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pGroup->setPosition(atBegin ? 0.0f : area.width - group.width, 0.0f);
    }
    resetScrollBar();
}

// The position is taken as given, so callers decide whether the group may go past its limits.
void ScrollArea::updateGroupCurrentPosition(const engine::Vec2& position)
{
    Group* pGroup = getGroupInfo();
    // Content that fits stays put, and no event is sent, unless scrolling it was allowed.
    if (isGroupSizeLessThanScrollAreaSize() && !m_allowScrollWithSmallerGroup) {
        return;
    }
    // Read before the move, since the event carries the difference as well as the new offset.
    const float before = scrollOffset(pGroup->getPosition());
    pGroup->setPosition(position);
    resetScrollBar();
    const float after = scrollOffset(position);
    notifyEventHandlers(kEvent_Change,
                        ScrollEventArgs::create(ScrollEventArgs::kMarkerMoved, after, after - before));
}

void ScrollArea::updateDraging(engine::Touch* pTouch)
{
    if (m_barType == kScrollBar_Invisible || !m_dragging) {
        return;
    }
    Image9Slice* pBar = getScrollBarInfo();
    const float barLength = scaledHeight(*pBar);
    // The distance the bar can travel. It is zero when the bar fills the track, and the return
    // below then avoids dividing by it.
    const float free = scaledHeight(*getScrollBaseInfo()) - barLength;
    if (free <= 0.0f) {
        return;
    }
    // Taking off half the bar's length puts the middle of the bar under the finger.
    const float along = getScrollDragInfo()->convertTouchToNodeSpace(pTouch).y - barLength * 0.5f;
    const float ratio = std::clamp(along, 0.0f, free) / free;
    const engine::Size& area = getContentSize();
    const engine::Size& group = getGroupInfo()->getContentSize();
    engine::Vec2 position = m_pGroup->getPosition();
    if (isVertical()) {
        // y grows upwards, so the top of the track, ratio 1, is the start of the list. Content of
        // 400 in an area of 100 with ratio 0.75 gives 100 + 0.25 * 300 = 175.
        position.y = area.height + (1.0f - ratio) * (group.height - area.height);
    } else {
        position.x = -ratio * (group.width - area.width);
    }
    updateGroupCurrentPosition(position);
}

void ScrollArea::setFocus(Component* pComponent)
{
    if (!pComponent || !hasChildComponents()) {
        return;
    }
    const engine::Size& area = getContentSize();
    const engine::Size& group = m_pGroup->getContentSize();
    engine::Vec2 position = m_pGroup->getPosition();
    if (isVertical()) {
        // Centres a component whose position is its upper edge. With content of 400, an area of
        // 100 and a component 40 high at 300, the result is 400 - 300 + 20 + 50 = 170, which
        // brings its middle, 280, to 50 in the area.
        position.y = group.height - pComponent->getPositionY() + pComponent->getContentSize().height * 0.5f +
                     area.height * 0.5f;
    } else {
        // The component's centre goes to the area's centre.
        position.x = area.width * 0.5f - pComponent->getBoundingBox().getMidX();
    }
    // Near either end of the list a component therefore ends up off centre, rather than leaving a
    // gap.
    checkLimitArea(position, 0.0f);
    // Set directly, so unlike `updateGroupCurrentPosition` this sends no change event.
    m_pGroup->setPosition(position);
    resetScrollBar();
}

ScrollArea* ScrollArea::getParentComponentScrollArea() const
{
    for (Component* pParent = getParentComponent(); pParent; pParent = pParent->getParentComponent()) {
        if (pParent->getGUIType() == kGUI_ScrollArea) {
            return dynamic_cast<ScrollArea*>(pParent);
        }
    }
    return nullptr;
}

engine::Rect ScrollArea::calcScreenViewRect() const
{
    const engine::Node* pParent = getParent();
    engine::Vec2 origin = pParent ? pParent->convertToWorldSpace(getPosition()) : getPosition();
    engine::Size size(getContentSize().width * getScaleX(), getContentSize().height * getScaleY());
    // The size is multiplied by the scale of each ancestor: a width of 100 with an own scale of
    // 0.5 under a parent scaled by 2 gives 100.
    for (const engine::Node* pAncestor = pParent; pAncestor; pAncestor = pAncestor->getParent()) {
        size.width *= pAncestor->getScaleX();
        size.height *= pAncestor->getScaleY();
    }
    // Until here `origin` is where the anchor point falls; taking off the anchor's share of the
    // scaled size leads to the lower left corner.
    origin.x -= getAnchorPoint().x * size.width;
    origin.y -= getAnchorPoint().y * size.height;
    return engine::Rect(origin, size);
}

// Cuts `rect`, given in world space, down to the part inside the area. When the two do not meet it
// returns false and leaves `rect` unchanged.
bool ScrollArea::isRectInside(engine::Rect& rect) const
{
    const engine::Rect view = calcScreenViewRect();
    if (!intersectRectForCulling(rect, view)) {
        return false;
    }
    const float left = std::max(rect.getMinX(), view.getMinX());
    const float bottom = std::max(rect.getMinY(), view.getMinY());
    const float right = std::min(rect.getMaxX(), view.getMaxX());
    const float top = std::min(rect.getMaxY(), view.getMaxY());
    rect = engine::Rect(left, bottom, right - left, top - bottom);
    return true;
}

// Drawing.

void ScrollArea::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                       std::uint32_t parentFlags)
{
    const ComponentList* pChildren = getChildComponents();
    if (!pChildren || pChildren->empty() || !isVisible()) {
        Scroll::visit(renderer, parentTransform, parentFlags);
        return;
    }
    const engine::Size& size = getContentSize();
    // The area's box is taken into the group's space, because the children's boxes it is compared
    // with are expressed there.
    beginCulling(convertRect(engine::Rect(0.0f, 0.0f, size.width, size.height), *this, *m_pGroup),
                 *pChildren);
    Scroll::visit(renderer, parentTransform, parentFlags);
    endCulling();
}

// Touches.

void ScrollArea::selectChild(Component* pChild)
{
    m_pSelectedChild = pChild;
}

bool ScrollArea::hasOtherClaimedTouch() const
{
    return !m_touches.empty();
}

void ScrollArea::removeRegisteredTouch(engine::Touch* pTouch)
{
    // `touchBegan` enters the id in both places, so both have to let go of it together.
    removeClaimTouchEvent(pTouch->getId());
    m_touches.erase(pTouch->getId());
}

void ScrollArea::cancelSelectedChildComponent(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (!m_pSelectedChild) {
        return;
    }
    // The local reference keeps the child alive through its handler, and clearing the selection
    // first means a call back into the area finds nothing left to cancel.
    const engine::RefPtr<Component> pChild = m_pSelectedChild;
    selectChild(nullptr);
    pChild->touchCancelled(pTouch, pEvent);
}

// Searches depth first: children are asked before the component itself, and the first to accept
// ends the search. Asking calls `touchBegan`, so the component returned has already begun its
// touch and is owed an end or a cancel.
Component* ScrollArea::findTouchTaker(Component* pComponent, engine::Touch* pTouch, engine::Event* pEvent)
{
    if (!pComponent->isVisible()) {
        return nullptr;
    }
    // A scroll component inside routes its own touches.
    if (!dynamic_cast<Scroll*>(pComponent)) {
        if (const ComponentList* pChildren = pComponent->getChildComponents()) {
            // Walks a copy, since a touch handler may add or remove children during the loop.
            const ComponentList children = *pChildren;
            for (const engine::RefPtr<Component>& pChild : children) {
                if (Component* pTaker = findTouchTaker(pChild.get(), pTouch, pEvent)) {
                    return pTaker;
                }
            }
        }
    }
    if (pComponent->isTouchEnabled() && pComponent->touchBegan(pTouch, pEvent)) {
        return pComponent;
    }
    return nullptr;
}

bool ScrollArea::touchBegan(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (!isVisible()) {
        return false;
    }
    if (m_barType != kScrollBar_Invisible) {
        m_dragging = getScrollDragInfo()->isTouchInside(pTouch);
    }
    // A touch on the drag button is accepted even when it falls outside the area.
    if (!isEnabled() || !isTouchEnabled() || (!isTouchInside(pTouch) && !m_dragging)) {
        m_dragging = false;
        setTouchBlocked(true);
        return false;
    }
    const int id = pTouch->getId();
    addClaimTouchEvent(id);
    m_touches.insert(id);
    // Further fingers are claimed and counted, so that their release is noticed, but scrolling
    // follows id 0 alone.
    if (id != 0) {
        return true;
    }
    // Keeps the area alive until the method returns, as a child's handler may take it out of its
    // parent.
    const engine::RefPtr<ScrollArea> keepSelf(this);
    m_velocity = engine::Vec2();
    m_touchDistance.start(convertTouchToNodeSpace(pTouch));
    // The finger takes over from here; a bounce or a glide still running would go on moving the
    // group against it.
    getGroupInfo()->stopActionByTag(kBounceBackActionTag);
    stopAutoScrolling();
    cancelSelectedChildComponent(pTouch, pEvent);
    updateDraging(pTouch);
    // Active bars mean the list was still in motion or its bars had not yet been put away. The
    // touch then just catches the list, and no child is pressed.
    if (m_barsActive) {
        stopAutoHiding();
        stopBarActions();
        return true;
    }
    if (m_dragging) {
        return true;
    }
    if (const ComponentList* pChildren = m_pGroup->getChildComponents()) {
        const ComponentList children = *pChildren;
        for (const engine::RefPtr<Component>& pChild : children) {
            if (Component* pTaker = findTouchTaker(pChild.get(), pTouch, pEvent)) {
                selectChild(pTaker);
                if (auto* pScroll = dynamic_cast<Scroll*>(pTaker)) {
                    // An inner scroll area needs its parent to set the parent's lock when it moves
                    // and to clear it when its touch ends or is cancelled.
                    pScroll->setParentScrollComponent(this);
                }
                break;
            }
        }
    }
    return true;
}

bool ScrollArea::touchMoved(engine::Touch* pTouch, engine::Event* pEvent)
{
    const int id = pTouch->getId();
    if (!hasClaimTouchEvent(id) || !isVisible()) {
        return false;
    }
    if (id != 0) {
        return true;
    }
    const engine::RefPtr<ScrollArea> keepSelf(this);
    // While the bar is being dragged its position sets the group's, and the finger's speed plays
    // no part.
    if (m_dragging) {
        updateDraging(pTouch);
        return true;
    }
    m_touchDistance.advance(convertTouchToNodeSpace(pTouch));
    // The speed is the distance between the last two touch points; it moves the group at once and
    // is what `autoScrolling` starts from after release.
    m_velocity = m_touchDistance.getLatest() - m_touchDistance.getPrevious();
    // These are references, so writing to `along` or `across` changes `m_velocity` itself.
    float& along = isVertical() ? m_velocity.y : m_velocity.x;
    float& across = isVertical() ? m_velocity.x : m_velocity.y;
    const engine::Vec2 position = getGroupInfo()->getPosition();
    engine::Vec2 limited = position;
    across = 0.0f;
    if (checkLimitArea(limited, 0.0f)) {
        // Within this distance of where it began the touch still counts as a press, so the list is
        // held still.
        const bool tap = std::fabs(axisOf(m_touchDistance.getDistanceFromOrigin())) <= kTapDistance;
        if (tap) {
            along = 0.0f;
        }
        if (m_pSelectedChild && !isScrollLock()) {
            const engine::RefPtr<Component> pChild = m_pSelectedChild;
            // An inner scroll area gets the move wherever the finger is, other children only
            // during a press with the finger on them. Past that, the child is cancelled and the
            // same movement scrolls the list.
            if (pChild->getGUIType() == kGUI_ScrollArea || (pChild->isTouchInside(pTouch) && tap)) {
                pChild->touchMoved(pTouch, pEvent);
                return true;
            }
            selectChild(nullptr);
            pChild->touchCancelled(pTouch, pEvent);
        }
    } else {
        // Beyond its limit the list gets harder to pull: 25 past the edge of an area 100 long lets
        // through 0.75 of the finger's movement, and 100 or more lets through none.
        const float stiffness = 1.0f - std::fabs(axisOf(position - limited)) / areaLength();
        along = stiffness <= 0.0f ? 0.0f : along * stiffness;
    }
    if (isMoving(m_velocity)) {
        showBars();
        updateGroupCurrentPosition(m_pGroup->getPosition() + m_velocity);
        if (Scroll* pParent = getParentScrollComponent()) {
            pParent->enableScrollLock();
        }
    }
    if (isScrollLock()) {
        // Clearing the flag means the next touch is offered to the children rather than spent on
        // catching the list.
        m_barsActive = false;
    }
    return true;
}

bool ScrollArea::touchEnded(engine::Touch* pTouch, engine::Event* pEvent)
{
    const int id = pTouch->getId();
    if (!hasClaimTouchEvent(id) || !isVisible()) {
        return false;
    }
    // Taken out before `hasOtherClaimedTouch` is asked, so that the answer is about the other
    // fingers.
    removeRegisteredTouch(pTouch);
    if (id != 0) {
        return true;
    }
    const engine::RefPtr<ScrollArea> keepSelf(this);
    if (Scroll* pParent = getParentScrollComponent()) {
        pParent->disableScrollLock();
    }
    if (!hasOtherClaimedTouch()) {
        if (m_pSelectedChild) {
            const engine::RefPtr<Component> pChild = m_pSelectedChild;
            selectChild(nullptr);
            // Lifting the finger away from the child cancels the press instead of completing it.
            if (pChild->isTouchInside(pTouch)) {
                pChild->touchEnded(pTouch, pEvent);
            } else {
                pChild->touchCancelled(pTouch, pEvent);
            }
        }
        // Needed for a motionless list too: with no speed, the first step sends a list past its
        // limit back and starts the hiding of the bars.
        scheduleAutoScrolling();
    }
    finishDraging();
    return true;
}

bool ScrollArea::touchCancelled(engine::Touch* pTouch, engine::Event* pEvent)
{
    const int id = pTouch->getId();
    // Visibility is not tested, unlike in `touchEnded`, so an area hidden during a touch can still
    // give it up.
    if (!hasClaimTouchEvent(id)) {
        return false;
    }
    removeRegisteredTouch(pTouch);
    if (id != 0) {
        return true;
    }
    const engine::RefPtr<ScrollArea> keepSelf(this);
    if (Scroll* pParent = getParentScrollComponent()) {
        pParent->disableScrollLock();
    }
    engine::Vec2 limited = getGroupInfo()->getPosition();
    // A list within its limits stops where it is. One beyond them gets a scrolling step, which
    // with the speed cleared below does nothing but start the bounce back.
    if (!checkLimitArea(limited, 0.0f)) {
        scheduleAutoScrolling();
    }
    m_velocity = engine::Vec2();
    scheduleAutoHiding();
    cancelSelectedChildComponent(pTouch, pEvent);
    finishDraging();
    return true;
}

// Per-frame steps.

void ScrollArea::scheduleAutoScrolling()
{
    if (!isScheduled(kAutoScrollingKey)) {
        schedule([this](float dt) { autoScrolling(dt); }, kAutoScrollingKey);
    }
}

void ScrollArea::stopAutoScrolling()
{
    unschedule(kAutoScrollingKey);
}

void ScrollArea::scheduleAutoHiding()
{
    if (!isScheduled(kAutoHidingKey)) {
        schedule([this](float dt) { autoHiding(dt); }, kAutoHidingKey);
    }
}

void ScrollArea::stopAutoHiding()
{
    unschedule(kAutoHidingKey);
}

void ScrollArea::autoScrolling(float /*dt*/)
{
    Group* pGroup = getGroupInfo();
    const engine::Vec2 current = pGroup->getPosition();
    engine::Vec2 limitedCurrent = current;
    engine::Vec2 limitedNext = current + m_velocity;
    const bool nextInside = checkLimitArea(limitedNext, 0.0f);
    const bool currentInside = checkLimitArea(limitedCurrent, 0.0f);
    bool bounced = false;
    // Both the present and the next position have to be outside. A list whose next step leads back
    // in is not braked.
    if (!nextInside && !currentInside) {
        m_velocity = m_velocity * 0.5f;
        // Both positions were limited above, so the event reports the end of the range and not the
        // overshoot.
        const float position = scrollOffset(limitedNext);
        notifyEventHandlers(kEvent_Change, ScrollEventArgs::create(ScrollEventArgs::kMarkerLimit, position,
                                                                   position - scrollOffset(limitedCurrent)));
        bounced = true;
    }
    updateGroupCurrentPosition(pGroup->getPosition() + m_velocity);
    // The speed is a distance per frame and the elapsed time is not used, so `kInertia` is the
    // share kept from one frame to the next.
    m_velocity = m_velocity * kInertia;
    // Below one unit per frame on both axes the glide is over. A list that ended outside its range
    // is then sent to the limit nearest to where this step began.
    if (std::fabs(m_velocity.x) < 1.0f && std::fabs(m_velocity.y) < 1.0f) {
        if (bounced) {
            pGroup->stopActionByTag(kBounceBackActionTag);
            pGroup->runAction(createScrollBounceBackAction(limitedCurrent));
        }
        // Has to be zero before hiding begins, because `autoHiding` waits for as long as there is
        // any speed.
        m_velocity = engine::Vec2();
        stopAutoScrolling();
        scheduleAutoHiding();
    }
}

void ScrollArea::autoHiding(float /*dt*/)
{
    // A bounce is an action on the group and counts as movement, so the bars stay until it has
    // finished. The flag stays set, which lets a touch in the meantime catch the list.
    if (isMoving(m_velocity) || (m_pGroup && m_pGroup->getNumberOfRunningActions() > 0)) {
        m_barsActive = true;
        return;
    }
    if (m_barsActive && m_barType == kScrollBar_AutoHide) {
        stopBarActions();
        for (Image9Slice* pImage : {m_pBar, m_pBase}) {
            if (pImage) {
                pImage->runAction(engine::FadeOut::create(kBarFadeSeconds));
            }
        }
    }
    // Cleared for bars that do not fade as well, since `touchBegan` goes by this flag before it
    // offers a touch to the children.
    m_barsActive = false;
    stopAutoHiding();
}

} // namespace jqv::gui
