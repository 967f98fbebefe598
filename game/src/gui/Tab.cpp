/*
 * Turns touches on a tab into requests to its tab bar, and shows the look that fits the tab's
 * state. Two flags steer it: m_active, which only setTabActivate changes, and
 * m_responseAfterPressed, which decides whether a switch waits for the release. A touch never
 * activates the tab directly; it goes through processSwitchTab to the bar. A change of state ends
 * in setHighlighted, which calls showLooks and needsLayout while the tab is enabled, and falls
 * back to the disabled look otherwise.
 */
#include "gui/Tab.h"

#include "gui/GUIComponentState.h"
#include "gui/GUIEvent.h"
#include "gui/GUIType.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/TabBar.h"

#include "engine/input/Touch.h"

#include <algorithm>

namespace jqv::gui {
namespace {

// The touch methods act only on the touch with this id, so a second finger can neither start, move
// nor end a press.
constexpr int kFirstTouch = 0;

// One case of the table that setTabBaseAnchor applies: how the tab itself is anchored, and how its
// looks are anchored and placed in it.
struct BaseAnchorLayout {
    engine::Vec2 tabAnchorPoint;
    engine::Vec2 lookAnchorPoint;
    // Where the looks sit, as parts of the tab's width and height.
    engine::Vec2 lookPositionRatio;
    // Given to the on, highlighted and off looks, but not to the disabled one.
    Anchor anchor;
};

// With kTabVerticalAnchorBottom and a tab of 200 by 80, the ratio {0.5, 0} puts the looks at (100,
// 0), and their anchor point {0.5, 0} centres them across that point. An unknown value gives all
// zeros and Anchor::kNone.
BaseAnchorLayout baseAnchorLayout(int anchor)
{
    switch (anchor) {
    case kTabHorizontalAnchorLeft:
        return {{0.0f, 0.0f}, {0.0f, 0.5f}, {0.0f, 0.5f}, Anchor::kLeft};
    case kTabHorizontalAnchorRight:
        return {{0.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, 0.5f}, Anchor::kRight};
    case kTabHorizontalAnchorCenter:
        return {{0.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.5f}, Anchor::kHorizontalCenter};
    case kTabVerticalAnchorTop:
        return {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, Anchor::kTop};
    case kTabVerticalAnchorBottom:
        return {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, Anchor::kBottom};
    case kTabVerticalAnchorCenter:
        return {{0.0f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, Anchor::kVerticalCenter};
    default:
        return {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, Anchor::kNone};
    }
}

// Looks are optional, so showLooks and setEnabled can pass null here for one that was not given.
template <class T> void showIfSet(T* pLook, bool visible)
{
    if (pLook) {
        pLook->setVisible(visible);
    }
}

} // namespace

Tab::Tab() = default;

Tab::~Tab() = default;

Tab* Tab::create(Component* pOff, Component* pOn)
{
    return create(pOff, nullptr, pOn);
}

Tab* Tab::create(Component* pOff, Component* pHighlighted, Component* pOn)
{
    auto* pTab = new Tab();
    return engine::finishCreate(pTab, pTab->initWithComponents(pOff, pHighlighted, pOn));
}

Tab* Tab::create(const std::string& offPath, const std::string& onPath)
{
    return create(offPath, std::string(), onPath);
}

Tab* Tab::create(const std::string& offPath, const std::string& highlightedPath, const std::string& onPath)
{
    auto* pTab = new Tab();
    return engine::finishCreate(pTab, pTab->initWithFiles(offPath, highlightedPath, onPath));
}

Tab* Tab::create(Sprite* pOff, Sprite* pOn)
{
    return create(pOff, nullptr, pOn);
}

Tab* Tab::create(Sprite* pOff, Sprite* pHighlighted, Sprite* pOn)
{
    auto* pTab = new Tab();
    return engine::finishCreate(pTab, pTab->initWithSprites(pOff, pHighlighted, pOn));
}

bool Tab::initWithComponents(Component* pOff, Component* pOn)
{
    return initWithComponents(pOff, nullptr, pOn);
}

bool Tab::initWithFiles(const std::string& offPath, const std::string& onPath)
{
    return initWithFiles(offPath, std::string(), onPath);
}

bool Tab::initWithSprites(Sprite* pOff, Sprite* pOn)
{
    return initWithSprites(pOff, nullptr, pOn);
}

bool Tab::initWithComponents(Component* pOff, Component* pHighlighted, Component* pOn)
{
    // Set before the looks go in, because needsLayout, called by their setters, chooses its
    // stacking by it. A highlighted component given later does not change the flag; that takes
    // setResponseAfterPressed.
    m_responseAfterPressed = pHighlighted != nullptr;
    if (!Button::init()) {
        return false;
    }
    setTouchEnabled(true);
    // Starting from nothing lets the looks alone decide the size: an off look of 100 by 40 and an
    // on look of 120 by 30 make a tab of 120 by 40.
    setContentSize(engine::Size());
    setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    setOffComponent(pOff);
    setHighlightedComponent(pHighlighted);
    setOnComponent(pOn);
    setTabActivate(false);
    setTapSound(s_defaultTapSoundId);
    return true;
}

bool Tab::initWithFiles(const std::string& offPath, const std::string& highlightedPath,
                        const std::string& onPath)
{
    Image* pOff = offPath.empty() ? nullptr : Image::create(offPath);
    Image* pHighlighted = highlightedPath.empty() ? nullptr : Image::create(highlightedPath);
    Image* pOn = onPath.empty() ? nullptr : Image::create(onPath);
    // A highlighted picture that cannot be made is no failure: the tab is built without that look
    // and so switches on touch down.
    if ((!offPath.empty() && !pOff) || (!onPath.empty() && !pOn)) {
        return false;
    }
    return initWithComponents(pOff, pHighlighted, pOn);
}

bool Tab::initWithSprites(Sprite* pOff, Sprite* pHighlighted, Sprite* pOn)
{
    return initWithComponents(pOff ? Image::create(pOff) : nullptr,
                              pHighlighted ? Image::create(pHighlighted) : nullptr,
                              pOn ? Image::create(pOn) : nullptr);
}

int Tab::getGUIType() const
{
    return kGUI_Tab;
}

// Looks.

void Tab::growToContain(const engine::Node* pLook)
{
    const engine::Size& own = getContentSize();
    const engine::Size& look = pLook->getContentSize();
    // Width and height grow separately: a tab of 100 by 40 given a look of 80 by 60 becomes 100 by
    // 60.
    setContentSize(engine::Size(std::max(own.width, look.width), std::max(own.height, look.height)));
}

// The position is worked out once from the present size, so callers run growToContain first.
void Tab::centreLabel(Label* pLabel)
{
    const engine::Size& size = getContentSize();
    pLabel->setPosition(size.width / 2.0f, size.height / 2.0f);
}

void Tab::setOffComponent(Component* pComponent)
{
    setNormalComponent(pComponent);
    if (Component* pOff = getNormalComponent()) {
        pOff->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        growToContain(pOff);
        // Only the starting visibility of the new look; from the next setHighlighted on, showLooks
        // decides.
        pOff->setVisible(!m_active && !isHighlighted());
    }
    needsLayout();
}

void Tab::setOnComponent(Component* pComponent)
{
    if (m_pOnComponent) {
        removeChildComponent(m_pOnComponent);
    }
    // The member is a plain pointer that holds no reference, so the old look is taken out of the
    // children before it is replaced. Null leaves the tab without an on component.
    m_pOnComponent = pComponent;
    if (pComponent) {
        pComponent->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        growToContain(pComponent);
        addChildComponent(pComponent);
        pComponent->setVisible(m_active && !isHighlighted());
    }
    needsLayout();
}

void Tab::setHighlightedComponent(Component* pComponent)
{
    if (pComponent) {
        pComponent->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        growToContain(pComponent);
    }
    Button::setHighlightedComponent(pComponent);
}

void Tab::setDisabledComponent(Component* pComponent)
{
    if (pComponent) {
        pComponent->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        growToContain(pComponent);
    }
    Button::setDisabledComponent(pComponent);
}

void Tab::setOffLabel(Label* pLabel)
{
    setNormalLabel(pLabel);
    if (Label* pOff = getNormalLabel()) {
        growToContain(pOff);
        centreLabel(pOff);
        pOff->setVisible(!m_active && !isHighlighted());
    }
    needsLayout();
}

void Tab::setOnLabel(Label* pLabel)
{
    if (pLabel) {
        growToContain(pLabel);
        centreLabel(pLabel);
    }
    if (m_pOnLabel) {
        removeChildComponent(m_pOnLabel);
    }
    m_pOnLabel = pLabel;
    if (pLabel) {
        addChildComponent(pLabel);
        pLabel->setVisible(m_active && !isHighlighted());
    }
    needsLayout();
}

void Tab::setHighlightedLabel(Label* pLabel)
{
    if (pLabel) {
        growToContain(pLabel);
        centreLabel(pLabel);
    }
    Button::setHighlightedLabel(pLabel);
}

void Tab::setOffLabelText(const std::string& text)
{
    setNormalLabelText(text);
}

void Tab::setOffLabelText(const char* pText)
{
    setNormalLabelText(pText);
}

void Tab::setOnLabelText(const std::string& text)
{
    if (m_pOnLabel) {
        m_pOnLabel->setText(text);
    }
}

void Tab::setOnLabelText(const char* pText)
{
    // A std::string must not be built from a null pointer, so null becomes empty text.
    setOnLabelText(std::string(pText ? pText : ""));
}

void Tab::setContent(Component* pContent)
{
    // The tab keeps a reference but does not add the content to its children; it only switches its
    // visibility.
    m_pContent = pContent;
    if (pContent) {
        pContent->setVisible(m_active);
    }
}

void Tab::showLooks()
{
    const bool highlighted = isHighlighted();
    // True only for a tab that waits for the release. The off and on looks then both hide and the
    // highlighted one stands alone. Without waiting, an inactive highlighted tab gets offShown
    // false and onShown true, a preview of the active look.
    const bool pressed = m_responseAfterPressed && highlighted;
    // Active, the off look stands in for the on look while highlighted; inactive, the other way round.
    const bool offShown = !pressed && (m_active ? highlighted : !highlighted);
    const bool onShown = !pressed && (m_active ? !highlighted : highlighted);
    showIfSet(getNormalComponent(), offShown);
    showIfSet(m_pOnComponent, onShown);
    showIfSet(getHighlightedComponent(), highlighted);
    showIfSet(getNormalLabel(), offShown);
    showIfSet(m_pOnLabel, onShown);
    showIfSet(getHighlightedLabel(), highlighted);
}

void Tab::setHighlighted(bool highlighted)
{
    // A disabled tab takes no highlight. Going through setEnabled(false) puts the disabled look
    // back instead, which matters when setTabActivate or cancelSwitchTab ends up here.
    if (!isEnabled()) {
        setEnabled(false);
        return;
    }
    Button::setHighlighted(highlighted);
    // Comes after the button's own handling, which knows nothing of m_active, so that the choice
    // between off and on looks is settled here.
    showLooks();
    needsLayout();
}

void Tab::setEnabled(bool enabled)
{
    Button::setEnabled(enabled);
    if (enabled) {
        if (m_active) {
            setComponentState(kComponentState_Selected);
        }
        // The value stays the same; the call is made for its side effect of running showLooks and
        // undoing what the disabled branch hid or showed.
        setHighlighted(isHighlighted());
        showIfSet(getDisabledComponent(), false);
    } else {
        showIfSet(getHighlightedComponent(), false);
        showIfSet(m_pOnComponent, false);
        if (Component* pDisabled = getDisabledComponent()) {
            pDisabled->setVisible(true);
            showIfSet(getNormalComponent(), false);
        } else {
            // Without a disabled look the off look stands in, even for an active tab, so the tab
            // does not vanish.
            showIfSet(getNormalComponent(), true);
        }
    }
    // Checked after both branches, so an active tab with a bar makes this call when enabled as
    // well as when disabled. An inactive one leaves the bar alone.
    if (m_active && m_pTabBar) {
        m_pTabBar->setDefaultTab();
    }
}

void Tab::needsLayout()
{
    // A tab that waits for the release brings the highlighted look into the stacking; one that
    // switches on touch down orders only the off and on looks.
    if (m_responseAfterPressed) {
        alignZOrder(getHighlightedLabel(), getHighlightedComponent(), m_pOnComponent);
        alignZOrder(m_pOnLabel, m_pOnComponent);
        alignZOrder(getNormalLabel(), getNormalComponent(), getHighlightedComponent());
        alignZOrder(getHighlightedLabel(), getHighlightedComponent());
    } else {
        alignZOrder(getNormalLabel(), getNormalComponent(), m_pOnComponent);
        alignZOrder(m_pOnLabel, m_pOnComponent);
    }
}

bool Tab::isTouchInside(engine::Touch* pTouch) const
{
    if (isEnabledContentSize() || !m_active) {
        return Button::isTouchInside(pTouch);
    }
    if (m_pOnComponent) {
        return m_pOnComponent->isTouchInside(pTouch);
    }
    if (m_pOnLabel) {
        return m_pOnLabel->isTouchInside(pTouch);
    }
    return Button::isTouchInside(pTouch);
}

// States.

void Tab::setTabActivate(bool active)
{
    if (active) {
        m_active = true;
        // Saved afresh at each activation, so the z may be changed while the tab is active. Saved
        // at 3 and raised to 10, it returns to 3 on deactivation.
        m_savedZOrder = getLocalZOrder();
        setComponentState(kComponentState_Selected);
    } else {
        m_active = false;
        setComponentState(kComponentState_Normal);
        // Before any activation the saved value is 0, so deactivating such a tab sets its z to 0.
        setLocalZOrder(m_savedZOrder);
    }
    if (m_pContent) {
        m_pContent->setVisible(active);
    }
    setPressing(false);
    // Must follow the change of m_active: this call runs showLooks, which swaps the off and on
    // looks by the new value.
    setHighlighted(false);
}

void Tab::processSwitchTab()
{
    // Nothing happens without a bar, or when the tab is already active. The tab does not set
    // m_active here; that is left to setTabActivate.
    if (m_pTabBar && !m_active) {
        m_pTabBar->setActivateTab(this);
    }
}

void Tab::cancelSwitchTab()
{
    // A press leaves m_active alone, so it still tells which state to go back to.
    setComponentState(m_active ? kComponentState_Selected : kComponentState_Normal);
    setHighlighted(false);
}

void Tab::setTabBaseAlign(int align)
{
    setAnchor(anchorOfTabAlign(align));
}

void Tab::setTabBaseAnchor(int anchor)
{
    const BaseAnchorLayout layout = baseAnchorLayout(anchor);
    // The looks are placed by the size of this moment, so call this once the looks are set;
    // growing the tab later does not move them.
    const engine::Size& size = getContentSize();
    const engine::Vec2 lookPosition(size.width * layout.lookPositionRatio.x,
                                    size.height * layout.lookPositionRatio.y);
    setAnchorPoint(layout.tabAnchorPoint);
    for (Component* pLook : {m_pOnComponent, getHighlightedComponent(), getNormalComponent()}) {
        if (pLook) {
            pLook->setAnchor(layout.anchor);
        }
    }
    // The disabled look joins in here: it gets the same point and position as the others, though
    // no layout anchor above.
    for (Component* pLook :
         {m_pOnComponent, getHighlightedComponent(), getNormalComponent(), getDisabledComponent()}) {
        if (pLook) {
            pLook->setAnchorRect(Rect());
            pLook->setAnchorPoint(layout.lookAnchorPoint);
            pLook->setPosition(lookPosition);
        }
    }
    for (Label* pLabel : {m_pOnLabel, getHighlightedLabel(), getNormalLabel()}) {
        if (pLabel) {
            // centreLabel sets the position to the middle of the tab, which centres the text only
            // if the label is anchored at its own middle.
            pLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        }
    }
}

// Touches.

bool Tab::onTouchBegan(engine::Touch* pTouch, engine::Event*)
{
    // A tab offered a touch takes it when inside, as any component does, even when it ignores it.
    const bool taken = isTouchInside(pTouch);
    // A further finger, an active or disabled tab, or a touch outside starts no press and sends no
    // event, yet the answer still says whether the touch was inside.
    if (pTouch->getId() != kFirstTouch || m_active || !isEnabled() || !isTouchInside(pTouch)) {
        return taken;
    }
    if (m_responseAfterPressed) {
        setPressing(true);
        setComponentState(kComponentState_Highlighted);
        setHighlighted(true);
    } else {
        // The touch is finished with here for such a tab: the moved, ended and cancelled methods
        // ignore it, so no touch-up event follows its touch down.
        processSwitchTab();
    }
    notifyEventHandlers(kEvent_TouchDown, nullptr);
    return true;
}

void Tab::onTouchMoved(engine::Touch* pTouch, engine::Event*)
{
    if (pTouch->getId() == kFirstTouch && m_responseAfterPressed && !m_active) {
        trackDrag(pTouch);
    }
}

void Tab::onTouchEnded(engine::Touch* pTouch, engine::Event*)
{
    // A tab that became active while the finger was down is skipped, as setTabActivate has already
    // cleared its press.
    if (pTouch->getId() != kFirstTouch || !m_responseAfterPressed || m_active) {
        return;
    }
    // Read before the switch, because an active tab may test the on look's box instead of the
    // button's, and the answer could change.
    const bool inside = isTouchInside(pTouch);
    setPressing(false);
    if (inside) {
        // The bar is asked before the event goes out, so handlers of the release run after the
        // switch request.
        processSwitchTab();
        notifyEventHandlers(kEvent_TouchUpInside, nullptr);
    } else {
        cancelSwitchTab();
        notifyEventHandlers(kEvent_TouchUpOutside, nullptr);
    }
}

void Tab::onTouchCancelled(engine::Touch* pTouch, engine::Event*)
{
    // Unlike the release, this does not skip an active tab; cancelSwitchTab then gives it back the
    // Selected state.
    if (pTouch->getId() != kFirstTouch || !m_responseAfterPressed) {
        return;
    }
    setPressing(false);
    cancelSwitchTab();
    notifyEventHandlers(kEvent_TouchCancel, nullptr);
}

} // namespace jqv::gui
