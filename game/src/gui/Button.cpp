/*
 * Turns the touches routed to it into a press, a drag and a release, and shows them by swapping
 * child components. onTouchBegan starts the press and the hold timer, trackDrag follows the
 * finger, and onTouchEnded or onTouchCancelled closes the press. m_pressing, m_holdFired and
 * m_holdTime carry the state between these calls. A release and a fired hold both go through
 * touchHoldEnd, which clears the press but leaves m_holdFired for the release to read.
 */
#include "gui/Button.h"

#include "gui/GUIComponentState.h"
#include "gui/GUIEvent.h"
#include "gui/GUIType.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "sprite/Sprite.h"
#include "system/sound/SoundManager.h"

#include "engine/input/Touch.h"

#include <algorithm>

namespace jqv::gui {

// The extern declaration in the header gives this const external linkage; a namespace-scope const
// is otherwise private to its translation unit.
const MultiID s_defaultTapSoundId;

namespace {

constexpr int kFirstTouch = 0;
constexpr const char* kHoldUpdateKey = "touchHoldUpdate";
constexpr int kTapSoundEvents = kEvent_TouchUpInside | kEvent_ValueChanged | kEvent_TabSwitched;

} // namespace

Button::Button() = default;

Button::~Button() = default;

Button* Button::create()
{
    auto* pButton = new Button();
    return engine::finishCreate(pButton, pButton->init());
}

Button* Button::create(const std::string& normalPath, const std::string& highlightedPath)
{
    auto* pButton = new Button();
    return engine::finishCreate(pButton, pButton->initWithFiles(normalPath, highlightedPath));
}

Button* Button::create(Sprite* pNormal, Sprite* pHighlighted)
{
    auto* pButton = new Button();
    return engine::finishCreate(pButton, pButton->initWithSprites(pNormal, pHighlighted));
}

Button* Button::create(Component* pNormal, Component* pHighlighted)
{
    auto* pButton = new Button();
    return engine::finishCreate(pButton, pButton->initWithComponents(pNormal, pHighlighted));
}

bool Button::init()
{
    if (!Component::init()) {
        return false;
    }
    setTouchDispatchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(engine::Size());
    setTapSound(s_defaultTapSoundId);
    return true;
}

bool Button::initWithFiles(const std::string& normalPath, const std::string& highlightedPath)
{
    Image* pNormal = nullptr;
    if (!normalPath.empty()) {
        pNormal = Image::create(normalPath);
        if (!pNormal) {
            return false;
        }
    }
    Image* pHighlighted = nullptr;
    if (!highlightedPath.empty()) {
        pHighlighted = Image::create(highlightedPath);
        if (!pHighlighted) {
            return false;
        }
    }
    return initWithComponents(pNormal, pHighlighted);
}

bool Button::initWithSprites(Sprite* pNormal, Sprite* pHighlighted)
{
    return initWithComponents(pNormal ? Image::create(pNormal) : nullptr,
                              pHighlighted ? Image::create(pHighlighted) : nullptr);
}

// Calls Component::init, not Button::init, and repeats the latter's setup here. The part setters
// read the enabled and highlighted flags, so they must run after Component::init has set them.
bool Button::initWithComponents(Component* pNormal, Component* pHighlighted)
{
    if (!Component::init()) {
        return false;
    }
    setTouchEnabled(true);
    setNormalComponent(pNormal);
    setHighlightedComponent(pHighlighted);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(engine::Size());
    setTapSound(s_defaultTapSoundId);
    return true;
}

int Button::getGUIType() const
{
    return kGUI_Button;
}

// Looks.

void Button::setHighlighted(bool highlighted)
{
    Component::setHighlighted(highlighted);
    // While disabled only the flag is stored, so a swap cannot bring a hidden part back beside the
    // disabled one. setEnabled(true) calls this again with the stored flag to catch up.
    if (isEnabled()) {
        if (m_pNormalComponent && m_pHighlightedComponent) {
            m_pNormalComponent->setVisible(!highlighted);
            m_pHighlightedComponent->setVisible(highlighted);
        }
        if (m_pNormalLabel && m_pHighlightedLabel) {
            m_pNormalLabel->setVisible(!highlighted);
            m_pHighlightedLabel->setVisible(highlighted);
        }
    }
    needsLayout();
}

void Button::setEnabled(bool enabled)
{
    // The base call comes first because setHighlighted below skips the swap as long as isEnabled
    // is false.
    Component::setEnabled(enabled);
    if (enabled) {
        if (m_pDisabledComponent) {
            m_pDisabledComponent->setVisible(false);
            showPartsHiddenByDisabling();
        }
        setHighlighted(isHighlighted());
        return;
    }
    // Without a disabled part the button keeps its look.
    if (m_pDisabledComponent) {
        m_pDisabledComponent->setVisible(true);
        if (m_pNormalComponent) {
            m_pNormalComponent->setVisible(false);
        }
        if (m_pHighlightedComponent) {
            m_pHighlightedComponent->setVisible(false);
        }
    }
}

// Highlighting swaps the parts only when both exist, so a lone part that disabling hid is shown here.
void Button::showPartsHiddenByDisabling()
{
    for (Component* pPart : {m_pNormalComponent, m_pHighlightedComponent}) {
        if (pPart) {
            pPart->setVisible(true);
        }
    }
}

void Button::needsLayout()
{
    // The normal label must clear both parts: without a highlighted label it stays visible while
    // the highlighted part is shown.
    alignZOrder(m_pNormalLabel, m_pNormalComponent, m_pHighlightedComponent);
    alignZOrder(m_pHighlightedLabel, m_pHighlightedComponent);
}

void Button::alignZOrder(Label* pLabel, const Component* pPart1, const Component* pPart2)
{
    if (!pLabel) {
        return;
    }
    // Starting from the present order means a label is raised but never lowered. With the label at
    // 0 and parts at 0 and 3 the result is max(0, 1, 4) = 4; a second call finds 4 and skips the
    // reorder, which would mark the child list for sorting again.
    int wanted = pLabel->getLocalZOrder();
    for (const Component* pPart : {pPart1, pPart2}) {
        if (pPart) {
            wanted = std::max(wanted, pPart->getLocalZOrder() + 1);
        }
    }
    if (wanted != pLabel->getLocalZOrder()) {
        reorderChildComponent(pLabel, wanted);
    }
}

void Button::alignZOrder(Label* pLabel, const Component* pPart1)
{
    alignZOrder(pLabel, pPart1, nullptr);
}

bool Button::isTouchInside(engine::Touch* pTouch) const
{
    if (isEnabledContentSize()) {
        return Component::isTouchInside(pTouch);
    }
    // The part measured depends on the highlight flag, so callers that change the highlight must
    // mind whether they ask before or after. A hidden plain component answers false.
    const Component* pShown = nullptr;
    if (isHighlighted()) {
        pShown = m_pHighlightedComponent;
        if (!pShown) {
            pShown = m_pHighlightedLabel;
        }
    }
    if (!pShown) {
        pShown = m_pNormalComponent;
    }
    if (!pShown) {
        pShown = m_pNormalLabel;
    }
    return pShown ? pShown->isTouchInside(pTouch) : Component::isTouchInside(pTouch);
}

// Parts.

template <class T> void Button::replacePart(T*& pSlot, T* pPart, bool visible)
{
    // The slots are raw pointers and the child list holds the references. A part should therefore
    // leave through its setter, which updates the slot along with the list.
    if (pSlot) {
        removeChildComponent(pSlot);
    }
    pSlot = pPart;
    if (pPart) {
        addChildComponent(pPart);
        pPart->setVisible(visible);
    }
    needsLayout();
}

void Button::setNormalComponent(Component* pComponent)
{
    replacePart(m_pNormalComponent, pComponent, !isHighlighted());
}

void Button::setHighlightedComponent(Component* pComponent)
{
    replacePart(m_pHighlightedComponent, pComponent, isHighlighted());
}

void Button::setDisabledComponent(Component* pComponent)
{
    replacePart(m_pDisabledComponent, pComponent, !isEnabled());
}

void Button::setNormalLabel(Label* pLabel)
{
    replacePart(m_pNormalLabel, pLabel, !isHighlighted());
}

void Button::setHighlightedLabel(Label* pLabel)
{
    replacePart(m_pHighlightedLabel, pLabel, isHighlighted());
}

void Button::setNormalLabelText(const std::string& text)
{
    if (m_pNormalLabel) {
        m_pNormalLabel->setText(text);
    }
}

void Button::setNormalLabelText(const char* pText)
{
    // Building a std::string from a null pointer is undefined, so null becomes empty text. The
    // explicit std::string also selects the other overload; a plain pointer would call this one
    // again.
    setNormalLabelText(std::string(pText ? pText : ""));
}

void Button::setHighlightedLabelText(const std::string& text)
{
    if (m_pHighlightedLabel) {
        m_pHighlightedLabel->setText(text);
    }
}

void Button::setHighlightedLabelText(const char* pText)
{
    setHighlightedLabelText(std::string(pText ? pText : ""));
}

// Touches.

bool Button::onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent)
{
    const bool taken = Component::onTouchBegan(pTouch, pEvent);
    if (!isEnabled() || !isVisibleUpToRoot() || !isTouchInside(pTouch)) {
        return taken;
    }
    // Another finger inside the button is claimed but changes nothing, so it cannot restart the
    // timer or disturb the first finger's press.
    if (pTouch->getId() == kFirstTouch) {
        m_holdFired = false;
        m_pressing = true;
        setComponentState(kComponentState_Highlighted);
        setHighlighted(true);
        notifyEventHandlers(kEvent_TouchDown, nullptr);
        touchHoldStart();
    }
    return true;
}

