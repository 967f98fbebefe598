/*
 * Runs the EP refill as two exchanges with the game server, each a request whose answer comes back
 * as an event heard between onEnter and onExit. The information answer fills the labels and
 * decides whether the refill or the buy button shows. The refill answer ends in a pop-up that
 * either closes the page or asks for the information again. The cost label is working state too:
 * the refill sends the price read back from it. Once a refill went through, m_refilled keeps the
 * window hidden even if another information answer follows.
 */
#include "shop/ShopRecoverEP.h"

#include "base/logging/Log.h"
#include "billing/DecimalText.h"
#include "character/OwnManager.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "hud/DefaultFrontHUD.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/rpc/TypedAnswer.h"
#include "network/shop/RpcEPInfo.h"
#include "network/shop/RpcEPResult.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"

#include <cstdint>

namespace jqv {

namespace {

constexpr ReceiveEventType kInfoEvent = ReceiveEventType::C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response;
constexpr ReceiveEventType kRefillEvent =
    ReceiveEventType::C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response;

} // namespace

ShopRecoverEP::ShopRecoverEP()
    : ShopSpendingPage({kPagePath, kWindowPath, "Failed to load [ep recover page window] file. ",
                        "Failed to load [ep recover window] file. ", kTextTable,
                        "ShopRecoverEP: no refill answer",
                        "ShopRecoverEP: a refill is on its way, the tap sends nothing"})
{
}

ShopRecoverEP* ShopRecoverEP::create(const engine::Rect& rect)
{
    auto* pPage = new ShopRecoverEP();
    return engine::finishCreate(pPage, pPage->init(rect));
}

bool ShopRecoverEP::findOwnParts(gui::Component& window)
{
    // The refill button is the one part this class looks up itself; the labels and the other
    // buttons are inherited. A missing button gives false here, since onEnter and the answers use
    // the pointer unchecked.
    m_pBtnRecover = window.findChildComponentByName<gui::Button>("BtnRecover");
    return m_pBtnRecover != nullptr;
}

void ShopRecoverEP::onEnter()
{
    ShopSpendingPage::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ShopRecoverEP::touchEP_Recover, m_pBtnRecover, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopRecoverEP::touchEP_BuyStone, m_pBtnBuy, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopRecoverEP::touchEP_Cancel, m_pBtnCancel, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopRecoverEP::touchEP_Cancel, m_pBtnBack, gui::kEvent_TouchUpInside);
    // Both outcomes of an answer end in one receiver: a readable one is passed by address, the
    // other as null, which the receiver treats as a failure. The receivers copy what they need and
    // keep no pointer to the answer.
    const auto receiveInfo = engine::weakCallback(this, &ShopRecoverEP::receive_GetEPInfo);
    rpc::listenForAnswer<RpcEPInfo>(
        kInfoEvent, this, [receiveInfo](RpcEPInfo& info) { receiveInfo(&info); },
        [receiveInfo] { receiveInfo(nullptr); });
    const auto receiveResult = engine::weakCallback(this, &ShopRecoverEP::receive_RecoverEPResult);
    rpc::listenForAnswer<RpcEPResult>(
        kRefillEvent, this, [receiveResult](RpcEPResult& result) { receiveResult(&result); },
        [receiveResult] { receiveResult(nullptr); });
}

void ShopRecoverEP::onExit()
{
    rpc::stopListening(this, {kInfoEvent, kRefillEvent});
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopRecoverEP::touchEP_Recover, m_pBtnRecover, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopRecoverEP::touchEP_BuyStone, m_pBtnBuy, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopRecoverEP::touchEP_Cancel, m_pBtnCancel, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopRecoverEP::touchEP_Cancel, m_pBtnBack, gui::kEvent_TouchUpInside);
    ShopSpendingPage::onExit();
}

bool ShopRecoverEP::request_EPInfo()
{
    // True means only that the request went out; the labels change later, in receive_GetEPInfo.
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    pContract->C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ();
    return true;
}

