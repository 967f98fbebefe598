/*
 * Places a pop-up window, loads its layout and animates it in and out. build must succeed before
 * there is a root to show; open and close then run actions on the root and on the backdrop side by
 * side. Both methods still work when the named action is not available, in which case close
 * reports its end before it returns.
 */
#include "sixth_sense/ui/layout/window/PopUpWindowFrame.h"

#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Component.h"
#include "gui/Gui.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Rect.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Window.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/MenuContentWindow.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"

namespace jqv::sixth_sense {
namespace {

// The backdrop is created with an empty size and takes its extent from this anchor value.
constexpr int kFillParent = 15;

const gui::IEventActionSpawner* popUpDown()
{
    return gui::ActionFactory::getEventActionSpawner(PopUpWindowFrame::kActionName);
}

engine::Rect targetRect()
{
    // The HUD instance is asked for only once it is initialised; until then the full design area
    // of the menu content stands in for its rectangle.
    const DefaultFrontHUD* pHud = DefaultFrontHUD::isInitialize() ? DefaultFrontHUD::getInstance() : nullptr;
    return pHud ? pHud->getTargetRect()
                : engine::Rect(0.0f, 0.0f, MenuContentWindow::kDesignWidth, MenuContentWindow::kDesignHeight);
}

} // namespace

PopUpWindowFrame::PopUpWindowFrame() = default;

PopUpWindowFrame::~PopUpWindowFrame() = default;

bool PopUpWindowFrame::build(gui::Window& window, const char* pLayoutFile)
{
    const engine::Rect target = targetRect();
    window.setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    window.setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter) |
                     static_cast<int>(gui::Anchor::kBottom));
    // Placement and attributes are set before the layout is loaded, so they remain changed even
    // when build returns false.
    window.setAnchorRect(gui::Rect(0.0f, target.getMaxY(), 0.0f, 0.0f));
    // Clears the Opaque bit, adds the frame's own bits and keeps every other attribute the window
    // had.
    window.setAttributes(
        (window.getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) | kAttributes);
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(pLayoutFile);
    if (!m_pRoot) {
        return false;
    }
    m_pBackdrop = gui::SolidColorRectangle::create(0, 0, 0, kBackdropAlpha, engine::Size());
    if (m_pBackdrop) {
        m_pBackdrop->setAnchor(kFillParent);
        m_pBackdrop->setTouchEnabled(true);
        window.addChildComponent(m_pBackdrop.get());
    }
    // Added after the backdrop, so the layout lies on top of it and gets the touches first.
    window.addChildComponent(m_pRoot.get());
    // The window takes the layout's size before the root's anchor is applied, since the anchor is
    // resolved against the parent's size.
    window.setContentSize(m_pRoot->getContentSize());
    window.setScale(
        gui::CalcAdjustedScale(gui::kAdjustNodeSizeAspectFit, m_pRoot->getContentSize(), target.size));
    m_pRoot->applyToTransformFromAnchor();
    return true;
}

void PopUpWindowFrame::open()
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kOpenDuration, nullptr) : nullptr;
    if (pAction && m_pRoot) {
        // Stopping the actions also drops a pop-down still in progress, together with its pending
        // finished call, so a reopened window is not closed by the earlier request.
        m_pRoot->stopAllActions();
        m_pRoot->setVisible(false);
        m_pRoot->setOpacity(0);
        m_pRoot->setScale(0.0f);
        m_pRoot->runAction(pAction);
        // A step of zero time applies the action's starting state now rather than at the next
        // frame.
        pAction->step(0.0f);
    }
    if (m_pBackdrop) {
        const std::uint8_t opacity = m_pBackdrop->getOpacity();
        m_pBackdrop->stopAllActions();
        m_pBackdrop->applyToTransformFromAnchor();
        m_pBackdrop->setOpacity(0);
        m_pBackdrop->runAction(engine::FadeTo::create(pAction ? pAction->getDuration() : 0.0f, opacity));
    }
}

void PopUpWindowFrame::close(const std::function<void()>& finished)
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createEndAction(kCloseDuration, nullptr) : nullptr;
    if (!pAction) {
        // Runs inside this call, so callers must complete their own preparations before calling
        // close.
        finished();
        return;
    }
    if (m_pRoot) {
        m_pRoot->stopAllActions();
        // The sequence delays finished until the pop-down has played through. The backdrop fades
        // for the same duration, so both end together.
        m_pRoot->runAction(engine::Sequence::create({pAction, engine::Call::create(finished)}));
    }
    if (m_pBackdrop) {
        m_pBackdrop->stopAllActions();
        m_pBackdrop->runAction(engine::FadeOut::create(pAction->getDuration()));
    }
    // With no root there is no sequence to carry finished, so it is called directly; the two cases
    // exclude each other and it runs once at most.
    if (!m_pRoot) {
        finished();
    }
}

} // namespace jqv::sixth_sense
