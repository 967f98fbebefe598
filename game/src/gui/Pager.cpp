/*
 * Shows one page at a time from a row or column and moves between pages by drag, fling, button or
 * call. The pages lie in a container that is shifted under the pager; the code reckons in a page
 * position, the distance in points from the first page along the scroll axis, and containerPoint
 * and getPagePosition convert to and from the container's place. A touch goes from touchBegan
 * through pageScrollStep to changeScrollState; update then lets the pager coast and finally snap
 * to a page. PageScroll is sent when a move starts and PageSwitched when it arrives.
 */
#include "gui/Pager.h"

#include "base/time/FrameStep.h"
#include "gui/Button.h"
#include "gui/GUIComponentState.h"
#include "gui/GUIEvent.h"
#include "gui/GUIType.h"
#include "gui/Group.h"
#include "gui/Screen.h"
#include "gui/Window.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/input/Touch.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace jqv::gui {
namespace {

// Further fingers are claimed and released but move nothing.
constexpr int kFirstTouch = 0;
constexpr float kHalfPi = 1.5707964f;
constexpr float kRadiansPerDegree = 0.017453292f;
// Past the last page the pull stays just under half a page, so the index never passes the last page.
constexpr float kLastPageOverscrollLimit = 0.49999f;
constexpr float kFlingShare = 0.25f;
constexpr float kFramesPerSecond = 60.0f;
// A coast that halves its speed each step covers at most twice its starting speed, hence the 0.5;
// the 0.7 is the share of the remaining distance it may cover. For 100 points the speed becomes 35
// and the coast at most 70.
constexpr float kSnapFlingShare = 0.7f * 0.5f;

Button* asButton(Component* pComponent)
{
    return dynamic_cast<Button*>(pComponent);
}

bool isButtonTag(int tag)
{
    return tag == Pager::kTag_PrevButton || tag == Pager::kTag_NextButton;
}

// The position's remainder within its partition; a position before the first page stays as it is.
float partitionRemainder(float position, float partition)
{
    return position >= partition ? std::fmod(position, partition) : position;
}

} // namespace

Pager::~Pager() = default;

Pager* Pager::create()
{
    auto* pPager = new Pager();
    return engine::finishCreate(pPager, pPager->init());
}

Pager* Pager::create(int direction)
{
    auto* pPager = new Pager();
    return engine::finishCreate(pPager, pPager->initWithScrollDirection(direction));
}

bool Pager::init()
{
    return initWithScrollDirection(kScroll_Horizontal);
}

bool Pager::initWithScrollDirection(int direction)
{
    m_pContainer = Group::create();
    if (!Component::init() || !m_pContainer) {
        return false;
    }
    m_direction = direction;
    m_flingSpeed = 0.0f;
    m_dragStartPosition = 0.0f;
    m_switchDuration = kDefaultSwitchDuration;
    m_pContainer->setAlign(isHorizontal() ? Group::kAlignHorizontal : Group::kAlignVertical);
    m_pContainer->setGap(0.0f);
    m_pContainer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_pContainer->setAutoSize(true);
    m_pContainer->setupAlign();
    // The qualified call keeps the container out of m_ownChildren, which lists just what callers
    // have added.
    Component::addChildComponent(m_pContainer.get());
    disablePartitioning();
    setTouchEnabled(true);
    m_pushed = false;
    m_scrolling = false;
    return true;
}

int Pager::getGUIType() const
{
    return kGUI_Pager;
}

// Pages and other children.

void Pager::addPage(Component* pComponent)
{
    if (pComponent) {
        addChildComponent(pComponent, pComponent->getLocalZOrder(), kTag_Page);
    }
}

void Pager::removePage(Component* pComponent)
{
    if (pComponent && pComponent->getTag() == kTag_Page) {
        removeChildComponent(pComponent);
    }
}

void Pager::addChildComponent(Component* pComponent)
{
    if (pComponent) {
        addChildComponent(pComponent, pComponent->getLocalZOrder(), pComponent->getTag());
    }
}

void Pager::addChildComponent(Component* pComponent, int localZOrder)
{
    if (pComponent) {
        addChildComponent(pComponent, localZOrder, pComponent->getTag());
    }
}

