/*
 * Runs the two-button question before a deposit, from loading the layout to telling the opener
 * which button was tapped. The event shared with the opener carries both the callback and the
 * chosen state; the two button handlers fill it through dispatchEvent and then request the close.
 * onClose leaves the event alone and only plays the closing motion, during which shutdown()
 * reports busy. The part pointers found in init are used unchecked later, so the window is usable
 * only after init has succeeded.
 */
#include "garage/gui/GarageDepositConfirmWindow.h"

#include "base/logging/Log.h"
#include "garage/gui/GaragePopUpMotion.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"

namespace jqv::garage {

GarageDepositConfirmWindow* GarageDepositConfirmWindow::create(const engine::Rect& rect,
                                                               const std::shared_ptr<Event>& pEvent)
{
    auto* pWindow = new GarageDepositConfirmWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, pEvent));
}

bool GarageDepositConfirmWindow::init(const engine::Rect& rect, const std::shared_ptr<Event>& pEvent)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Removes the opaque bit alone; attributes set earlier survive next to the three added here.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                  gui::kWindowAttribute_ShowFrontHud);
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, false);
    if (!m_pRoot) {
        log::push(log::Garage, log::Error, "Failed to load [garage deposit confirm window] file. %s",
                  kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    // The pointers are borrowed from the tree under m_pRoot and stay valid only as long as it
    // does. All four are required, since onClose dereferences each of them.
    m_pButtonCancel = m_pRoot->findChildComponentByName<gui::Button>("buttonCancel");
    m_pButtonDecision = m_pRoot->findChildComponentByName<gui::Button>("buttonDecision");
    m_pButtonBlackCurtain = m_pRoot->findChildComponentByName<gui::Button>("buttonBlackCurtain");
    m_pImageBackground = m_pRoot->findChildComponentByName<gui::Image9Slice>("imageBackground");
    if (!m_pButtonCancel || !m_pButtonDecision || !m_pButtonBlackCurtain || !m_pImageBackground) {
        log::push(log::Garage, log::Error, "Failed to get component [garage deposit confirm window].");
        return false;
    }
    // Stored only once the layout is complete, so a window that failed to build holds no event to
    // answer.
    m_pEvent = pEvent;
    popup::runOpen(*m_pButtonBlackCurtain, *m_pImageBackground, kAnimationSeconds);
    return true;
}

void GarageDepositConfirmWindow::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(GarageDepositConfirmWindow::onSelectButtonCancel, m_pButtonCancel,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GarageDepositConfirmWindow::onSelectButtonDecision, m_pButtonDecision,
                               gui::kEvent_TouchUpInside);
}

void GarageDepositConfirmWindow::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(GarageDepositConfirmWindow::onSelectButtonCancel, m_pButtonCancel,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GarageDepositConfirmWindow::onSelectButtonDecision, m_pButtonDecision,
                                  gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void GarageDepositConfirmWindow::dispatchEvent(ResultState state)
{
    if (!m_pEvent || !m_pEvent->callback) {
        return;
    }
    // Emptying the member before the call is what limits the window to one answer: a further tap
    // finds no event and returns early. The local shared pointer keeps the event valid until the
    // callback returns.
    const std::shared_ptr<Event> pEvent = std::move(m_pEvent);
    m_pEvent.reset();
    pEvent->resultState = state;
    pEvent->callback(pEvent.get());
}

void GarageDepositConfirmWindow::onSelectButtonCancel(gui::Component*, gui::EventArgs*)
{
    // The answer precedes the close request, so the opener reacts while this window has not yet
    // been asked to close.
    dispatchEvent(kCancel);
    gui::WindowManager::executeCloseWindow<GarageDepositConfirmWindow>();
}

void GarageDepositConfirmWindow::onSelectButtonDecision(gui::Component*, gui::EventArgs*)
{
    dispatchEvent(kDecide);
    gui::WindowManager::executeCloseWindow<GarageDepositConfirmWindow>();
}

void GarageDepositConfirmWindow::onClose()
{
    // Raised before runClose, because the failure branch below lowers it again; the other order
    // would leave the window busy forever.
    m_closing = true;
    // Stops taps on the two answers while the closing motion plays.
    m_pButtonCancel->setTouchEnabled(false);
    m_pButtonDecision->setTouchEnabled(false);
    // The call keeps the window alive until the stack may take it away.
    engine::RefPtr<GarageDepositConfirmWindow> pKept(this);
    // On success the lambda clears the flag when the motion is done, and its counted reference
    // keeps the window alive until then; on failure the flag is cleared at once.
    if (!popup::runClose(*m_pButtonBlackCurtain, *m_pImageBackground, kAnimationSeconds, kClosePauseSeconds,
                         [pKept] { pKept->m_closing = false; })) {
        m_closing = false;
    }
}

} // namespace jqv::garage
