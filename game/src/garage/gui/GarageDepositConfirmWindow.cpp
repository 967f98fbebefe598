#include "garage/gui/GarageDepositConfirmWindow.h"

#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "system/logging/Log.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"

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
    m_pButtonCancel = m_pRoot->findChildComponentByName<gui::Button>("buttonCancel");
    m_pButtonDecision = m_pRoot->findChildComponentByName<gui::Button>("buttonDecision");
    m_pButtonBlackCurtain = m_pRoot->findChildComponentByName<gui::Button>("buttonBlackCurtain");
    m_pImageBackground = m_pRoot->findChildComponentByName<gui::Image9Slice>("imageBackground");
    if (!m_pButtonCancel || !m_pButtonDecision || !m_pButtonBlackCurtain || !m_pImageBackground) {
        log::push(log::Garage, log::Error, "Failed to get component [garage deposit confirm window].");
        return false;
    }
    m_pEvent = pEvent;
    m_pButtonBlackCurtain->setOpacity(0);
    m_pImageBackground->setOpacity(0);
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    if (engine::FiniteTimeAction* pBegin =
            pSpawner ? pSpawner->createBeginAction(kAnimationSeconds, nullptr) : nullptr) {
        m_pImageBackground->runAction(pBegin);
    }
    m_pButtonBlackCurtain->runAction(engine::FadeIn::create(kAnimationSeconds));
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
    const std::shared_ptr<Event> pEvent = std::move(m_pEvent);
    m_pEvent.reset();
    pEvent->resultState = state;
    pEvent->callback(pEvent.get());
}

void GarageDepositConfirmWindow::onSelectButtonCancel(gui::Component*, gui::EventArgs*)
{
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
    m_closing = true;
    m_pButtonCancel->setTouchEnabled(false);
    m_pButtonDecision->setTouchEnabled(false);
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    const gui::IActionSpawner::Arguments arguments{"0.8f"};
    engine::FiniteTimeAction* pEnd =
        pSpawner ? pSpawner->createEndAction(kAnimationSeconds, &arguments) : nullptr;
    if (pEnd == nullptr) {
        m_closing = false;
        return;
    }
    m_pButtonBlackCurtain->runAction(engine::FadeOut::create(kAnimationSeconds));
    // The call keeps the window alive until the stack may take it away.
    engine::RefPtr<GarageDepositConfirmWindow> pKept(this);
    m_pImageBackground->runAction(
        engine::Sequence::create({pEnd, engine::Delay::create(kClosePauseSeconds),
                                  engine::Call::create([pKept] { pKept->m_closing = false; })}));
}

} // namespace jqv::garage