void Pager::addChildComponent(Component* pComponent, int localZOrder, int tag)
{
    if (!pComponent) {
        return;
    }
    if (tag == kTag_Page) {
        // Each page sits in a window of its own. The layout sizes and anchors that wrapper to one
        // full page, so the page inside keeps its own size and anchor.
        Window* pWrapper = Window::create();
        pWrapper->addChildComponent(pComponent, localZOrder, kTag_Page);
        m_pContainer->addChildComponent(pWrapper, localZOrder, kTag_Page);
    } else {
        Button* pButton = asButton(pComponent);
        // Without a parent the button is just stored; attachButtons connects it when the pager
        // enters the scene.
        if (getParent() && pButton && tag == kTag_NextButton) {
            attachNextButton(pButton);
        } else if (getParent() && pButton && tag == kTag_PrevButton) {
            attachPrevButton(pButton);
        }
        Component::addChildComponent(pComponent, localZOrder, tag);
    }
    // The list holds the page itself, not its wrapper, next to the buttons and other children.
    m_ownChildren.emplace_back(pComponent);
    needsLayout();
}

void Pager::removeChildComponent(Component* pComponent)
{
    if (!pComponent) {
        return;
    }
    // Holds the component until the end, since the wrapper, the base class and m_ownChildren each
    // give it up on the way.
    const engine::RefPtr<Component> pKeep(pComponent);
    Component* pWrapper = pComponent->getParentComponent();
    // A page's parent is its tagged wrapper, while a button hangs directly on the pager; the
    // parent tells the two apart.
    if (isOwnChild(pComponent) && pWrapper && pWrapper != this && pWrapper->getTag() == kTag_Page) {
        m_pContainer->removeChildComponent(pWrapper);
        pWrapper->removeChildComponent(pComponent);
    } else {
        detachButton(pComponent);
        Component::removeChildComponent(pComponent);
    }
    dropOwnChild(pComponent);
    needsLayout();
}

void Pager::removeChildComponentByTag(int tag)
{
    // The copy keeps the removed buttons alive and listed, so their handlers can still be taken
    // off after the list has been pruned.
    const ComponentList own = m_ownChildren;
    m_ownChildren.erase(
        std::remove_if(m_ownChildren.begin(), m_ownChildren.end(),
                       [tag](const engine::RefPtr<Component>& pChild) { return pChild->getTag() == tag; }),
        m_ownChildren.end());
    if (tag == kTag_Page) {
        m_pContainer->removeAllChildComponents();
    } else if (isButtonTag(tag)) {
        for (const engine::RefPtr<Component>& pChild : own) {
            if (pChild->getTag() == tag) {
                detachButton(pChild.get());
            }
        }
    }
    Component::removeChildComponentByTag(tag);
    needsLayout();
}

void Pager::removeAllChildComponents()
{
    if (m_ownChildren.empty()) {
        return;
    }
    for (const engine::RefPtr<Component>& pChild : m_ownChildren) {
        if (Button* pButton = asButton(pChild.get())) {
            pButton->removeEventHandlers(this, nullptr, static_cast<int>(kEvent_All));
        }
    }
    m_ownChildren.clear();
    Component::removeAllChildComponents();
    // The emptied container comes back, so that pages added later are shown.
    m_pContainer->stopAllActions();
    m_pContainer->removeAllChildComponents();
    // Placed after the pages are gone: with a page count of 0 both the container's position and
    // the stored vertical offset return to 0.
    placeContainer(0.0f);
    Component::addChildComponent(m_pContainer.get());
    m_currentPageIndex = 0;
    needsLayout();
}

bool Pager::hasChildComponents() const
{
    return !m_ownChildren.empty();
}

const Component::ComponentList* Pager::getChildComponents() const
{
    // Callers see the pages and buttons they added; the container and the wrappers stay hidden
    // from them.
    return &m_ownChildren;
}

bool Pager::isOwnChild(const Component* pComponent) const
{
    return std::any_of(
        m_ownChildren.begin(), m_ownChildren.end(),
        [pComponent](const engine::RefPtr<Component>& pChild) { return pChild.get() == pComponent; });
}

