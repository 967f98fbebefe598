#include "shop/ShopRecoverEP.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "billing/DecimalText.h"
#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/NotifyWindow.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/shop/RpcEPInfo.h"
#include "network/shop/RpcEPResult.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "shop/ShopLayout.h"
#include "shop/ShopPage.h"
#include "system/localize/LocalizeText.h"

#include <cstdint>

namespace jqv {

namespace {

constexpr const char* kRefillBoundKey = "ShopRecoverEP.refillBound";
constexpr auto kInfoEvent =
    static_cast<std::size_t>(ReceiveEventType::C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response);
constexpr auto kRefillEvent =
    static_cast<std::size_t>(ReceiveEventType::C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response);

// The own character's paid plus free points, in 64 bits so two full parts do not wrap.
std::int64_t ownPoints()
{
    if (!OwnManager::isInitialized()) {
        return 0;
    }
    const OwnManager::PaymentPoint& points = OwnManager::getInstance()->getPaymentPoint();
    return static_cast<std::int64_t>(points.point) + static_cast<std::int64_t>(points.freePoint);
}

} // namespace

ShopRecoverEP* ShopRecoverEP::create(const engine::Rect& rect)
{
    auto* pPage = new ShopRecoverEP();
    return engine::finishCreate(pPage, pPage->init(rect));
}

std::shared_ptr<ShopRecoverEP> ShopRecoverEP::keepSelf()
{
    return cc_make_shared(this);
}

bool ShopRecoverEP::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    m_rect = rect;
    addAttribute(
        shop::attributeBits({gui::kWindowAttribute_Opaque, gui::kWindowAttribute_MenuContent,
                             gui::kWindowAttribute_FeaturePage, gui::kWindowAttribute_ShowFrontHud}));
    gui::Component* pPage = shop::loadLayout(kPagePath);
    m_pWindow = shop::loadLayout(kWindowPath);
    if (!pPage || !m_pWindow) {
        log::push(log::Shop, log::Error, "Failed to load [ep recover page window] file. %s", kPagePath);
        log::push(log::Shop, log::Error, "Failed to load [ep recover window] file. %s", kWindowPath);
        return false;
    }
    auto* pCenter = pPage->findChildComponentByName<gui::Group>("GroupContentCenter");
    m_pBtnBack = pPage->findChildComponentByName<gui::Button>("BtnBack");
    m_pBtnRecover = m_pWindow->findChildComponentByName<gui::Button>("BtnRecover");
    m_pBtnBuy = m_pWindow->findChildComponentByName<gui::Button>("BtnBuy");
    m_pBtnCancel = m_pWindow->findChildComponentByName<gui::Button>("BtnCancel");
    m_pLabelCost = m_pWindow->findChildComponentByName<gui::Label>("LabelCost");
    m_pLabelOwnStone = m_pWindow->findChildComponentByName<gui::Label>("LabelOwnStone");
    if (!pCenter || !m_pBtnBack || !m_pBtnRecover || !m_pBtnBuy || !m_pBtnCancel || !m_pLabelCost ||
        !m_pLabelOwnStone) {
        return false;
    }
    request_EPInfo();
    m_pWindow->setVisible(false);
    m_pWindow->setPosition(0.0f, 0.0f);
    pCenter->addChildComponent(m_pWindow);
    addChildComponent(pPage);
    return true;
}

void ShopRecoverEP::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ShopRecoverEP::touchEP_Recover, m_pBtnRecover, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopRecoverEP::touchEP_BuyStone, m_pBtnBuy, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopRecoverEP::touchEP_Cancel, m_pBtnCancel, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopRecoverEP::touchEP_Cancel, m_pBtnBack, gui::kEvent_TouchUpInside);
    // The listeners hold the page, so an answer never reaches a page that is gone; onExit lets go.
    const std::shared_ptr<ShopRecoverEP> pSelf = keepSelf();
    NetworkManager::event[kInfoEvent].addEventListener(
        this, [pSelf](NetworkObject* pObject) { pSelf->receive_GetEPInfo(pObject); });
    NetworkManager::event[kRefillEvent].addEventListener(
        this, [pSelf](NetworkObject* pObject) { pSelf->receive_RecoverEPResult(pObject); });
    if (OwnManager::isInitialized()) {
        OwnManager::getInstance()->event.addEventListener(
            OwnManager::UpdatePaymentPoint, this,
            [pSelf](engine::Ref* pPoints) { pSelf->receive_updateEpPageInfo(pPoints); });
    }
}

void ShopRecoverEP::onExit()
{
    unschedule(kRefillBoundKey);
    m_refillInFlight = false;
    NetworkManager::event[kInfoEvent].removeEventListener(this);
    NetworkManager::event[kRefillEvent].removeEventListener(this);
    if (OwnManager::isInitialized()) {
        OwnManager::getInstance()->event.removeEventListener(OwnManager::UpdatePaymentPoint, this);
    }
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopRecoverEP::touchEP_Recover, m_pBtnRecover, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopRecoverEP::touchEP_BuyStone, m_pBtnBuy, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopRecoverEP::touchEP_Cancel, m_pBtnCancel, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopRecoverEP::touchEP_Cancel, m_pBtnBack, gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

bool ShopRecoverEP::request_EPInfo()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    pContract->C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ();
    return true;
}