void Button::onTouchMoved(engine::Touch* pTouch, engine::Event*)
{
    if (pTouch->getId() == kFirstTouch) {
        trackDrag(pTouch);
    }
}

void Button::trackDrag(engine::Touch* pTouch)
{
    // A fired hold has already cleared m_pressing, so later moves of that finger send no drag
    // events.
    if (!isEnabled() || !m_pressing || isSelected()) {
        if (isHighlighted()) {
            setHighlighted(false);
        }
        return;
    }
    const bool inside = isTouchInside(pTouch);
    if (inside && isHighlighted()) {
        notifyEventHandlers(kEvent_TouchDragInside, nullptr);
    } else if (inside) {
        setComponentState(kComponentState_Highlighted);
        setHighlighted(true);
        notifyEventHandlers(kEvent_TouchDragEnter, nullptr);
    } else if (isHighlighted()) {
        setComponentState(kComponentState_Normal);
        setHighlighted(false);
        notifyEventHandlers(kEvent_TouchDragExit, nullptr);
    } else {
        // The move that crosses the edge sends DragExit and leaves the timer running; the next
        // move outside lands here and cancels it. Coming back in does not start it again.
        notifyEventHandlers(kEvent_TouchDragOutSide, nullptr);
        touchHoldCancel();
    }
}