void Pager::dropOwnChild(const Component* pComponent)
{
    m_ownChildren.erase(std::remove_if(m_ownChildren.begin(), m_ownChildren.end(),
                                       [pComponent](const engine::RefPtr<Component>& pChild) {
                                           return pChild.get() == pComponent;
                                       }),
                        m_ownChildren.end());
}

// Buttons.

void Pager::attachPrevButton(Button* pButton)
{
    if (!pButton) {
        return;
    }
    const auto action = static_cast<EventAction>(&Pager::onSelectPrevButton);
    pButton->setTag(kTag_PrevButton);
    // Removed before it is added, so that a button attached on adding and again in onEnter has the
    // handler once and moves one page per tap.
    pButton->removeEventHandler(this, action, kEvent_TouchUpInside);
    pButton->addEventHandler(this, action, kEvent_TouchUpInside, nullptr);
}

void Pager::attachNextButton(Button* pButton)
{
    if (!pButton) {
        return;
    }
    const auto action = static_cast<EventAction>(&Pager::onSelectNextButton);
    pButton->setTag(kTag_NextButton);
    pButton->removeEventHandler(this, action, kEvent_TouchUpInside);
    pButton->addEventHandler(this, action, kEvent_TouchUpInside, nullptr);
}

void Pager::dettachPrevButton(Button* pButton)
{
    if (pButton && pButton->getTag() == kTag_PrevButton) {
        pButton->removeEventHandler(this, nullptr, kEvent_TouchUpInside);
    }
}

void Pager::dettachNextButton(Button* pButton)
{
    if (pButton && pButton->getTag() == kTag_NextButton) {
        pButton->removeEventHandler(this, nullptr, kEvent_TouchUpInside);
    }
}

void Pager::detachButton(Component* pComponent)
{
    Button* pButton = asButton(pComponent);
    if (!pButton) {
        return;
    }
    // Both are called, but each checks for its own tag, so at most one takes effect.
    dettachNextButton(pButton);
    dettachPrevButton(pButton);
}

void Pager::attachButtons()
{
    const ComponentList own = m_ownChildren;
    for (const engine::RefPtr<Component>& pChild : own) {
        Button* pButton = asButton(pChild.get());
        if (pButton && pButton->getTag() == kTag_NextButton) {
            attachNextButton(pButton);
        } else if (pButton && pButton->getTag() == kTag_PrevButton) {
            attachPrevButton(pButton);
        }
    }
}

void Pager::detachButtons()
{
    const ComponentList own = m_ownChildren;
    for (const engine::RefPtr<Component>& pChild : own) {
        detachButton(pChild.get());
    }
}

void Pager::onSelectPrevButton(Component*, EventArgs*)
{
    movePrevPage();
}

void Pager::onSelectNextButton(Component*, EventArgs*)
{
    moveNextPage();
}

// Geometry.

unsigned Pager::getNumPages() const
{
    // Counts the wrappers in the container; m_ownChildren would count the buttons too.
    const ComponentList* pPages = m_pContainer->getChildComponents();
    return pPages ? static_cast<unsigned>(pPages->size()) : 0;
}

float Pager::getPageLength() const
{
    return isHorizontal() ? getContentSize().width : getContentSize().height;
}

float Pager::axisMovement(const engine::Vec2& delta) const
{
    // Positive means back toward page 0 on either axis. A finger going 30 points left, or 30 up,
    // gives -30, and pageScrollStep subtracts that, so the position grows by 30.
    return isHorizontal() ? delta.x : -delta.y;
}

// The container stacks vertical pages downward from its top, page 0 highest, so its y is the page
// position less the height of all pages.
engine::Vec2 Pager::containerPoint(float position) const
{
    if (isHorizontal()) {
        return engine::Vec2(-position, 0.0f);
    }
    // With three pages 200 high, page 0 puts the container at y -600, page 1 at -400 and page 2 at
    // -200.
    return engine::Vec2(0.0f, position - static_cast<float>(getNumPages()) * getPageLength());
}

void Pager::placeContainer(float position)
{
    m_pContainer->setPosition(containerPoint(position));
    // Stored with the position so that getPagePosition undoes exactly this placement, even after
    // the page count has changed. At page 1 of two pages 200 high, y is -200 and the offset 400;
    // once a third page is in, the position still reads 200.
    m_verticalOffset = static_cast<float>(getNumPages()) * getPageLength();
}

