/*
 * Shows the monthly cards, sells one at a time and announces the redeem that follows. Opening is a
 * chain of answers: the rebate ids, then the product list, then the page-open event that fills the
 * scroll area. A purchase has two answers, one for the payment and one for the rebate card, and
 * their outcomes travel as page events into m_dialogState, which update turns into a message and a
 * close. m_purchaseOutstanding blocks further taps meanwhile, and m_rebateAwaitedSince limits the
 * wait between the two answers.
 */
#include "shop/monthly_card/MonthlyCardPage.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "billing/BillingLimits.h"
#include "billing/DecimalText.h"
#include "billing/InAppPurchase.h"
#include "billing/LogMask.h"
#include "billing/gmcl/Client.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "platform/android/appsflyer/AppsFlyer.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "shop/monthly_card/MonthlyCardTexts.h"

#include "engine/time/Clock.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr std::uint32_t attribute(gui::WindowAttribute bit)
{
    return static_cast<std::uint32_t>(bit);
}

// The window factory is set up on first use, so the page does not depend on another window having
// been built before it.
gui::Component* loadLayout(const char* path)
{
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path);
}

// Monotonic time is used for the rebate wait because a change of the device's wall clock must
// neither shorten nor stretch it.
std::int64_t monotonicNow()
{
    return engine::Clock::current().monotonicNanoseconds();
}

using ProductCapsule = CCCapsule<MonthlyCardProduct>;

} // namespace

MonthlyCardPage* MonthlyCardPage::create(const engine::Rect& rect)
{
    auto* pPage = new MonthlyCardPage();
    return engine::finishCreate(pPage, pPage->init(rect));
}

MonthlyCardPage::~MonthlyCardPage() = default;

// The request callbacks of this page carry this shared pointer, so the object they call is still
// held when an answer comes late. Messages that merely close the page use a weak reference
// instead.
std::shared_ptr<MonthlyCardPage> MonthlyCardPage::keepSelf()
{
    return cc_make_shared(this);
}

// The layout, the scroll area and the back button are checked before buildProductList starts the
// requests, so a page that cannot be shown asks for nothing.
bool MonthlyCardPage::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    log::push(log::Shop, log::Debug, "MonthlyCardPage init");
    // The attributes set so far are kept apart from the black background, which is taken out
    // before the page's own bits are added.
    std::uint32_t bits = getAttributes() & ~attribute(gui::kWindowAttribute_BlackBackground);
    bits |= attribute(gui::kWindowAttribute_Opaque) | attribute(gui::kWindowAttribute_MenuContent) |
            attribute(gui::kWindowAttribute_FeaturePage) | attribute(gui::kWindowAttribute_ShowFrontHud);
    setAttributes(bits);
    m_pLayout = loadLayout(kBasePath);
    if (!m_pLayout) {
        log::push(log::Shop, log::Error, "Failed to load [MonthlyCardPage window] file. %s", kBasePath);
        return false;
    }
    m_pScrollArea = m_pLayout->findChildComponentByName<gui::ScrollArea>("ScrollArea");
    m_pBackButton = m_pLayout->findChildComponentByName<gui::Button>("BtnBack");
    if (!m_pScrollArea || !m_pBackButton) {
        log::push(log::Shop, log::Error, "Component Error [MonthlyCardPage] file. %s", kBasePath);
        return false;
    }
    addChildComponent(m_pLayout);
    buildProductList();
    m_dialogState = kDialog_None;
    m_cardId = 0;
    return true;
}

