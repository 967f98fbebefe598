/*
 * Shows what one inventory extension costs and gains, and sends the request for it. The info
 * answer fills the labels, picks between the extend and buy buttons and makes the window visible;
 * a tap on extend then sends the capacity from that answer. The outcome is shown in a popup whose
 * callback either asks for the info again or closes the page. Listeners and button handlers live
 * from onEnter to onExit, and a null answer is treated as a failure.
 */
#include "shop/ShopExtendInventory.h"

#include "base/logging/Log.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/rpc/TypedAnswer.h"
#include "network/shop/InventoryExtendInfo.h"
#include "network/shop/InventoryExtendResult.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"

#include "engine/base/WeakRef.h"
#include "engine/math/Color3B.h"

#include <cstdint>

namespace jqv {

namespace {

constexpr ReceiveEventType kInfoEvent = ReceiveEventType::C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ_Response;
constexpr ReceiveEventType kExtensionEvent =
    ReceiveEventType::C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response;
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kBlue{0, 0, 255};

} // namespace

ShopExtendInventory::ShopExtendInventory()
    : ShopSpendingPage({kPagePath, kWindowPath, "Failed to load [inventory extend page window] file. ",
                        "Failed to load [inventory extend window] file. ", kTextTable,
                        "ShopExtendInventory: no extension answer",
                        "ShopExtendInventory: an extension is on its way, the tap sends nothing"})
{
}

ShopExtendInventory* ShopExtendInventory::create(const engine::Rect& rect)
{
    auto* pPage = new ShopExtendInventory();
    return engine::finishCreate(pPage, pPage->init(rect));
}

// One missing part makes the result false. The later methods use these pointers without testing
// them, so the page depends on all five being found.
bool ShopExtendInventory::findOwnParts(gui::Component& window)
{
    m_pBtnExtend = window.findChildComponentByName<gui::Button>("BtnExtend");
    m_pLabelInventoryValue = window.findChildComponentByName<gui::Label>("LabelInventoryValue");
    m_pLabelCurrentInventory = window.findChildComponentByName<gui::Label>("LabelCurrentInventory");
    m_pLabelNextInventory = window.findChildComponentByName<gui::Label>("LabelNextInventory");
    m_pLabelExtendableInventory = window.findChildComponentByName<gui::Label>("LabelExtendableInventory");
    return m_pBtnExtend && m_pLabelInventoryValue && m_pLabelCurrentInventory && m_pLabelNextInventory &&
           m_pLabelExtendableInventory;
}

void ShopExtendInventory::onEnter()
{
    ShopSpendingPage::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_Extend, m_pBtnExtend,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_BuyStone, m_pBtnBuy,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_Cancel, m_pBtnCancel,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_Cancel, m_pBtnBack,
                               gui::kEvent_TouchUpInside);
    // Each listener gets two callbacks that end in the same method: one passes the answer, the
    // other passes null, so failure handling stays in one place.
    const auto receiveInfo = engine::weakCallback(this, &ShopExtendInventory::receive_GetInventoryInfo);
    rpc::listenForAnswer<InventoryExtendInfo>(
        kInfoEvent, this, [receiveInfo](InventoryExtendInfo& info) { receiveInfo(&info); },
        [receiveInfo] { receiveInfo(nullptr); });
    const auto receiveResult =
        engine::weakCallback(this, &ShopExtendInventory::receive_ExtendInventoryResult);
    rpc::listenForAnswer<InventoryExtendResult>(
        kExtensionEvent, this, [receiveResult](InventoryExtendResult& result) { receiveResult(&result); },
        [receiveResult] { receiveResult(nullptr); });
}

void ShopExtendInventory::onExit()
{
    // Undoes onEnter and leaves the base class for last, mirroring the order of entry; a handler
    // added there needs its removal here.
    rpc::stopListening(this, {kInfoEvent, kExtensionEvent});
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_Extend, m_pBtnExtend,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_BuyStone, m_pBtnBuy,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_Cancel, m_pBtnCancel,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopExtendInventory::touchExtendInventory_Cancel, m_pBtnBack,
                                  gui::kEvent_TouchUpInside);
    ShopSpendingPage::onExit();
}

// False means no request went out; otherwise the answer reaches receive_GetInventoryInfo through
// kInfoEvent.
bool ShopExtendInventory::request_InventoryInfo()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return false;
    }
    pContract->C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ();
    return true;
}

// A new balance can change the colour of the own points and which button shows, so the whole info
// is fetched again rather than one label updated.
void ShopExtendInventory::onPaymentPointChanged(engine::Ref*)
{
    request_InventoryInfo();
}