float Pager::getPagePosition() const
{
    const engine::Vec2& at = m_pContainer->getPosition();
    return isHorizontal() ? -at.x : at.y + m_verticalOffset;
}

void Pager::setPagePosition(float position)
{
    const float length = getPageLength();
    // A pager without a size would divide by zero below.
    if (std::fabs(length) <= FLT_EPSILON) {
        return;
    }
    const float lastPage = length * (static_cast<float>(getNumPages()) - 1.0f);
    if (position < 0.0f) {
        // Pulling past an end meets growing resistance along a sine. With pages of 200, a pull to
        // -100 gives a ratio of -0.25, an angle of -22.5 degrees and a position of about -38. From
        // -400 on it stays at -100, half a page.
        const float ratio = position / length * 0.5f;
        const float angle = ratio < -1.0f ? -kHalfPi : ratio * 90.0f * kRadiansPerDegree;
        position = std::sin(angle) * 0.5f * length;
    } else if (position > lastPage) {
        const float ratio = (position - lastPage) / length * 0.5f;
        const float compressed = ratio > 1.0f ? kLastPageOverscrollLimit
                                              : std::min(std::sin(ratio * 90.0f * kRadiansPerDegree) * 0.5f,
                                                         kLastPageOverscrollLimit);
        // The same curve past the last page: with three pages of 200, a pull to 500 is 100 beyond
        // 400 and ends at about 438.
        position = lastPage + compressed * length;
    }
    placeContainer(position);
}

void Pager::setCurrentPageIndex(unsigned index)
{
    const unsigned pages = getNumPages();
    // Without pages, pages - 1 would wrap to the largest unsigned number, so that case is answered
    // apart.
    m_currentPageIndex = pages == 0 ? 0 : std::min(index, pages - 1);
}

// Rounded to the nearest page as a signed number: a pager without pages, or one pulled before its
// first page, lies below 0 and stays on page 0.
void Pager::updateCurrentPageIndex()
{
    const float length = getPageLength();
    if (std::fabs(length) <= FLT_EPSILON) {
        setCurrentPageIndex(0);
        return;
    }
    const double nearest = std::floor(static_cast<double>(getPagePosition()) / length + 0.5);
    // Capped before the cast, since a double beyond the unsigned range must not be converted;
    // setCurrentPageIndex then limits it to the last page.
    setCurrentPageIndex(nearest <= 0.0 ? 0u : static_cast<unsigned>(std::min(nearest, 4294967295.0)));
}

void Pager::setScrollDirection(int direction)
{
    if (direction != m_direction) {
        m_direction = direction;
        needsLayout();
    }
}

void Pager::enablePartitioning(unsigned partitions)
{
    // At least 1, because the partition length is the page length divided by this number.
    m_partitions = partitions == 0 ? 1 : partitions;
    needsLayout();
}

void Pager::disablePartitioning()
{
    m_partitions = 1;
    needsLayout();
}

void Pager::needsLayout()
{
    if (!m_pContainer) {
        return;
    }
    const ComponentList* pPages = m_pContainer->getChildComponents();
    if (pPages && !pPages->empty()) {
        // Read before anything is resized or aligned, so that the container can be put back at the
        // same position.
        const float position = getPagePosition();
        for (const engine::RefPtr<Component>& pWrapper : *pPages) {
            pWrapper->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            pWrapper->setContentSize(getContentSize());
        }
        m_pContainer->setAlign(isHorizontal() ? Group::kAlignHorizontal : Group::kAlignVertical);
        // A vertical container's place depends on the number of pages; the page shown stays.
        if (m_pContainer->getNumberOfRunningActions() == 0) {
            // Skipped while a move is running, as that action sets the container's position
            // itself.
            placeContainer(position);
        }
    }
    m_partitionLength = getPageLength() / static_cast<float>(m_partitions);
}

engine::Rect Pager::calcScreenViewRect() const
{
    engine::Vec2 origin = convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    for (const engine::Node* pNode = this; pNode; pNode = pNode->getParent()) {
        scaleX *= pNode->getScaleX();
        scaleY *= pNode->getScaleY();
    }
    engine::Size size(getContentSize().width * scaleX, getContentSize().height * scaleY);
    // A mirrored pager has a negative scale. Its rectangle is turned to a positive size: origin x
    // 300 with width -200 becomes x 100 with width 200.
    if (size.width < 0.0f) {
        origin.x += size.width;
        size.width = -size.width;
    }
    if (size.height < 0.0f) {
        origin.y += size.height;
        size.height = -size.height;
    }
    return engine::Rect(origin, size);
}

