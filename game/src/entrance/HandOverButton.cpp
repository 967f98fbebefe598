/*
 * Wraps an image button in a component anchored to the lower left and passes its taps to a
 * callback the owner supplies. init leaves the component hidden and fully transparent, so the
 * owner has to reveal it. The tap handler is registered on entering the scene and removed on
 * leaving.
 */
#include "entrance/HandOverButton.h"

#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/GUIEvent.h"
#include "gui/Gui.h"

namespace jqv {

namespace {

constexpr float kMargin = 15.0f;

void centre(gui::Component* pPart)
{
    if (pPart) {
        pPart->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pPart->setAnchor(gui::Anchor::kCenter);
    }
}

} // namespace

std::shared_ptr<HandOverButton> HandOverButton::create()
{
    auto* pButton = new HandOverButton();
    return cc_make_shared(engine::finishCreate(pButton, pButton->init()));
}

bool HandOverButton::init()
{
    if (!Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setAnchor(static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kBottom));
    // Lets the owner fade the whole component: its opacity is passed down to the button inside.
    setCascadeOpacityEnabled(true);
    setVisible(false);
    setOpacity(0);
    m_pButton = gui::Button::create(kNormalImage, kHighlightedImage);
    if (!m_pButton) {
        // A missing button does not fail creation. The component stays valid but empty, getButton
        // returns null, and onEnter and onExit skip the handler.
        return true;
    }
    m_pButton->setPosition(kMargin, kMargin);
    m_pButton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    centre(m_pButton->getNormalComponent());
    centre(m_pButton->getHighlightedComponent());
    if (gui::Component* pHighlighted = m_pButton->getHighlightedComponent()) {
        pHighlighted->setScale(gui::GetDefaultSelectedScale());
    }
    if (const gui::Component* pNormal = m_pButton->getNormalComponent()) {
        // The button takes the normal image's size, which the centred images are then placed
        // against.
        m_pButton->setContentSize(pNormal->getContentSize());
    }
    addChildComponent(m_pButton.get());
    return true;
}

void HandOverButton::open(float /*duration*/)
{
}

void HandOverButton::onEnter()
{
    Component::onEnter();
    if (m_pButton) {
        m_pButton->addEventHandler(this, static_cast<EventAction>(&HandOverButton::onTapButton),
                                   gui::kEvent_TouchUpInside, nullptr);
    }
}

void HandOverButton::onExit()
{
    if (m_pButton) {
        // The same target, method and event as in onEnter identify the registration to remove.
        m_pButton->removeEventHandler(this, static_cast<EventAction>(&HandOverButton::onTapButton),
                                      gui::kEvent_TouchUpInside);
    }
    Component::onExit();
}

void HandOverButton::onTapButton(gui::Component* pComponent, gui::EventArgs* pArgs)
{
    // Calling an empty std::function throws, so a tap before a callback is set is ignored.
    if (m_tapCallback) {
        m_tapCallback(pComponent, pArgs);
    }
}

} // namespace jqv