void ShopExtendInventory::receive_GetInventoryInfo(const InventoryExtendInfo* pInfo)
{
    // Returns before any label is touched, so a failed answer leaves the old values in place; the
    // popup is given closePage as its callback.
    if (!pInfo || pInfo->result == 2) {
        popUp(text("inventoryText.inventory_getinfo_failed"), &ShopExtendInventory::closePage);
        return;
    }
    m_pLabelCost->setText(std::to_string(pInfo->price));
    m_pLabelInventoryValue->setText(std::to_string(pInfo->expand_num));
    m_pLabelCurrentInventory->setText(std::to_string(pInfo->now_capacity));
    m_pLabelExtendableInventory->setText(std::to_string(pInfo->expandable_capacity));
    // Kept for the extend request, which sends the capacity last shown to the player.
    m_nowCapacity = pInfo->now_capacity;
    const bool extendable = pInfo->expandable_capacity > 0;
    if (extendable) {
        m_pLabelExtendableInventory->setColor(kBlack);
        m_pLabelNextInventory->setColor(kRed);
        // Both are widened before the addition so that the sum cannot overflow a narrower type:
        // 100 plus 10 shows 110.
        const std::int64_t next =
            static_cast<std::int64_t>(pInfo->now_capacity) + static_cast<std::int64_t>(pInfo->expand_num);
        m_pLabelNextInventory->setText(std::to_string(next));
    } else {
        m_pLabelExtendableInventory->setColor(kRed);
        m_pLabelNextInventory->setColor(kBlack);
        m_pLabelNextInventory->setText(std::to_string(pInfo->now_capacity));
    }
    const std::int64_t points = ownPoints();
    const bool pointsShort = points < static_cast<std::int64_t>(pInfo->price);
    m_pLabelOwnStone->setText(std::to_string(points));
    m_pLabelOwnStone->setColor(pointsShort ? kRed : kBlue);
    // Exactly one of the two buttons shows. With room left, a price of 50 and 30 points, the buy
    // button appears; with 50 points, or with no room left, the extend button does.
    m_pBtnBuy->setVisible(extendable && pointsShort);
    m_pBtnExtend->setVisible(!(extendable && pointsShort));
    // Cleared only after the labels and m_nowCapacity hold the new answer, so the next extension
    // is not built on the old capacity.
    m_busy = false;
    m_pWindow->setVisible(true);
}

void ShopExtendInventory::receive_ExtendInventoryResult(const InventoryExtendResult* pResult)
{
    // Called ahead of every branch, so a null or failed answer is registered just like a success.
    takeSpendingAnswer();
    if (!pResult || pResult->result == 2) {
        takeExtensionFailed();
        return;
    }
    switch (pResult->result) {
    case 0:
        // Builds the message around the number: with expand_num 10, the first text, then 10, then
        // the second. The callback fetches the info anew, since the capacity on screen is out of
        // date after a success.
        popUp(text("inventoryText.inventory_extend_succeed01") + std::to_string(pResult->expand_num) +
                  text("inventoryText.inventory_extend_succeed02"),
              &ShopExtendInventory::requestInfoAgain);
        break;
    case 1:
        popUp(text("inventoryText.inventory_extend_max"), &ShopExtendInventory::closePage);
        break;
    default:
        popUp(std::string(), &ShopExtendInventory::requestInfoAgain);
        break;
    }
}

// Reached from two sides: a null or failed answer, and the second callback given to sendSpending.
void ShopExtendInventory::takeExtensionFailed()
{
    popUp(text("inventoryText.inventory_extend_failed"), &ShopExtendInventory::requestInfoAgain);
}

void ShopExtendInventory::touchExtendInventory_Extend(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopExtendInventory::touchExtendInventory_Extend");
    // Nothing is sent when the busy mark cannot be taken; receive_GetInventoryInfo clears m_busy
    // after a good answer.
    if (!takeBusy()) {
        return;
    }
    sendSpending(
        [this](GmClContract& contract) {
            contract.C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ(
                m_nowCapacity, queldaWrapper::GetOpenID().c_str(),
                GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID),
                queldaWrapper::GetAccessToken().c_str());
        },
        [this] { takeExtensionFailed(); });
}

void ShopExtendInventory::touchExtendInventory_BuyStone(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopExtendInventory::touchExtendInventory_BuyStone");
    openPointPage();
}

// Serves both the cancel and the back button.
void ShopExtendInventory::touchExtendInventory_Cancel(gui::Component*, gui::EventArgs*)
{
    log::push(log::Shop, log::Information, "ShopExtendInventory::touchExtendInventory_Cancel");
    cancelPage();
}

} // namespace jqv