void MonthlyCardPage::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(MonthlyCardPage::onCloseButtonTap, m_pBackButton, gui::kEvent_TouchUpInside);
    // The dispatcher lives in the page, so a listener never outlives the page it calls.
    const auto bind = [this](void (MonthlyCardPage::*handler)(engine::Ref*)) {
        return [this, handler](engine::Ref* pData) { (this->*handler)(pData); };
    };
    AddEventListener(kEvent_PageOpen, this, bind(&MonthlyCardPage::onQueldaMonthlyCardPageOpen));
    AddEventListener(kEvent_BuySuccess, this, bind(&MonthlyCardPage::onQueldaMonthlyCardPageBuySuccess));
    AddEventListener(kEvent_Cancel, this, bind(&MonthlyCardPage::onQueldaMonthlyCardPageCancel));
    AddEventListener(kEvent_ParamError, this, bind(&MonthlyCardPage::onQueldaMonthlyCardPageParamError));
    AddEventListener(kEvent_NetworkError, this, bind(&MonthlyCardPage::onQueldaMonthlyCardPageNetworkError));
    AddEventListener(kEvent_TransactionClosedWithError, this,
                     bind(&MonthlyCardPage::onQueldaMonthlyCardPageTransactionStatusClosedWithError));
    scheduleUpdate();
}

// The six listeners added in onEnter are all removed here, five in the loop and the page-open one
// after it. An answer that arrives later may still call into the page, but its event no longer
// reaches these handlers. A new event type has to be added in both places.
void MonthlyCardPage::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(MonthlyCardPage::onCloseButtonTap, m_pBackButton,
                                  gui::kEvent_TouchUpInside);
    for (EventType type : {kEvent_TransactionClosedWithError, kEvent_NetworkError, kEvent_ParamError,
                           kEvent_Cancel, kEvent_BuySuccess}) {
        RemoveEventListener(type, this);
    }
    unscheduleUpdate();
    RemoveEventListener(kEvent_PageOpen, this);
    MenuContentWindow::onExit();
}

MonthlyCardPage::PageEvents::ListenerHandle
MonthlyCardPage::AddEventListener(EventType type, const void* pOwner, EventCallback callback)
{
    return m_events.addEventListener(type, pOwner, std::move(callback));
}

void MonthlyCardPage::RemoveEventListener(EventType type, const void* pOwner)
{
    m_events.removeEventListener(type, pOwner);
}

void MonthlyCardPage::RemoveEventListener(EventType type, PageEvents::ListenerHandle handle)
{
    m_events.removeEventListener(type, handle);
}

// The events carry no data, which is why the handlers ignore their argument. Whatever a handler
// needs must be stored in the page or in InAppPurchase before this call.
void MonthlyCardPage::notify(EventType type, const char* line)
{
    log::push(log::Shop, log::Debug, "%s", line);
    m_events.dispatchEvent(type, nullptr);
}

void MonthlyCardPage::buildProductList()
{
    const std::shared_ptr<MonthlyCardPage> pSelf = keepSelf();
    queldaWrapper::GetRebateIdList(
        [pSelf](const QZ::RebateIDsRet& ret) { pSelf->callback_GetRebateIdList(ret); });
}