std::vector<Component*> Pager::selectChildComponentsInsideRect(const engine::Rect& rect) const
{
    // Shifts the rectangle from the pager's coordinates into the container's: with the container
    // at x -200, an origin of 0 becomes 200.
    const engine::Rect inContainer(rect.origin - m_pContainer->getPosition(), rect.size);
    return m_pContainer->selectChildComponentsInsideRect(inContainer);
}

std::vector<Component*> Pager::selectChildComponentsOutsideRect(const engine::Rect& rect) const
{
    const engine::Rect inContainer(rect.origin - m_pContainer->getPosition(), rect.size);
    return m_pContainer->selectChildComponentsOutsideRect(inContainer);
}

// Life cycle and drawing.

void Pager::onEnter()
{
    setTouchEnabled(true);
    Scroll::onEnter();
    scheduleUpdate();
    // Connects the buttons added before there was a parent and those that onExit disconnected.
    attachButtons();
}

void Pager::onExit()
{
    unscheduleUpdate();
    Scroll::onExit();
    detachButtons();
}

void Pager::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, std::uint32_t parentFlags)
{
    const ComponentList* pPages = m_pContainer->getChildComponents();
    if (!pPages || pPages->empty()) {
        Scroll::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The pager's own area seen from the container. Culling has to begin before the visit and end
    // after it, so it covers this one drawing pass.
    const engine::Rect shown(engine::Vec2() - m_pContainer->getPosition(), getContentSize());
    beginCulling(shown, *pPages);
    Scroll::visit(renderer, parentTransform, parentFlags);
    endCulling();
}

// Moves.

void Pager::runMoveTo(float position, float seconds)
{
    // The callback holds this reference, so the pager outlives the action that reports to it.
    const engine::RefPtr<Pager> pKeep(this);
    // An interrupted move never reaches its callback, so PageSwitched is sent just for the move
    // that arrives.
    m_pContainer->stopAllActions();
    m_pContainer->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::EaseKind::SineOut,
                              engine::MoveTo::create(seconds, containerPoint(position))),
         engine::Call::create([pKeep] { pKeep->notifyPageSwitchedEvent(); })}));
}

void Pager::moveToPage(unsigned index)
{
    if (index == m_currentPageIndex) {
        return;
    }
    const unsigned before = m_currentPageIndex;
    setCurrentPageIndex(index);
    // A page beyond the end was cut back to the current one: on the last of three pages,
    // moveNextPage asks for 3, gets 2 and ends here without an event.
    if (m_currentPageIndex == before) {
        return;
    }
    m_pContainer->stopAllActions();
    notifyEventHandlers(kEvent_PageScroll, nullptr);
    // The index is already the new one while the container is still sliding, so a second call
    // during the slide counts on from there.
    runMoveTo(static_cast<float>(m_currentPageIndex) * getPageLength(), m_switchDuration);
}

void Pager::moveNextPage()
{
    moveToPage(m_currentPageIndex + 1);
}

void Pager::movePrevPage()
{
    // Page 0 is handled apart because subtracting from an unsigned 0 would wrap and, once clamped,
    // lead to the last page.
    moveToPage(m_currentPageIndex == 0 ? 0 : m_currentPageIndex - 1);
}

void Pager::setPageImmediately(unsigned index)
{
    // Unlike moveToPage, this sends both events and places the container even when the index is
    // the current one.
    notifyEventHandlers(kEvent_PageScroll, nullptr);
    setCurrentPageIndex(index);
    m_pContainer->stopAllActions();
    placeContainer(static_cast<float>(m_currentPageIndex) * getPageLength());
    notifyEventHandlers(kEvent_PageSwitched, nullptr);
}

void Pager::notifyPageSwitchedEvent()
{
    notifyEventHandlers(kEvent_PageSwitched, nullptr);
}

// Scroll states.