// The follow-up is a pointer to a member of the base class. A method declared in ShopRecoverEP
// itself cannot be passed, because a pointer to a derived member does not convert to one of the
// base.
void ShopRecoverEP::popUpText(const char* key, void (ShopSpendingPage::*then)())
{
    popUp(text(key), then);
}

void ShopRecoverEP::receive_GetEPInfo(const RpcEPInfo* pInfo)
{
    if (!pInfo || pInfo->result != 0) {
        popUpText("epText.ep_getinfo_failed", &ShopRecoverEP::closePage);
        return;
    }
    m_pLabelCost->setText(std::to_string(pInfo->price));
    m_shownPoints = pInfo->point;
    m_pLabelOwnStone->setText(std::to_string(pInfo->point));
    // Equal counts as enough: price 50 with 50 points shows the refill button, with 49 the buy
    // button. Exactly one of the two is visible afterwards.
    const bool enough = static_cast<std::int64_t>(pInfo->point) >= static_cast<std::int64_t>(pInfo->price);
    m_pBtnBuy->setVisible(!enough);
    m_pBtnRecover->setVisible(enough);
    m_busy = false;
    m_pWindow->setVisible(!m_refilled);
}

void ShopRecoverEP::receive_RecoverEPResult(const RpcEPResult* pResult)
{
    takeSpendingAnswer();
    // 0 is a success and 2, like a null answer, a failure. Any other value, for example 1, shows
    // the maximum text and closes the page just as a success does.
    if (pResult && pResult->result != 2) {
        m_refilled = true;
        m_pWindow->setVisible(false);
        popUpText(pResult->result == 0 ? "epText.ep_recover_succeed" : "epText.ep_recover_max",
                  &ShopRecoverEP::closePage);
    } else {
        takeRefillFailed();
    }
    // Runs after a failure as well, and takes the values from OwnManager, not from the answer.
    if (DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance(); pHud && OwnManager::isInitialized()) {
        const OwnManager* pOwn = OwnManager::getInstance();
        pHud->setCurrentEP(pOwn->getCurrentEP());
        pHud->setMaximumEP(pOwn->getPlayerParam().getMaxEP());
    }
}

void ShopRecoverEP::takeRefillFailed()
{
    // Shared by the failed answer and the failure callback given to sendSpending. Clearing the
    // flag lets the next information answer show the window again.
    m_refilled = false;
    popUpText("epText.ep_recover_failed", &ShopRecoverEP::requestInfoAgain);
}

void ShopRecoverEP::receive_updateEpPageInfo(engine::Ref*)
{
    // A change notice costs a request only if the number differs from the one on screen: with 120
    // shown, 120 owned sends nothing and 180 asks again.
    if (static_cast<std::int64_t>(m_shownPoints) != ownPoints()) {
        request_EPInfo();
    }
}

void ShopRecoverEP::touchEP_Recover(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopRecoverEP::touchEP_Recover");
    if (!takeBusy()) {
        return;
    }
    sendSpending(
        [this](GmClContract& contract) {
            // Taken from the label, so the server receives the price the player was looking at.
            const int price = billing::DecimalText::toInt(m_pLabelCost->getText());
            // Both EP values go out as 0 while OwnManager is not initialized.
            int currentEP = 0;
            int maximumEP = 0;
            if (OwnManager::isInitialized()) {
                currentEP = OwnManager::getInstance()->getCurrentEP();
                maximumEP = OwnManager::getInstance()->getPlayerParam().getMaxEP();
            }
            contract.C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ(
                price, currentEP, maximumEP, queldaWrapper::GetOpenID().c_str(),
                GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID),
                queldaWrapper::GetAccessToken().c_str());
        },
        [this] { takeRefillFailed(); });
}

void ShopRecoverEP::touchEP_BuyStone(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopRecoverEP::touchEP_BuyStone");
    openPointPage();
}

void ShopRecoverEP::touchEP_Cancel(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopRecoverEP::touchEP_Cancel");
    cancelPage();
}

} // namespace jqv
