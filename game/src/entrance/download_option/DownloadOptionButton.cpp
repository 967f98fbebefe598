/*
 * Shows a tappable image that starts hidden, fades in on open, fades out on close and passes taps
 * to one stored callback. The component itself carries the opacity and visibility, while a
 * gui::Button child carries the images and catches the touch. open and close both go through
 * fadeTo, where a later call replaces an earlier one. The tap handler is attached only between
 * onEnter and onExit.
 */
#include "entrance/download_option/DownloadOptionButton.h"

#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/GUIEvent.h"
#include "gui/Gui.h"
#include "gui/Image.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

namespace jqv::download_option {

namespace {

const engine::Vec2 kButtonPosition(265.0f, 15.0f);

void centre(gui::Component* pPart)
{
    if (pPart) {
        pPart->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pPart->setAnchor(gui::Anchor::kCenter);
    }
}

// Gives onEnter and onExit the same handler value, so the one removed is the one added.
gui::Component::EventAction tapAction()
{
    return static_cast<gui::Component::EventAction>(&DownloadOptionButton::onTapButton);
}

} // namespace

std::shared_ptr<DownloadOptionButton> DownloadOptionButton::create()
{
    auto* pButton = new DownloadOptionButton();
    return cc_make_shared(engine::finishCreate(pButton, pButton->init()));
}

bool DownloadOptionButton::init()
{
    if (!Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setAnchor(static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kBottom));
    // The fade runs on this component, so the child button follows it only with cascading on.
    setCascadeOpacityEnabled(true);
    setVisible(false);
    setOpacity(0);
    m_pButton = gui::Button::create(kImage, kImage);
    gui::Image* pCover = gui::Image::create(kCoverImage);
    if (!m_pButton || !pCover) {
        return false;
    }
    m_pButton->setDisabledComponent(pCover);
    m_pButton->setPosition(kButtonPosition);
    m_pButton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    centre(m_pButton->getNormalComponent());
    centre(m_pButton->getHighlightedComponent());
    centre(m_pButton->getDisabledComponent());
    // Both states use the same picture, so the scale is what marks a press.
    if (gui::Component* pHighlighted = m_pButton->getHighlightedComponent()) {
        pHighlighted->setScale(gui::GetDefaultSelectedScale());
    }
    if (const gui::Component* pNormal = m_pButton->getNormalComponent()) {
        m_pButton->setContentSize(pNormal->getContentSize());
    }
    addChildComponent(m_pButton.get());
    return true;
}

void DownloadOptionButton::setEnabled(bool enabled)
{
    if (m_pButton) {
        m_pButton->setEnabled(enabled);
    }
    Component::setEnabled(enabled);
}

void DownloadOptionButton::setTouchEnabled(bool enabled)
{
    if (m_pButton) {
        m_pButton->setTouchEnabled(enabled);
    }
    Component::setTouchEnabled(enabled);
}

void DownloadOptionButton::fadeTo(float delay, std::uint8_t opacity)
{
    // Drops a fade still waiting or running; open(1) followed by close(0) would otherwise bring
    // the button back a second later.
    stopAllActions();
    runAction(engine::Sequence::create({engine::Delay::create(delay), engine::Show::create(),
                                        engine::FadeTo::create(kFadeDuration, opacity)}));
}

void DownloadOptionButton::open(float delay)
{
    fadeTo(delay, 255);
}

void DownloadOptionButton::close(float delay)
{
    // Touch goes off at once, even while the delay still runs, and open does not turn it back on.
    setTouchEnabled(false);
    fadeTo(delay, 0);
}

void DownloadOptionButton::onEnter()
{
    Component::onEnter();
    m_pButton->addEventHandler(this, tapAction(), gui::kEvent_TouchUpInside, nullptr);
}

void DownloadOptionButton::onExit()
{
    m_pButton->removeEventHandler(this, tapAction(), gui::kEvent_TouchUpInside);
    Component::onExit();
}

void DownloadOptionButton::onTapButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_tapCallback) {
        m_tapCallback();
    }
}

} // namespace jqv::download_option