void Pager::changeScrollState(ScrollState state)
{
    // When the fling has gone to a neighbour page, the nested call has already set Idle; going on
    // would overwrite that with Settling.
    if (state == kScrollState_Settling && settleFromFling()) {
        return;
    }
    if (state == kScrollState_Idle) {
        m_flingSpeed = 0.0f;
        m_dragStartPosition = getPagePosition();
    } else if (state == kScrollState_Dragging) {
        // The finger takes over the position, so a slide still running must not move the container
        // against it.
        m_pContainer->stopAllActions();
    }
    m_scrollState = state;
}

// A flick on the page it started on goes to the neighbour page; otherwise the speed is cut so that
// the coasting ends near the partition. True when the flick moved to the neighbour page.
bool Pager::settleFromFling()
{
    // A partitioned pager may rest inside a page, and a speed below 1 point is no flick; both just
    // coast and snap.
    if (m_partitions > 1 || std::fabs(m_flingSpeed) < 1.0f) {
        return false;
    }
    // The drag has not carried the pager over a half-page line yet, so the flick alone decides. A
    // positive speed leads back, as in axisMovement.
    if (m_currentPageIndex == m_pageIndexAtTouchStart) {
        const unsigned before = m_currentPageIndex;
        if (m_flingSpeed >= 0.0f) {
            movePrevPage();
        } else {
            moveNextPage();
        }
        // There is no neighbour at either end; the caller goes on to Settling, which brings an
        // overpulled page back.
        if (m_currentPageIndex == before) {
            return false;
        }
        changeScrollState(kScrollState_Idle);
        return true;
    }
    const float partition = getPageLength() / static_cast<float>(m_partitions);
    float remainder = partitionRemainder(getPagePosition(), partition);
    // Turns the remainder into the distance to the next half-page line in the direction of travel.
    // With pages of 200 at position 330 the remainder is 130: going back leaves 30 to the line at
    // 300, going on leaves -70 to the line at 400.
    if (m_flingSpeed > 0.0f) {
        if (remainder >= partition / 2.0f) {
            remainder -= partition / 2.0f;
        }
    } else {
        remainder -= remainder > partition / 2.0f ? partition : partition / 2.0f;
    }
    // Applies if the coast, about twice the speed long, could reach that line. The new speed
    // covers 70 percent of the way, so the coast stops short of it and the snap picks the page
    // that was nearest on release: a distance of 30 gives 10.5, hence at most 21 points.
    if (std::fabs(remainder) <= 2.0f * std::fabs(m_flingSpeed)) {
        m_flingSpeed = remainder * kSnapFlingShare;
    }
    return false;
}

void Pager::update(float dt)
{
    // Taken before coasting, so the step that ends in Idle still updates the index once. In Idle
    // the index is left alone, because moveToPage has set it ahead of the sliding container.
    const ScrollState state = m_scrollState;
    if (state == kScrollState_Settling) {
        // The coast halves its speed once a step, so a long frame coasts in slices of a short one.
        stepInSlices(dt, [this](float step) {
            coastOrSnap(step);
            // A slice may end the coast and start the snap; the result reports whether there is
            // still something to coast.
            return m_scrollState == kScrollState_Settling;
        });
    }
    if (state != kScrollState_Idle) {
        updateCurrentPageIndex();
    }
}

void Pager::coastOrSnap(float dt)
{
    if (millimetres(std::fabs(m_flingSpeed)) > Screen::touchThreshhold()) {
        // The speed is in points per sixtieth of a second: at that step length a speed of 16 moves
        // 16, 8, 4 points and so on, under 32 in all.
        setPagePosition(getPagePosition() - dt * kFramesPerSecond * m_flingSpeed);
        m_flingSpeed /= 2.0f;
        return;
    }
    // Idle clears the remaining speed before the snap starts its own move, and keeps later updates
    // from coasting on.
    changeScrollState(kScrollState_Idle);
    snapToPartition();
}

void Pager::snapToPartition()
{
    const float partition = getPageLength() / static_cast<float>(m_partitions);
    if (std::fabs(partition) <= FLT_EPSILON) {
        return;
    }
    const float position = getPagePosition();
    const float remainder = partitionRemainder(position, partition);
    float target = position - remainder;
    // At position 330 with pages of 200 the remainder is 130, a share of 0.65, so the target is
    // 400. A position before page 0 is its own remainder and returns to 0, and past the last page
    // the pull stays under one half, so no missing page is chosen.
    if (remainder / partition >= 0.5f) {
        target += partition;
    }
    // The time shrinks with the distance: 70 of 200 points take 0.35 of the switch duration.
    runMoveTo(target, m_switchDuration * std::fabs(target - position) / partition);
}