// A failed answer does not stop the chain. The ids stay empty, the flag is remembered, and the
// product list is requested all the same, so the cards can be shown but not bought.
void MonthlyCardPage::callback_GetRebateIdList(const QZ::RebateIDsRet& ret)
{
    m_rebateIds.clear();
    m_rebateIdsFlag = ret.flag;
    if (ret.flag == 0) {
        // The number of ids is capped. With three ids more than the limit, the first kMaxRebateIds
        // are kept in their order and the log reports 3 as ignored.
        const std::size_t kept = std::min(ret.ids.size(), billing::kMaxRebateIds);
        if (kept < ret.ids.size()) {
            log::push(log::Shop, log::Warning, "rebate ids: %zu beyond %zu ignored", ret.ids.size() - kept,
                      billing::kMaxRebateIds);
        }
        m_rebateIds.assign(ret.ids.begin(), ret.ids.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    const std::shared_ptr<MonthlyCardPage> pSelf = keepSelf();
    if (!billing::InAppPurchase::getInstance()->requestQueldaRebateCardProductList(
            [pSelf](int status, const std::string& body) {
                pSelf->callback_RebateCardProductList(status, body);
            })) {
        // When the request is refused, this direct call stands in for the answer. Status 0 lies
        // outside 200 to 299, so the list ends up empty and the page-open event still follows,
        // leading to the failure message instead of an endless wait.
        callback_RebateCardProductList(0, std::string());
    }
}

void MonthlyCardPage::callback_RebateCardProductList(int status, const std::string& body)
{
    const std::shared_ptr<billing::InAppPurchase> pPurchase = billing::InAppPurchase::getInstance();
    // Clearing comes before the status check, so a failed answer leaves an empty list and not the
    // cards of an earlier request. The page-open event is sent in both cases.
    pPurchase->clearRebateCardProductList();
    if (status >= 200 && status <= 299) {
        pPurchase->json2RebateCardProductData(body);
    }
    notify(kEvent_PageOpen, "notifyQueldaMonthlyCardPageOpen");
}

// Sorts each card into one of three cases. With flag 0 and ids 3 and 5, card 3 can be bought and
// has no date, while card 7 cannot be bought and shows a date text. With any other flag no card
// can be bought and the date stays empty. The result remains 1 until the first card is added, so
// an empty list counts as a failure.
MonthlyCardGetListResult MonthlyCardPage::makeProductList() const
{
    MonthlyCardGetListResult list;
    const std::shared_ptr<billing::InAppPurchase> pPurchase = billing::InAppPurchase::getInstance();
    for (const billing::RebateCardDataObject& card : pPurchase->getRebateCardProductList()) {
        const unsigned id = static_cast<unsigned>(card.id);
        bool canBuy = false;
        std::string date;
        if (m_rebateIdsFlag == 0 &&
            std::find(m_rebateIds.begin(), m_rebateIds.end(), id) != m_rebateIds.end()) {
            canBuy = true;
        } else if (m_rebateIdsFlag == 0) {
            // The unknown text is the default and is replaced only by a record with 0 or more days
            // left. A missing record or a negative count such as -1 keeps it.
            date = MonthlyCardTexts::text("monthly_card.get_expiry_date_unknown");
            const billing::RedeemSaveDataObject* pRecord = pPurchase->findRedeemData(id);
            if (pRecord && pRecord->remainingDays >= 0) {
                date = MonthlyCardTexts::remainingDays(pRecord->remainingDays);
            }
        }
        list.products.emplace_back(std::to_string(card.id), card.name, card.description,
                                   card.displayCurrency + card.displayPrice, date, canBuy);
        list.result = 0;
    }
    return list;
}

void MonthlyCardPage::onQueldaMonthlyCardPageOpen(engine::Ref*)
{
    // The saved redeem records are restored first because makeProductList looks up the remaining
    // days in them.
    billing::InAppPurchase::getInstance()->restoreRedeemSaveData();
    onGetProductList(makeProductList());
}

void MonthlyCardPage::onGetProductList(const MonthlyCardGetListResult& result)
{
    // The old entries go before the result is looked at, so a repeated page-open event replaces
    // the cards and does not add them twice.
    m_pScrollArea->clearGroupChildren();
    m_pScrollArea->setGroupGap(kProductGap);
    m_productObjects.clear();
    if (result.result == 1) {
        NotifyWindow::PopUpMessage(MonthlyCardTexts::text("monthly_card.getlist_failed"),
                                   NotifyWindow::Parameter(), nullptr);
        closePage();
        return;
    }
    for (const MonthlyCardProduct& product : result.products) {
        // A card whose layout cannot be built is left out, and the remaining cards are still
        // shown.
        if (gui::Component* pObject = buildProductObject(product)) {
            pObject->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
            m_pScrollArea->addChildComponent(pObject);
            m_productObjects.emplace_back(pObject);
        }
    }
}

// Returns null when the layout or one of its eight parts is missing, so the code below can use
// each part without a further check.
gui::Component* MonthlyCardPage::buildProductObject(const MonthlyCardProduct& product)
{
    gui::Component* pObject = loadLayout(kProductPath);
    if (!pObject) {
        log::push(log::Shop, log::Error, "Failed to load [MonthlyCard product object window] file. %s",
                  kProductPath);
        return nullptr;
    }
    auto* pBuy = pObject->findChildComponentByName<gui::Button>("BtnBuy");
    auto* pName = pObject->findChildComponentByName<gui::Label>("LabelProductName");
    auto* pPrice = pObject->findChildComponentByName<gui::Label>("LabelProductPrice");
    auto* pMessage = pObject->findChildComponentByName<gui::Label>("LabelExtraMsg");
    auto* pDate = pObject->findChildComponentByName<gui::Label>("LabelProductDate");
    auto* pMessageFrame = pObject->findChildComponentByName<gui::Group>("messageFrame");
    auto* pContentsFrame = pObject->findChildComponentByName<gui::Group>("contentsFrame");
    auto* pWindowFrame = pObject->findChildComponentByName<gui::Group>("windowFrame");
    if (!pBuy || !pName || !pPrice || !pMessage || !pDate || !pMessageFrame || !pContentsFrame ||
        !pWindowFrame) {
        log::push(log::Shop, log::Error, "Component Error [MonthlyCard product object window] file. %s",
                  kProductPath);
        return nullptr;
    }
    pName->setText(product.getName());
    pPrice->setText(product.getPrice());
    pMessage->setText(product.getMessage());
    pDate->setText(product.getExpiryDate());
    pDate->setVisible(!product.getExpiryDate().empty());
    pBuy->setEnabled(product.isCanBuy());
    // The handler is attached only to a card that can be bought. The capsule carries the product
    // along with the event, and onBuyButtonTap unwraps it to learn which card was tapped.
    if (product.isCanBuy()) {
        JQV_GUI_ADD_EVENT_ARGS_HANDLERS(MonthlyCardPage::onBuyButtonTap, pBuy, gui::kEvent_TouchUpInside,
                                        cc_make_capsule(product));
    }
    // A message taller than its frame, say 120 against 80, makes the frame grow. The frames are
    // then aligned from the inside out, and the object takes the window frame's new size last, so
    // that the scroll area places the next card by the grown height. A message that fits keeps the
    // sizes of the layout.
    if (pMessage->getContentSize().height > pMessageFrame->getContentSize().height) {
        pMessageFrame->setAutoSize(true);
        pMessageFrame->setupAlign();
        pContentsFrame->setupAlign();
        pWindowFrame->setupAlign();
        pObject->setContentSize(pWindowFrame->getContentSize());
    }
    return pObject;
}

void MonthlyCardPage::buyCard(std::function<void(QZ::PurchaseRet&)> onPurchase,
                              std::function<void(QZ::RebatePurchaseRet&)> onRebatePurchase, int cardId)
{
    queldaWrapper::BuyRebateCardAndroid(std::move(onPurchase), std::move(onRebatePurchase), cardId);
}

void MonthlyCardPage::onBuyButtonTap(gui::Component*, gui::EventArgs* pArgs)
{
    // Missing arguments, missing data and data of another type all end as null here, and the tap
    // is dropped before any state changes.
    const auto* pProduct = pArgs ? dynamic_cast<ProductCapsule*>(pArgs->pData) : nullptr;
    if (!pProduct) {
        return;
    }
    if (m_purchaseOutstanding) {
        log::push(log::Shop, log::Debug,
                  "MonthlyCardPage: a card purchase is outstanding, the tap is ignored");
        return;
    }
    // From here a further tap is ignored until showLayoutAgain or upDateDialogState clears the
    // flag. The hidden layout returns only through showLayoutAgain, since the other outcomes close
    // the page.
    m_purchaseOutstanding = true;
    m_pLayout->setVisible(false);
    log::push(log::Shop, log::Error, "cardid表示 %s", pProduct->getValue().getId().c_str());
    // The product holds its id as text, made with std::to_string in makeProductList, so card 12
    // travels as "12" and becomes the number 12 again for the purchase.
    const int cardId = billing::DecimalText::toInt(pProduct->getValue().getId());
    const std::shared_ptr<MonthlyCardPage> pSelf = keepSelf();
    buyCard([pSelf](QZ::PurchaseRet& ret) { pSelf->callBackRequestProductBuyForCard(ret); },
            [pSelf](QZ::RebatePurchaseRet& ret) { pSelf->callBackRebatePurchaseNotify(ret); }, cardId);
    log::push(log::Shop, log::Debug, "cardid = %d", cardId);
    m_cardId = cardId;
}

// Handles the payment answer, the first of the two. The failure cases only send an event, and the
// message and the close follow in update. The buyer and transaction ids pass through LogMask
// before they are logged, and new log lines with such ids should do the same.
void MonthlyCardPage::callBackRequestProductBuyForCard(QZ::PurchaseRet& ret)
{
    log::push(log::Shop, log::Debug, "purchaseRet.flag:%d", ret.flag);
    log::push(log::Shop, log::Debug, "purchaseRet.transaction_status:%d", ret.transactionStatus);
    log::push(log::Shop, log::Debug, "purchaseRet.result_code:%d", ret.resultCode);
    log::push(log::Shop, log::Debug, "purchaseRet.name:%s", ret.name.c_str());
    log::push(log::Shop, log::Debug, "purchaseRet.icon:%s", ret.icon.c_str());
    log::push(log::Shop, log::Debug, "purchaseRet.app_points:%d", ret.appPoints);
    log::push(log::Shop, log::Debug, "purchaseRet.buyer_id:%s", billing::LogMask::tail(ret.buyerId).c_str());
    log::push(log::Shop, log::Debug, "purchaseRet.transaction_id:%s",
              billing::LogMask::tail(ret.transactionId).c_str());
    log::push(log::Shop, log::Debug, "purchaseRet.error_code:%d", ret.errorCode);
    log::push(log::Shop, log::Debug, "purchaseRet.exception_message:%s", ret.exceptionMessage.c_str());
    switch (ret.flag) {
    case QZ::PurchaseRet::kSuccess: {
        log::push(log::Shop, log::Debug, "callBackRequestProductBuy:購入成功");
        // A successful payment does not finish the purchase, because the card is confirmed by
        // callBackRebatePurchaseNotify. The time stored here starts the wait that update checks,
        // and 0 means that nothing is awaited.
        m_rebateAwaitedSince = monotonicNow();
        log::push(log::Shop, log::Debug, "RebateCard用AppFlayerの計測");
        const billing::RebateCardDataObject* pCard =
            billing::InAppPurchase::getInstance()->findRebateCardData(static_cast<unsigned>(m_cardId));
        // The purchase event takes its price from the product list. If the card is not found
        // there, only the event is left out and the purchase goes on.
        if (pCard) {
            log::push(log::Network, log::Debug, "[AppsFlyer] Send Rebate Purchase Name:%s,Value:%s",
                      "purchase rebate card", pCard->displayPrice.c_str());
            appsflyer::AppsFlyer::sendEvent("purchase rebate card", {{"event_value_1", pCard->displayPrice}});
        }
        break;
    }
    case QZ::PurchaseRet::kUserCancelled:
        log::push(log::Shop, log::Debug, "callBackRequestProductBuy:ユーザーキャンセル");
        notify(kEvent_Cancel, "notifyQueldaMonthlyCardPageCancel");
        break;
    case QZ::PurchaseRet::kNetworkFailure:
        log::push(log::Shop, log::Debug, "callBackRequestProductBuy:ネットワーク接続例外");
        notify(kEvent_NetworkError, "notifyQueldaMonthlyCardPageNetworkError");
        break;
    case QZ::PurchaseRet::kPaymentError:
        log::push(log::Shop, log::Debug, "callBackRequestProductBuy:パラメータエラー");
        notify(kEvent_ParamError, "notifyQueldaMonthlyCardPageParamError");
        break;
    default:
        log::push(log::Shop, log::Debug, "callBackRequestProductBuy:その他");
        if (ret.transactionStatus == QZ::PurchaseRet::kClosedWithError) {
            log::push(log::Shop, log::Debug,
                      "callBackRequestProductBuy:トランザクションがエラーで閉じられました（購入失敗）");
            notify(kEvent_TransactionClosedWithError,
                   "notifyQueldaMonthlyCardPageTransactionStatusClosedWithError");
        } else {
            // No event fits this outcome, so no dialog would come to close the page. The layout is
            // shown again directly to leave the player a way on.
            showLayoutAgain("a payment answer without an outcome");
        }
        break;
    }
}

void MonthlyCardPage::callBackRebatePurchaseNotify(QZ::RebatePurchaseRet& ret)
{
    // The answer has come, whether good or bad, so the wait is stopped before the flag is read and
    // update cannot report a timeout for it.
    m_rebateAwaitedSince = 0;
    if (ret.flag != 0) {
        showLayoutAgain("a failed rebate purchase");
        return;
    }
    log::push(log::Shop, log::Debug, "カード購入成功 id : %d", static_cast<int>(ret.rebateCardId));
    // The redeem answer and the success message are independent. The success event lets update
    // close the page, possibly before the redeem answer arrives, and the shared pointer keeps the
    // page object for that answer.
    const std::shared_ptr<MonthlyCardPage> pSelf = keepSelf();
    queldaWrapper::GetRedeem(ret.rebateCardId,
                             [pSelf](const QZ::RedeemRet& redeem) { pSelf->queldaRedeemCallback(redeem); });
    log::push(log::Shop, log::Debug, "redeem id : %d", static_cast<int>(ret.rebateCardId));
    notify(kEvent_BuySuccess, "notifyQueldaShopBuyCardSuccess");
}

// Ends a purchase without a message or a close: it clears the tap block and the wait together with
// showing the cards, so the player can try again. Clearing the wait also keeps update from calling
// this again on every frame.
void MonthlyCardPage::showLayoutAgain(const char* outcome)
{
    log::push(log::Shop, log::Warning, "MonthlyCardPage: %s, the cards are shown again", outcome);
    m_purchaseOutstanding = false;
    m_rebateAwaitedSince = 0;
    m_pLayout->setVisible(true);
}

// A failed redeem ends here without a notice. Otherwise the record is saved first, then the
// payment point update is sent, and the notices come last because they need another request.
void MonthlyCardPage::queldaRedeemCallback(const QZ::RedeemRet& ret)
{
    if (ret.flag != 0) {
        return;
    }
    log::push(log::Shop, log::Debug, "MonthlyCardPage::queldaRedeemCallback: Redeem Data save!");
    billing::InAppPurchase::getInstance()->createRedeemSaveData(ret);
    log::push(log::Shop, log::Debug,
              "Call C_GMCL_TW_PAYMENT_POINT_UPDATE from MonthlyCardPage::queldaRedeemCallback");
    billing::gmcl::Client::sendPaymentPointUpdate();
    setRedeemDialog(ret);
}

void MonthlyCardPage::setRedeemDialog(const QZ::RedeemRet& ret)
{
    // The redeem answer is copied because its items are read only when the product list answer
    // arrives, after this callback's reference may have ended.
    m_redeemRet = ret;
    const std::shared_ptr<billing::InAppPurchase> pPurchase = billing::InAppPurchase::getInstance();
    if (!pPurchase->enabled()) {
        return;
    }
    const std::shared_ptr<MonthlyCardPage> pSelf = keepSelf();
    pPurchase->requestQueldaRebateCardProductList([pSelf](int status, const std::string& body) {
        pSelf->onRequestQueldaRebateCardProductList(status, body);
    });
}

void MonthlyCardPage::onRequestQueldaRebateCardProductList(int status, const std::string& body)
{
    log::push(log::InAppPurchase, log::Debug, "onRequestQueldaRebateCardProductList status: %d", status);
    if (status != 200) {
        return;
    }
    billing::InAppPurchase::getInstance()->json2RebateCardProductData(body);
    auto pTexts = std::make_shared<std::vector<std::string>>();
    for (const QZ::RedeemItem& item : m_redeemRet.redeemItems) {
        // At most kMaxRedeemItems notices are prepared, which bounds the number of messages the
        // player has to confirm one after another.
        if (pTexts->size() == billing::kMaxRedeemItems) {
            break;
        }
        pTexts->push_back(MonthlyCardTexts::loginRedeem(item.remainingDays));
    }
    showRedeemNotice(pTexts, 0);
}

// Shows the notices one by one, each button opening the next. Three texts run through the indexes
// 0, 1 and 2, and the call with 3 ends the chain; an empty list ends at once. The shared vector
// lives as long as a message still refers to it.
void MonthlyCardPage::showRedeemNotice(const std::shared_ptr<std::vector<std::string>>& pTexts,
                                       std::size_t index)
{
    if (index >= pTexts->size()) {
        return;
    }
    NotifyWindow::Parameter parameter;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    const std::shared_ptr<MonthlyCardPage> pSelf = keepSelf();
    NotifyWindow::PopUpMessage((*pTexts)[index], parameter,
                               [pSelf, pTexts, index](NotifyWindow::NotifyWindowButtonAction) {
                                   pSelf->showRedeemNotice(pTexts, index + 1);
                               });
}

// This handler and the four below only record the outcome, and update opens the message on a later
// frame. If two events arrive before that frame, the later one replaces the earlier.
void MonthlyCardPage::onQueldaMonthlyCardPageBuySuccess(engine::Ref*)
{
    m_dialogState = kDialog_BuySuccess;
}

void MonthlyCardPage::onQueldaMonthlyCardPageCancel(engine::Ref*)
{
    m_dialogState = kDialog_Cancel;
}

void MonthlyCardPage::onQueldaMonthlyCardPageParamError(engine::Ref*)
{
    m_dialogState = kDialog_ParamError;
}

void MonthlyCardPage::onQueldaMonthlyCardPageNetworkError(engine::Ref*)
{
    m_dialogState = kDialog_NetworkError;
}

void MonthlyCardPage::onQueldaMonthlyCardPageTransactionStatusClosedWithError(engine::Ref*)
{
    m_dialogState = kDialog_OtherError;
}

// The three error states share one failure text. No state and an unknown state give an empty
// string, which upDateDialogState takes as nothing to show.
std::string MonthlyCardPage::dialogText(int state)
{
    switch (state) {
    case kDialog_BuySuccess:
        return MonthlyCardTexts::text("monthly_card.buy_maybe_succeeded");
    case kDialog_Cancel:
        return MonthlyCardTexts::text("monthly_card.buy_maybe_cancel");
    case kDialog_ParamError:
    case kDialog_NetworkError:
    case kDialog_OtherError:
        return MonthlyCardTexts::text("monthly_card.buy_maybe_failure");
    default:
        return std::string();
    }
}

void MonthlyCardPage::update(float)
{
    upDateDialogState();
    // The check for 0 must come first: without it the start time 0 would look like a wait that has
    // long run out. The dialog state is handled before, so a recorded outcome is not held back by
    // the timeout.
    if (m_rebateAwaitedSince != 0 && monotonicNow() - m_rebateAwaitedSince >= kRebateWaitNanoseconds) {
        showLayoutAgain("no rebate purchase answer after a payment");
    }
}

void MonthlyCardPage::upDateDialogState()
{
    // Reading and resetting in one step shows each outcome once. An event that arrives just after
    // the exchange is kept for the next frame, where a separate reset could have wiped it.
    const int state = m_dialogState.exchange(kDialog_None);
    switch (state) {
    case kDialog_None:
        return;
    case kDialog_BuySuccess:
        log::push(log::Shop, log::Debug, "upDateState:カード購入成功ダイアログ");
        break;
    case kDialog_Cancel:
        log::push(log::Shop, log::Debug, "upDateState:ユーザーキャンセルダイアログ");
        break;
    case kDialog_ParamError:
        log::push(log::Shop, log::Debug, "upDateState:パラメータエラー");
        break;
    case kDialog_NetworkError:
        log::push(log::Shop, log::Debug, "upDateState:ネットワークエラー");
        break;
    case kDialog_OtherError:
        log::push(log::Shop, log::Debug, "upDateState:その他エラー");
        break;
    default:
        log::push(log::Shop, log::Debug, "upDateState:不明");
        break;
    }
    const std::string text = dialogText(state);
    if (text.empty()) {
        return;
    }
    // The tap block is released only for an outcome that has a text. The page closes without
    // waiting for the player, while the message stays to be confirmed.
    m_purchaseOutstanding = false;
    popUpClosing(text);
    closePage();
}

void MonthlyCardPage::popUpClosing(const std::string& text)
{
    // The page may already be closed and released when the button is tapped. The weak reference
    // then yields null and no second close is asked for.
    const engine::WeakRef<MonthlyCardPage> pWeak(this);
    NotifyWindow::PopUpMessage(text, NotifyWindow::Parameter(),
                               [pWeak](NotifyWindow::NotifyWindowButtonAction) {
                                   if (const engine::RefPtr<MonthlyCardPage> pSelf = pWeak.lock()) {
                                       pSelf->closePage();
                                   }
                               });
}

void MonthlyCardPage::closePage()
{
    gui::WindowManager::closeWindow(keepSelf());
}

void MonthlyCardPage::onCloseButtonTap(gui::Component*, gui::EventArgs*)
{
    closePage();
}

// Asks for the product list alone and keeps the rebate ids of the last answer. The result takes
// the same path as on opening, so the cards are rebuilt through the page-open event. With billing
// disabled nothing is requested.
void MonthlyCardPage::requestProductList()
{
    const std::shared_ptr<billing::InAppPurchase> pPurchase = billing::InAppPurchase::getInstance();
    if (!pPurchase->enabled()) {
        return;
    }
    const std::shared_ptr<MonthlyCardPage> pSelf = keepSelf();
    pPurchase->requestQueldaRebateCardProductList([pSelf](int status, const std::string& body) {
        pSelf->callback_RebateCardProductList(status, body);
    });
}

std::string MonthlyCardPage::buyResultText(int code)
{
    // The position of a key is its MonthlyCardBuyResultCode value, so the order must follow the
    // enum: code 5 gives the not-charged text. The range check below guards the index, and -1 or 7
    // gives an empty string.
    static const char* const kKeys[] = {
        "monthly_card.buy_maybe_succeeded",
        "monthly_card.buy_maybe_failure",
        "monthly_card.buy_maybe_cancel",
        "monthly_card.buy_maybe_charge_succeeded",
        "monthly_card.buy_maybe_charge_failed",
        "monthly_card.buy_maybe_but_not_charged",
        "monthly_card.buy_maybe_already_proceeded",
    };
    if (code < kMonthlyCardBuy_MaybeSucceeded || code > kMonthlyCardBuy_AlreadyProceeded) {
        return std::string();
    }
    return MonthlyCardTexts::text(kKeys[code]);
}

// A known code shows its text and the page stays until a button is tapped. An unknown code has no
// text and closes the page at once.
void MonthlyCardPage::onBuyResult(int code)
{
    const std::string text = buyResultText(code);
    if (text.empty()) {
        closePage();
        return;
    }
    popUpClosing(text);
}

} // namespace jqv