void Button::onTouchEnded(engine::Touch* pTouch, engine::Event*)
{
    if (pTouch->getId() != kFirstTouch) {
        return;
    }
    m_pressing = false;
    setComponentState(kComponentState_Normal);
    // The highlight is dropped before the hit test below, so that isTouchInside measures the
    // normal part, which is visible again by then.
    setHighlighted(false);
    touchHoldEnd();
    // A release after a hold is never a tap.
    const bool tapped = isTouchInside(pTouch) && !m_holdFired;
    notifyEventHandlers(tapped ? kEvent_TouchUpInside : kEvent_TouchUpOutside, nullptr);
    m_holdFired = false;
}

void Button::onTouchCancelled(engine::Touch* pTouch, engine::Event*)
{
    if (pTouch->getId() != kFirstTouch) {
        return;
    }
    setComponentState(kComponentState_Normal);
    m_pressing = false;
    setHighlighted(false);
    m_holdFired = false;
    touchHoldCancel();
    notifyEventHandlers(kEvent_TouchCancel, nullptr);
}

void Button::notifyEventHandlers(int mask, EventArgs* pArgs)
{
    // Any one of the bits is enough, and the sound plays once per call, before the handlers and
    // even when there are none.
    if ((mask & kTapSoundEvents) != 0) {
        SoundManager::playSound(getTapSound(), false);
    }
    Component::notifyEventHandlers(mask, pArgs);
}

// Hold timer.

bool Button::isNecessoryHold()
{
    // Asking creates the handler table and an empty list for the event when they do not exist yet.
    return !dispatchListforEvent(kEvent_TouchHold).empty();
}

void Button::touchHoldStart()
{
    if (m_holdEnabled && isNecessoryHold()) {
        schedule([this](float seconds) { touchHoldUpdate(seconds); }, kHoldUpdateKey);
    }
}

void Button::touchHoldUpdate(float seconds)
{
    // The sum must exceed kHoldSeconds: with steps of 0.25 s the first call reaches 0.25 and
    // waits, the second reaches 0.5 and fires.
    m_holdTime += seconds;
    if (m_holdTime > kHoldSeconds) {
        notifyEventHandlers(kEvent_TouchHold, nullptr);
        m_holdFired = true;
        touchHoldEnd();
    }
}

void Button::touchHoldEnd()
{
    unschedule(kHoldUpdateKey);
    m_pressing = false;
    setComponentState(kComponentState_Normal);
    setHighlighted(false);
    m_holdTime = 0.0f;
}

// Stops only the timer. m_pressing and the highlight stay as they are, so trackDrag can go on
// reporting a finger that is outside.
void Button::touchHoldCancel()
{
    unschedule(kHoldUpdateKey);
    m_holdTime = 0.0f;
}

} // namespace jqv::gui