float Pager::millimetres(float points) const
{
    return Screen::convertPixelToMilliMeter(points);
}

// Touches.

Component* Pager::findTouchTarget(Component* pComponent, engine::Touch* pTouch, engine::Event* pEvent)
{
    if (pComponent->isTouchEnabled() && pComponent->touchBegan(pTouch, pEvent)) {
        return pComponent;
    }
    return findTouchTargetBelow(pComponent, pTouch, pEvent);
}

Component* Pager::findTouchTargetBelow(Component* pComponent, engine::Touch* pTouch, engine::Event* pEvent)
{
    const ComponentList* pChildren = pComponent->getChildComponents();
    if (!pChildren) {
        return nullptr;
    }
    // A copy with its own references, since a child's touch handler may change the list during the
    // loops.
    const ComponentList children = *pChildren;
    for (const engine::RefPtr<Component>& pChild : children) {
        if (pChild->isTouchEnabled() && pChild->touchBegan(pTouch, pEvent)) {
            return pChild.get();
        }
    }
    // Children are searched after all siblings on the level have been asked, and also below a
    // child that takes no touches itself.
    for (const engine::RefPtr<Component>& pChild : children) {
        if (Component* pFound = findTouchTargetBelow(pChild.get(), pTouch, pEvent)) {
            return pFound;
        }
    }
    return nullptr;
}

bool Pager::touchBegan(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (!isEnabled() || !isTouchInside(pTouch)) {
        setTouchBlocked(true);
        return false;
    }
    addClaimTouchEvent(pTouch->getId());
    if (pTouch->getId() != kFirstTouch) {
        return true;
    }
    m_pushed = true;
    setHighlighted(true);
    m_scrolling = false;
    m_pageScrollSent = false;
    notifyEventHandlers(kEvent_TouchDown, nullptr);
    m_pageIndexAtTouchStart = m_currentPageIndex;
    m_dragStartPosition = getPagePosition();
    // A touch on a coasting pager just stops it and is not passed to the page. With no touched
    // child, the release then settles and snaps from where it stopped.
    if (m_scrollState != kScrollState_Idle) {
        changeScrollState(kScrollState_Idle);
        m_pContainer->stopAllActions();
        return true;
    }
    if (m_currentPageIndex < m_ownChildren.size()) {
        const engine::RefPtr<Component> pPage = m_ownChildren[m_currentPageIndex];
        m_pTouchedChild = findTouchTarget(pPage.get(), pTouch, pEvent);
        // The nested scroller learns of this pager so that it can lock it once it starts scrolling
        // itself.
        if (auto* pScroll = dynamic_cast<Scroll*>(m_pTouchedChild.get())) {
            pScroll->setParentScrollComponent(this);
        }
    }
    return true;
}

bool Pager::touchMoved(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (!hasClaimTouchEvent(pTouch->getId())) {
        return false;
    }
    if (pTouch->getId() != kFirstTouch) {
        return true;
    }
    if (isEnabled() && m_pushed && !isSelected()) {
        trackPress(pTouch);
        pageScrollStep(pTouch, pEvent);
    } else {
        setHighlighted(false);
    }
    return true;
}

void Pager::trackPress(engine::Touch* pTouch)
{
    const bool inside = isTouchInside(pTouch);
    // The highlight doubles as the memory of the last step: together with the present place it
    // tells staying inside, entering, leaving and staying outside apart.
    if (inside && isHighlighted()) {
        notifyEventHandlers(kEvent_TouchDragInside, nullptr);
    } else if (inside) {
        setHighlighted(true);
        notifyEventHandlers(kEvent_TouchDragEnter, nullptr);
    } else if (isHighlighted()) {
        setHighlighted(false);
        notifyEventHandlers(kEvent_TouchDragExit, nullptr);
    } else {
        notifyEventHandlers(kEvent_TouchDragOutSide, nullptr);
    }
}

