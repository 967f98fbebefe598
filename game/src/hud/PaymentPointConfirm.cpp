/*
 * Shows two point balances in a window that init() builds, animates in and fills, and that
 * closeUI() animates out. The balances come from OwnCharacterPort, read once at creation and again
 * on each listener call while the window is entered. A background tap, the back key and a second
 * createOpenOrClose() share the one closing path, whose end callback hands the window to
 * WindowManager. init() has to find the layout's parts first, because the later methods use them
 * without checks.
 */
#include "hud/PaymentPointConfirm.h"

#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/IEventActionSpawner.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/port/OwnCharacterPort.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeTo.h"

#include <string>

namespace jqv {

namespace {

const gui::IEventActionSpawner* popUpDown()
{
    return gui::ActionFactory::getEventActionSpawner(PaymentPointConfirm::kActionName);
}

std::string formatPoint(unsigned point)
{
    return std::to_string(point);
}

} // namespace

void PaymentPointConfirm::createOpenOrClose(const engine::Rect& targetRect)
{
    if (const std::shared_ptr<PaymentPointConfirm> pOpen =
            gui::WindowManager::searchWindow<PaymentPointConfirm>()) {
        pOpen->closeUI();
        return;
    }
    gui::WindowManager::createWindow<PaymentPointConfirm>(nullptr, targetRect);
}

PaymentPointConfirm* PaymentPointConfirm::create(const engine::Rect& targetRect)
{
    auto* pWindow = new PaymentPointConfirm();
    return engine::finishCreate(pWindow, pWindow->init(targetRect));
}

bool PaymentPointConfirm::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears just the opaque bit and keeps the other attributes; SideCover, for one, counts only
    // windows that carry it.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout || !initComponent()) {
        return false;
    }
    addChildComponent(m_pLayout.get());
    openUI();
    setupPaymentPoint(nullptr);
    return true;
}

// Each name must match a component of the same type in the layout file. One missing part makes
// init() fail, which is what lets the other methods dereference the parts directly.
bool PaymentPointConfirm::initComponent()
{
    m_pGroupBase = m_pLayout->findChildComponentByName<gui::Group>("groupBase");
    m_pBackGround = m_pLayout->findChildComponentByName<gui::Button>("btnBackGround");
    m_pLabelFreePoint = m_pLayout->findChildComponentByName<gui::Label>("labelFreePoint");
    m_pLabelPayPoint = m_pLayout->findChildComponentByName<gui::Label>("labelPayPoint");
    m_pGroupPayPoint = m_pLayout->findChildComponentByName<gui::Group>("groupPayPoint");
    m_pGroupFreePoint = m_pLayout->findChildComponentByName<gui::Group>("groupFreePoint");
    return m_pGroupBase && m_pBackGround && m_pLabelFreePoint && m_pLabelPayPoint && m_pGroupPayPoint &&
           m_pGroupFreePoint;
}

void PaymentPointConfirm::setupPaymentPoint(engine::Ref* /*pObject*/)
{
    const OwnCharacterPort& own = FeaturePorts::get<OwnCharacterPort>();
    m_pLabelPayPoint->setText(formatPoint(own.getPaymentPoint()));
    m_pLabelFreePoint->setText(formatPoint(own.getFreePaymentPoint()));
    // The groups are aligned again after the text is set, since a new number can change a label's
    // width, as from 999 to 1000.
    m_pGroupPayPoint->setupAlign();
    m_pGroupFreePoint->setupAlign();
}

void PaymentPointConfirm::openUI()
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kOpenDuration, nullptr) : nullptr;
    // Leaving here, before anything is hidden, keeps the layout's own look when there is no
    // animation to bring the parts back.
    if (!pAction) {
        return;
    }
    setVisible(true);
    m_pGroupBase->setVisible(false);
    m_pGroupBase->setOpacity(0);
    m_pGroupBase->setScale(0.0f);
    m_pGroupBase->runAction(pAction);
    // A zero step starts the action now instead of at the next scheduler tick, so its first state
    // is in place at once.
    pAction->step(0.0f);
    m_pBackGround->setOpacity(0);
    m_pBackGround->runAction(engine::FadeTo::create(kOpenDuration, 255));
}

void PaymentPointConfirm::closeUI()
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pEnd = pSpawner ? pSpawner->createEndAction(kCloseDuration, nullptr) : nullptr;
    engine::FiniteTimeAction* pAction =
        pEnd ? gui::ActionFactory::addEndCallback(pEnd, engine::Call::create([this] { onPopUpCloseEnd(); }))
             : nullptr;
    if (!pAction) {
        return;
    }
    // Stops an opening that is still running, or an earlier closing together with its callback, so
    // that two actions don't drive the group at once.
    m_pGroupBase->stopAllActions();
    m_pGroupBase->runAction(pAction);
    pAction->step(0.0f);
    m_pBackGround->runAction(engine::FadeTo::create(kCloseDuration, 0));
}

void PaymentPointConfirm::onPopUpCloseEnd()
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

void PaymentPointConfirm::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void PaymentPointConfirm::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void PaymentPointConfirm::onEnter()
{
    MenuContentWindow::onEnter();
    // Registered under this window, the key onExit() removes it by. The callback captures the raw
    // pointer, so the two calls must stay paired.
    FeaturePorts::get<OwnCharacterPort>().addPaymentPointListener(this,
                                                                  [this] { setupPaymentPoint(nullptr); });
    m_pBackGround->addEventHandler(this, static_cast<EventAction>(&PaymentPointConfirm::onTapClose),
                                   gui::kEvent_TouchUpInside, nullptr);
}

void PaymentPointConfirm::onExit()
{
    FeaturePorts::get<OwnCharacterPort>().removePaymentPointListener(this);
    m_pBackGround->removeEventHandler(this, static_cast<EventAction>(&PaymentPointConfirm::onTapClose),
                                      gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

} // namespace jqv