void ShopRecoverEP::popUp(const std::string& key, void (ShopRecoverEP::*then)())
{
    const std::shared_ptr<ShopRecoverEP> pSelf = keepSelf();
    NotifyWindow::PopUpMessage(LocalizeText::get(kTextTable, key).string_value(), NotifyWindow::Parameter(),
                               [pSelf, then](NotifyWindow::NotifyWindowButtonAction) { ((*pSelf).*then)(); });
}

void ShopRecoverEP::closePage()
{
    gui::WindowManager::closeWindow(keepSelf());
}

void ShopRecoverEP::requestInfoAgain()
{
    request_EPInfo();
}

void ShopRecoverEP::receive_GetEPInfo(NetworkObject* pObject)
{
    auto* pInfo = dynamic_cast<RpcEPInfo*>(pObject);
    if (!pInfo || pInfo->result != 0) {
        popUp("epText.ep_getinfo_failed", &ShopRecoverEP::closePage);
        return;
    }
    m_pLabelCost->setText(std::to_string(pInfo->price));
    m_shownPoints = pInfo->point;
    m_pLabelOwnStone->setText(std::to_string(pInfo->point));
    const bool enough = static_cast<std::int64_t>(pInfo->point) >= static_cast<std::int64_t>(pInfo->price);
    m_pBtnBuy->setVisible(!enough);
    m_pBtnRecover->setVisible(enough);
    m_busy = false;
    m_pWindow->setVisible(!m_refilled);
}

void ShopRecoverEP::receive_RecoverEPResult(NetworkObject* pObject)
{
    unschedule(kRefillBoundKey);
    m_refillInFlight = false;
    auto* pResult = dynamic_cast<RpcEPResult*>(pObject);
    if (pResult && pResult->result != 2) {
        m_refilled = true;
        m_pWindow->setVisible(false);
        popUp(pResult->result == 0 ? "epText.ep_recover_succeed" : "epText.ep_recover_max",
              &ShopRecoverEP::closePage);
    } else {
        takeRefillFailed();
    }
    if (DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance(); pHud && OwnManager::isInitialized()) {
        const OwnManager* pOwn = OwnManager::getInstance();
        pHud->setCurrentEP(pOwn->getCurrentEP());
        pHud->setMaximumEP(pOwn->getPlayerParam().getMaxEP());
    }
}

void ShopRecoverEP::takeRefillFailed()
{
    m_refilled = false;
    popUp("epText.ep_recover_failed", &ShopRecoverEP::requestInfoAgain);
}

void ShopRecoverEP::receive_updateEpPageInfo(engine::Ref*)
{
    if (static_cast<std::int64_t>(m_shownPoints) != ownPoints()) {
        request_EPInfo();
    }
}

void ShopRecoverEP::touchEP_Recover(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopRecoverEP::touchEP_Recover");
    if (m_busy) {
        return;
    }
    m_busy = true;
    if (m_refillInFlight) {
        log::push(log::Shop, log::Debug, "ShopRecoverEP: a refill is on its way, the tap sends nothing");
        return;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        // Nothing went out, so nothing is awaited: the page stays usable.
        m_busy = false;
        return;
    }
    const int price = billing::DecimalText::toInt(m_pLabelCost->getText());
    int currentEP = 0;
    int maximumEP = 0;
    if (OwnManager::isInitialized()) {
        currentEP = OwnManager::getInstance()->getCurrentEP();
        maximumEP = OwnManager::getInstance()->getPlayerParam().getMaxEP();
    }
    pContract->C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ(
        price, currentEP, maximumEP, queldaWrapper::GetOpenID().c_str(),
        GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID),
        queldaWrapper::GetAccessToken().c_str());
    m_refillInFlight = true;
    scheduleOnce(
        [this](float) {
            log::push(log::Shop, log::Warning, "ShopRecoverEP: no refill answer after %.0f s",
                      kAnswerWaitLimit);
            m_refillInFlight = false;
            takeRefillFailed();
        },
        kAnswerWaitLimit, kRefillBoundKey);
}

void ShopRecoverEP::touchEP_BuyStone(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopRecoverEP::touchEP_BuyStone");
    gui::WindowManager::createWindow<ShopPage>(nullptr, m_rect,
                                               static_cast<int>(ShopPage::kCallShopPageFrom_OtherScreen));
}

void ShopRecoverEP::touchEP_Cancel(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopRecoverEP::touchEP_Cancel");
    if (m_busy) {
        return;
    }
    m_busy = true;
    closePage();
}

} // namespace jqv