void Pager::pageScrollStep(engine::Touch* pTouch, engine::Event* pEvent)
{
    const float fromStart = axisMovement(pTouch->getLocation() - pTouch->getStartLocation());
    if (!m_scrolling) {
        // Until the finger has gone further than the threshold, measured in millimetres, this may
        // still be a tap, and the moves go to the touched child.
        if (millimetres(std::fabs(fromStart)) > Screen::touchThreshhold() && !isScrollLock()) {
            m_scrolling = true;
            changeScrollState(kScrollState_Dragging);
            // The child loses the touch for good. Emptying m_pTouchedChild also makes the release
            // settle the pager instead of ending a press on the child.
            if (const engine::RefPtr<Component> pChild = std::move(m_pTouchedChild)) {
                pChild->touchCancelled(pTouch, pEvent);
            }
            if (Scroll* pParent = getParentScrollComponent()) {
                pParent->enableScrollLock();
            }
        } else if (const engine::RefPtr<Component> pChild = m_pTouchedChild) {
            pChild->touchMoved(pTouch, pEvent);
        }
    }
    // A nested scroller holds the lock, so this pager leaves the drag to it.
    if (isScrollLock()) {
        m_scrolling = false;
        return;
    }
    if (!m_scrolling) {
        return;
    }
    const float fromPrevious = axisMovement(pTouch->getLocation() - pTouch->getPreviousLocation());
    // A slow step drops the speed gathered so far, so a finger that rests before lifting does not
    // fling the page.
    if (millimetres(std::fabs(fromPrevious)) <= Screen::touchThreshhold()) {
        m_flingSpeed = 0.0f;
    }
    if (!m_pageScrollSent) {
        m_pageScrollSent = true;
        notifyEventHandlers(kEvent_PageScroll, nullptr);
    }
    // Reckoned from the start of the drag, not from the last position, because setPagePosition
    // would otherwise apply its end resistance to an already compressed value again and again.
    setPagePosition(m_dragStartPosition - fromStart);
    // Each step adds a quarter of its length: two quick steps of 20 points give a speed of 10.
    m_flingSpeed += kFlingShare * fromPrevious;
}

void Pager::finishTouch(engine::Touch* pTouch)
{
    if (Scroll* pParent = getParentScrollComponent()) {
        pParent->disableScrollLock();
    }
    m_pushed = false;
    m_scrolling = false;
    m_pageScrollSent = false;
    setComponentState(kComponentState_Normal);
    setHighlighted(false);
    // The fling speed is left as it is here, because the settling that follows the release still
    // needs it.
    m_dragStartPosition = 0.0f;
    removeClaimTouchEvent(pTouch->getId());
}

bool Pager::touchEnded(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (!hasClaimTouchEvent(pTouch->getId())) {
        return false;
    }
    if (pTouch->getId() != kFirstTouch) {
        removeClaimTouchEvent(pTouch->getId());
        return true;
    }
    const bool inside = isTouchInside(pTouch);
    // The press state is reset before the event goes out, so handlers find the pager already
    // released.
    finishTouch(pTouch);
    notifyEventHandlers(inside ? kEvent_TouchUpInside : kEvent_TouchUpOutside, nullptr);
    // A child still held means no drag ever started, so it gets the end of the touch and the pager
    // has nothing to settle.
    if (const engine::RefPtr<Component> pChild = std::move(m_pTouchedChild)) {
        pChild->touchEnded(pTouch, pEvent);
    } else {
        changeScrollState(kScrollState_Settling);
    }
    return true;
}

bool Pager::touchCancelled(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (!hasClaimTouchEvent(pTouch->getId())) {
        return false;
    }
    if (pTouch->getId() != kFirstTouch) {
        removeClaimTouchEvent(pTouch->getId());
        return true;
    }
    finishTouch(pTouch);
    notifyEventHandlers(kEvent_TouchCancel, nullptr);
    if (const engine::RefPtr<Component> pChild = std::move(m_pTouchedChild)) {
        pChild->touchCancelled(pTouch, pEvent);
    } else {
        // A cancelled drag settles like a released one, so the pager does not stay between two
        // pages.
        changeScrollState(kScrollState_Settling);
    }
    return true;
}

} // namespace jqv::gui
