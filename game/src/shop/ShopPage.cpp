/*
 * Runs the shop page that sells payment points: an age question, a confirmation, then the product
 * list, each built from layout scripts and swapped in as the page's content window. Building the
 * list asks for the products, and the answer opens the payment screen through the page's own event
 * dispatcher. The payment answer comes back as another event, whose handler stores a pending code;
 * the next update turns that code into a pop-up, and its OK button closes the page. Touch handlers
 * that change the window share one busy flag, which blocks a second tap until the new window is in
 * place.
 */
#include "shop/ShopPage.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/platform/WebUrlRule.h"
#include "base/utility/Formatting.h"
#include "billing/DecimalText.h"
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
#include "gui/SolidColorRectangle.h"
#include "gui/WebView.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "network/hostentry/HostEntry.h"
#include "platform/android/appsflyer/AppsFlyer.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "shop/port/ShopMenuPort.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"

namespace jqv {

namespace {

constexpr std::uint32_t attribute(gui::WindowAttribute bit)
{
    return static_cast<std::uint32_t>(bit);
}

std::string shopText(const char* key)
{
    return LocalizeText::get(ShopPage::kTextTable, key).string_value();
}

gui::Component* loadLayout(const char* path)
{
    // The factory is set up only when none exists yet, so the page can load its layouts even if no
    // other screen has used the factory before.
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path);
}

} // namespace

// Wraps the product in an engine object so that it can travel as the data of a touch event;
// touchProductList_Buy() casts it back.
ShopPage::ShopProduct* ShopPage::ShopProduct::create(const billing::Product& product)
{
    return engine::finishCreate(new ShopProduct(product), true);
}

ShopPage* ShopPage::create(const engine::Rect& rect, int from)
{
    auto* pPage = new ShopPage();
    // The origin has to be set before init(), which reads it to choose the window attributes and
    // the visibility of the black background.
    pPage->m_from = from;
    return engine::finishCreate(pPage, pPage->init(rect));
}

ShopPage::~ShopPage() = default;

std::shared_ptr<ShopPage> ShopPage::keepSelf()
{
    return cc_make_shared(this);
}

// Listeners and the update schedule are in place before the first window is built, because a
// stored age answer takes buildBuyStonePage_AgeCheck() straight to the product list, whose answer
// is delivered as an event. onExit() undoes both.
bool ShopPage::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    log::push(log::Shop, log::Debug, "Shop init");
    log::push(log::Shop, log::Debug, "Quelda Shop AddEventListener ");
    m_boughtPoints = 0;
    scheduleUpdate();
    addListeners();
    m_pendingResult = kPending_None;
    if (!setAttributesByOrigin()) {
        return false;
    }
    return buildBuyStonePage_AgeCheck();
}

// Starts from the bits the window already has and both sets and clears, so the result does not
// depend on earlier values of these bits. The front HUD and the black background exclude each
// other here. An unknown origin leaves the attributes untouched and makes init() fail.
bool ShopPage::setAttributesByOrigin()
{
    std::uint32_t bits = getAttributes();
    switch (m_from) {
    case kCallShopPageFrom_Menu:
        bits |= attribute(gui::kWindowAttribute_Opaque) | attribute(gui::kWindowAttribute_MenuContent) |
                attribute(gui::kWindowAttribute_FeaturePage) | attribute(gui::kWindowAttribute_ShowFrontHud);
        bits &= ~attribute(gui::kWindowAttribute_BlackBackground);
        break;
    case kCallShopPageFrom_OtherScreen:
        bits |= attribute(gui::kWindowAttribute_MenuContent) | attribute(gui::kWindowAttribute_FeaturePage) |
                attribute(gui::kWindowAttribute_BlackBackground);
        bits &= ~(attribute(gui::kWindowAttribute_Opaque) | attribute(gui::kWindowAttribute_ShowFrontHud));
        break;
    default:
        return false;
    }
    setAttributes(bits);
    return true;
}

void ShopPage::addListeners()
{
    // The dispatchers live in the page, so a listener never outlives the page it calls.
    const auto bind = [this](void (ShopPage::*handler)(engine::Ref*)) {
        return [this, handler](engine::Ref* pData) { (this->*handler)(pData); };
    };
    AddEventListener(kEvent_PageOpen, this, bind(&ShopPage::onQueldaShopPageOpen));
    AddEventListener(kEvent_Cancel, this, bind(&ShopPage::onQueldaShopCancel));
    AddEventListener(kEvent_BuySuccess, this, bind(&ShopPage::onQueldaShopBuySuccess));
    AddEventListener(kEvent_ParamError, this, bind(&ShopPage::onQueldaShopParamError));
    AddEventListener(kEvent_NetworkError, this, bind(&ShopPage::onQueldaShopNetworkError));
    AddEventListener(kEvent_TransactionClosedWithError, this,
                     bind(&ShopPage::onQueldaShopTransactionStatusClosedWithError));
    // callBackRequestProductBuy() reads this flag to know whether a success still has a handler to
    // receive it.
    m_listening = true;
}

// Must name the same event types as addListeners(); a type added there belongs in this list too,
// or its handler stays registered after the page has left.
void ShopPage::removeListeners()
{
    for (EventType type : {kEvent_TransactionClosedWithError, kEvent_NetworkError, kEvent_ParamError,
                           kEvent_BuySuccess, kEvent_Cancel, kEvent_PageOpen}) {
        RemoveEventListener(type, this);
    }
    m_listening = false;
}

ShopPage::PageEvents::ListenerHandle ShopPage::AddEventListener(EventType type, const void* pOwner,
                                                                EventCallback callback)
{
    return m_events.addEventListener(type, pOwner, std::move(callback));
}

void ShopPage::RemoveEventListener(EventType type, const void* pOwner)
{
    m_events.removeEventListener(type, pOwner);
}

void ShopPage::RemoveEventListener(EventType type, PageEvents::ListenerHandle handle)
{
    m_events.removeEventListener(type, handle);
}

// These two handlers hide and show the web view as the app goes to the background and returns;
// onExit() removes the same pair.
void ShopPage::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::callback_showWebView, this, gui::kEvent_Foreground);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::callback_hideWebView, this, gui::kEvent_Background);
}

// Saves local storage, which holds the age answer set by touchAgeCheckOverRangeUnder_Yes(), then
// takes down the web view, the handlers and the update schedule before the base class leaves.
// Payment answers that arrive after this point find m_listening false.
void ShopPage::onExit()
{
    LocalStorageUserAccessor::save();
    removeBusinessLawWebView();
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopPage::callback_showWebView, this, gui::kEvent_Foreground);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShopPage::callback_hideWebView, this, gui::kEvent_Background);
    log::push(log::Shop, log::Debug, "Quelda Shop RemoveEventListener ");
    removeListeners();
    unscheduleUpdate();
    MenuContentWindow::onExit();
}

// Returns false only when the layout itself cannot be loaded. A missing part is left null in
// parts, so each caller checks the parts it needs before using them.
bool ShopPage::loadBase(BaseParts& parts) const
{
    parts.pRoot = loadLayout(kBasePath);
    if (!parts.pRoot) {
        return false;
    }
    parts.pBlackBG = parts.pRoot->findChildComponentByName<gui::SolidColorRectangle>("BlackBG");
    parts.pBtnBack = parts.pRoot->findChildComponentByName<gui::Button>("BtnBack");
    parts.pContentCenter = parts.pRoot->findChildComponentByName<gui::Group>("GroupContentCenter");
    return true;
}

// The caller must have checked pBlackBG, which is used here without a test. The content may be
// null, as for the result page, and then only the background is adjusted.
void ShopPage::placeContent(const BaseParts& parts, gui::Component* pContent) const
{
    parts.pBlackBG->setVisible(m_from == kCallShopPageFrom_OtherScreen);
    if (pContent && parts.pContentCenter) {
        pContent->setPosition(0.0f, 0.0f);
        parts.pContentCenter->addChildComponent(pContent);
    }
}

// The one place where a finished window becomes current. Clearing the busy flag here, after the
// swap, means taps on the old window stay blocked until the new one is attached.
void ShopPage::replaceCurrentWindow(gui::Component* pWindow)
{
    removeAllChildComponents();
    if (pWindow) {
        addChildComponent(pWindow);
    }
    m_busy = false;
}

// Gives null both for a page without children and for a front child that is not a gui::Component.
gui::Component* ShopPage::getCurrentContent() const
{
    const auto& children = getChildren();
    return children.empty() ? nullptr : dynamic_cast<gui::Component*>(children.front());
}

// Claims the page for one action. With two quick taps the first gets true and goes on, while the
// second gets false and must do nothing, until replaceCurrentWindow() or touchBusinessLaw_Back()
// clears the flag.
bool ShopPage::takeBusy()
{
    if (m_busy) {
        return false;
    }
    m_busy = true;
    return true;
}

// A stored "1" skips the question and opens the product list at once. A missing, empty or
// different value shows the three age buttons. The current window is replaced only after all parts
// are found, so a failed build leaves it as it was.
bool ShopPage::buildBuyStonePage_AgeCheck()
{
    std::string stored;
    if (LocalStorageUserAccessor::get(kAccountShopAgeCheck, {"age_over"}, stored) && !stored.empty() &&
        billing::DecimalText::toInt(stored) == 1) {
        return buildBuyStonePage_ProductList();
    }
    BaseParts base;
    const bool baseLoaded = loadBase(base);
    gui::Component* pQuestion = loadLayout(kAgeCheckPath);
    if (!baseLoaded || !pQuestion) {
        // Both paths are logged whichever layout failed, so the two messages together do not tell
        // which one is missing.
        log::push(log::Shop, log::Error, "Failed to load [shop buy stone window] file. %s", kBasePath);
        log::push(log::Shop, log::Error, "Failed to load [shop age check window] file. %s", kAgeCheckPath);
        return false;
    }
    auto* pOver = pQuestion->findChildComponentByName<gui::Button>("BtnOverAge");
    auto* pRange = pQuestion->findChildComponentByName<gui::Button>("BtnRangeAge");
    auto* pUnder = pQuestion->findChildComponentByName<gui::Button>("BtnUnderAge");
    if (!base.pBlackBG || !base.pBtnBack || !base.pContentCenter || !pOver || !pRange || !pUnder) {
        return false;
    }
    placeContent(base, pQuestion);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::touchAgeCheckOver, pOver, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::touchAgeCheckRange, pRange, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::touchAgeCheckUnder, pUnder, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::touchClosePage, base.pBtnBack, gui::kEvent_TouchUpInside);
    replaceCurrentWindow(base.pRoot);
    return true;
}

// The age flag later picks the age given to isBuyable(): the over and range answers set it, which
// gives 20, and the under answer clears it, which gives 19.
void ShopPage::touchAgeCheckOver(gui::Component*, gui::EventArgs*)
{
    if (takeBusy()) {
        m_ageFlag = true;
        buildBuyStonePage_AgeCheckPhase2(kAgeCheckSelect_Over);
    }
}

void ShopPage::touchAgeCheckRange(gui::Component*, gui::EventArgs*)
{
    if (takeBusy()) {
        m_ageFlag = true;
        buildBuyStonePage_AgeCheckPhase2(kAgeCheckSelect_Range);
    }
}

void ShopPage::touchAgeCheckUnder(gui::Component*, gui::EventArgs*)
{
    if (takeBusy()) {
        m_ageFlag = false;
        buildBuyStonePage_AgeCheckPhase2(kAgeCheckSelect_Under);
    }
}

// Asks the player to confirm the chosen band. Nothing is stored yet: the band only selects the
// texts and travels with the Yes button, so going back or answering No leaves local storage
// unchanged.
bool ShopPage::buildBuyStonePage_AgeCheckPhase2(AgeCheckSelectType band)
{
    BaseParts base;
    const bool baseLoaded = loadBase(base);
    gui::Component* pConfirm = loadLayout(kAgeCheckPhase2Path);
    if (!baseLoaded || !pConfirm) {
        log::push(log::Shop, log::Error, "Failed to load [shop buy stone window] file. %s", kBasePath);
        log::push(log::Shop, log::Error, "Failed to load [shop age check phase2 window] file. %s",
                  kAgeCheckPhase2Path);
        return false;
    }
    auto* pYes = pConfirm->findChildComponentByName<gui::Button>("BtnYes");
    auto* pNo = pConfirm->findChildComponentByName<gui::Button>("BtnNo");
    auto* pConfirmLabel = pConfirm->findChildComponentByName<gui::Label>("LabelConfirm");
    auto* pWarningLabel = pConfirm->findChildComponentByName<gui::Label>("LabelWarning");
    if (!base.pBlackBG || !base.pBtnBack || !base.pContentCenter || !pYes || !pNo || !pConfirmLabel ||
        !pWarningLabel) {
        return false;
    }
    placeContent(base, pConfirm);
    // Both arrays are indexed by the band, so their order must follow the values of
    // AgeCheckSelectType: over, range, under. A new band needs an entry in each.
    static const char* const kConfirmKeys[] = {"shopText.age_check.over", "shopText.age_check.range",
                                               "shopText.age_check.under"};
    static const char* const kWarningKeys[] = {"shopText.age_warning.over", "shopText.age_warning.range",
                                               "shopText.age_warning.under"};
    pConfirmLabel->setText(shopText(kConfirmKeys[band]));
    pWarningLabel->setText(shopText(kWarningKeys[band]));
    // The new text can change the label's size, so the group is aligned again after setText(). A
    // parent that is not a group is left alone.
    if (auto* pGroup = dynamic_cast<gui::Group*>(pConfirmLabel->getParentComponent())) {
        pGroup->setupAlign();
    }
    // The band is boxed as the event data, since the handler receives nothing else that tells
    // which answer is being confirmed.
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(ShopPage::touchAgeCheckOverRangeUnder_Yes, pYes,
                                    gui::kEvent_TouchUpInside, cc_make_capsule(band));
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::touchAgeCheckOverRangeUnder_No, pNo, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::touchAgeCheckOverRangeUnder_Back, base.pBtnBack,
                               gui::kEvent_TouchUpInside);
    replaceCurrentWindow(base.pRoot);
    return true;
}

// Only the over answer is stored, so players who chose range or under are asked again the next
// time the page opens. Without a band in the arguments nothing is stored either, and the product
// list is built all the same.
void ShopPage::touchAgeCheckOverRangeUnder_Yes(gui::Component*, gui::EventArgs* pArgs)
{
    if (!takeBusy()) {
        return;
    }
    const auto* pBand = pArgs ? dynamic_cast<CCCapsule<AgeCheckSelectType>*>(pArgs->pData) : nullptr;
    if (pBand && pBand->getValue() == kAgeCheckSelect_Over) {
        LocalStorageUserAccessor::set(kAccountShopAgeCheck, {"age_over"}, std::string("1"));
    }
    buildBuyStonePage_ProductList();
}

// Leaves through the feature port instead of building another window here, so the busy flag is not
// taken. The notice for players under 20 uses this handler too.
void ShopPage::touchAgeCheckOverRangeUnder_No(gui::Component*, gui::EventArgs*)
{
    FeaturePorts::get<ShopMenuPort>().openShopMenu(getLayoutRect());
}

// Starts over from the age check, which reads the stored answer again; while none is stored, the
// three buttons come back.
void ShopPage::touchAgeCheckOverRangeUnder_Back(gui::Component*, gui::EventArgs*)
{
    if (takeBusy()) {
        buildBuyStonePage_AgeCheck();
    }
}

// Publishes the scroll area in m_pProductListArea and empties it, because the rows added later are
// appended to whatever it holds. Then the products are requested and the window is swapped in.
bool ShopPage::buildBuyStonePage_ProductList()
{
    BaseParts base;
    const bool baseLoaded = loadBase(base);
    gui::Component* pList = loadLayout(kScrollListPath);
    if (!baseLoaded || !pList) {
        log::push(log::Shop, log::Error, "Failed to load [shop buy stone window] file. %s", kBasePath);
        log::push(log::Shop, log::Error, "Failed to load [shop product list window] file. %s",
                  kScrollListPath);
        return false;
    }
    auto* pArea = pList->findChildComponentByName<gui::ScrollArea>("ScrollArea");
    if (!base.pBlackBG || !base.pBtnBack || !base.pContentCenter || !pArea) {
        log::push(log::Shop, log::Error, "コンポネントの取得失敗???????");
        return false;
    }
    m_pProductListArea = pArea;
    m_pProductListArea->clearGroupChildren();
    placeContent(base, pList);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::touchProductListClose, base.pBtnBack, gui::kEvent_TouchUpInside);
    requestProductListForAndroid();
    replaceCurrentWindow(base.pRoot);
    return true;
}

void ShopPage::requestProductListForAndroid()
{
    const std::shared_ptr<billing::InAppPurchase> pPurchase = billing::InAppPurchase::getInstance();
    // With purchases disabled no request goes out, so the list stays empty and the payment screen
    // is not opened from here.
    if (!pPurchase->enabled()) {
        return;
    }
    // The callback holds a shared handle to the page, so the page is still there when the answer
    // arrives after the player has left.
    const std::shared_ptr<ShopPage> pSelf = keepSelf();
    pPurchase->requestProducts([pSelf](billing::InAppPurchase::Result result,
                                       const std::vector<billing::Product>& products,
                                       const billing::MonthlyUsage& usage) {
        pSelf->callback_GetProductsInfoForAndroid(result, products, usage);
    });
}

// Neither the result nor the products matter here: any answer, a failure included, leads on to the
// payment screen. Going through the event means that once onExit() has removed the listeners, a
// late answer no longer opens it.
void ShopPage::callback_GetProductsInfoForAndroid(billing::InAppPurchase::Result,
                                                  const std::vector<billing::Product>&,
                                                  const billing::MonthlyUsage&)
{
    notifyQueldaShopPageOpen();
}

void ShopPage::touchClosePage(gui::Component*, gui::EventArgs*)
{
    if (takeBusy()) {
        gui::WindowManager::closeWindow(keepSelf());
    }
}

// Differs from touchClosePage() in clearing the list pointer, so that a product answer arriving
// later adds no rows to a list that is going away.
void ShopPage::touchProductListClose(gui::Component*, gui::EventArgs*)
{
    if (takeBusy()) {
        m_pProductListArea = nullptr;
        gui::WindowManager::closeWindow(keepSelf());
    }
}

// First of six notifiers that carry no data. A handler that needs more than the event type reads
// it from the page, as the success text does with m_boughtPoints.
void ShopPage::notifyQueldaShopPageOpen()
{
    log::push(log::Shop, log::Debug, "QueldaShopPageOpen :通知");
    m_events.dispatchEvent(kEvent_PageOpen, nullptr);
}

void ShopPage::notifyQueldaShopBuySuccess()
{
    log::push(log::Shop, log::Debug, "notifyQueldaShopBuySuccess :通知");
    m_events.dispatchEvent(kEvent_BuySuccess, nullptr);
}

void ShopPage::notifyQueldaShopCancel()
{
    log::push(log::Shop, log::Debug, "notifyQueldaShopCancel :通知");
    m_events.dispatchEvent(kEvent_Cancel, nullptr);
}

void ShopPage::notifyQueldaShopParamError()
{
    log::push(log::Shop, log::Debug, "QueldaShopParamError :通知");
    m_events.dispatchEvent(kEvent_ParamError, nullptr);
}

void ShopPage::notifyQueldaShopNetworkError()
{
    log::push(log::Shop, log::Debug, "QueldaShopNetworkError :通知");
    m_events.dispatchEvent(kEvent_NetworkError, nullptr);
}

void ShopPage::notifyQueldaShopTransactionStatusClosedWithError()
{
    log::push(log::Shop, log::Debug, "TransactionStatusClosedWithError :通知");
    m_events.dispatchEvent(kEvent_TransactionClosedWithError, nullptr);
}

void ShopPage::onQueldaShopPageOpen(engine::Ref*)
{
    requestProductBuy();
}

// Lets one payment run at a time. The flag is set before the call, so a second page-open event is
// refused until callBackRequestProductBuy() has cleared it.
void ShopPage::requestProductBuy()
{
    if (m_paymentScreenOpen) {
        log::push(log::Shop, log::Debug, "Quelda requestProductBuy refused: the payment screen is open");
        return;
    }
    m_paymentScreenOpen = true;
    log::push(log::Shop, log::Debug, "Quelda requestProductBuy Calling!!!!!!!!!!!!!!");
    // The captured handle keeps the page alive while the payment screen is up; the answer is
    // delivered to it even if the page was closed in the meantime.
    const std::shared_ptr<ShopPage> pSelf = keepSelf();
    queldaWrapper::requestProductBuy([pSelf](QZ::PurchaseRet& ret) { pSelf->callBackRequestProductBuy(ret); },
                                     0);
}

// Takes the single answer of a payment, logs it and turns its flag into one of the page's events.
// The payment flag is cleared first, whatever the outcome, so that a new payment can start. The
// buyer and transaction ids go through LogMask before they reach the log.
void ShopPage::callBackRequestProductBuy(QZ::PurchaseRet& ret)
{
    m_paymentScreenOpen = false;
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
    case QZ::PurchaseRet::kSuccess:
        if (m_listening) {
            // Stored before the notification because the outcome text reads it in a later update.
            // Each success sends one point update: here through onQueldaShopBuySuccess(), in the
            // other branch directly.
            m_boughtPoints = ret.appPoints;
            notifyQueldaShopBuySuccess();
        } else {
            // The page closed before the answer: the points are re-read all the same.
            billing::gmcl::Client::sendPaymentPointUpdate();
        }
        // A completed purchase is reported whether or not the page is still open.
        reportPurchaseToAnalytics(ret.appPoints);
        break;
    // After onExit() the page's own handlers are gone, so a cancelled or failed payment then
    // stores no pending code and shows no pop-up.
    case QZ::PurchaseRet::kUserCancelled:
        notifyQueldaShopCancel();
        break;
    case QZ::PurchaseRet::kNetworkFailure:
        notifyQueldaShopNetworkError();
        break;
    case QZ::PurchaseRet::kPaymentError:
        notifyQueldaShopParamError();
        break;
    default:
        // The transaction status counts only when the flag matches none of the cases above. If it
        // does not say closed with error either, the answer ends here without a message.
        if (ret.transactionStatus == QZ::PurchaseRet::kClosedWithError) {
            notifyQueldaShopTransactionStatusClosedWithError();
        }
        break;
    }
}

// Finds the product by the number of points bought, so the report depends on a product with that
// amount being known. Without a valid one nothing is sent.
void ShopPage::reportPurchaseToAnalytics(int appPoints) const
{
    const billing::Product* pProduct = billing::InAppPurchase::getInstance()->getProductByPoint(appPoints);
    if (!pProduct || !pProduct->isValid()) {
        return;
    }
    // The parsed price is divided by 100, and %g drops trailing zeros: 480 becomes 4.8 and is sent
    // as "4.8", while 500 is sent as "5".
    const double price = static_cast<double>(billing::DecimalText::toInt(pProduct->getPrice())) / 100.0;
    const std::string value = formatting::Format("%g", price);
    const std::string name = "Purchase " + std::to_string(pProduct->getPoint()) + " diamond";
    log::push(log::Network, log::Debug, "[AppsFlyer] Send Purchase Name:%s,Value:%s", name.c_str(),
              value.c_str());
    appsflyer::AppsFlyer::sendEvent(name, {{"event_value_1", value}});
    queldaWrapper::SendAppsFlyerFirstPurchase();
}

// Asks for the new balance right away, but leaves the message to update(), like the other outcome
// handlers.
void ShopPage::onQueldaShopBuySuccess(engine::Ref*)
{
    billing::gmcl::Client::sendPaymentPointUpdate();
    m_pendingResult = kPending_BuySuccess;
}

void ShopPage::onQueldaShopCancel(engine::Ref*)
{
    // A single slot holds the outcome, so if two events arrive before the next update the later
    // one replaces the earlier.
    m_pendingResult = kPending_Cancel;
}

void ShopPage::onQueldaShopParamError(engine::Ref*)
{
    m_pendingResult = kPending_ParamError;
}

void ShopPage::onQueldaShopNetworkError(engine::Ref*)
{
    m_pendingResult = kPending_NetworkError;
}

void ShopPage::onQueldaShopTransactionStatusClosedWithError(engine::Ref*)
{
    m_pendingResult = kPending_TransactionClosedWithError;
}

// Builds the message for a pending code. A success puts the points between two localized parts, so
// 120 points reads as the first part, "120" and the second part. The three error codes share one
// text, and an unknown code gives an empty string.
std::string ShopPage::outcomeText(int pendingResult, int boughtPoints)
{
    switch (pendingResult) {
    case kPending_BuySuccess:
        return shopText("shopText.stone_buy_result01") + std::to_string(boughtPoints) +
               shopText("shopText.stone_buy_result02");
    case kPending_Cancel:
        return shopText("shopText.stone_buy_canceled");
    case kPending_ParamError:
    case kPending_NetworkError:
    case kPending_TransactionClosedWithError:
        return shopText("shopText.stone_buy_purchase_failed");
    default:
        return std::string();
    }
}

void ShopPage::update(float)
{
    // Reading and clearing in one step shows each stored outcome once. A code stored after the
    // exchange stays for the next update, where a separate read and reset could wipe it out.
    const int pending = m_pendingResult.exchange(kPending_None);
    if (pending == kPending_None) {
        return;
    }
    // A valid code is a multiple of ten between the success and the closed-with-error codes, so a
    // new one must keep to that step and range. For instance, 15 leaves a remainder of 5 and is
    // logged and dropped.
    if (pending % 10 != 0 || pending < kPending_BuySuccess || pending > kPending_TransactionClosedWithError) {
        log::push(log::Shop, log::Debug, "upDateState: unknown result %d", pending);
        return;
    }
    showOutcome(pending);
}

void ShopPage::showOutcome(int pending)
{
    popUpOutcome(outcomeText(pending, m_boughtPoints));
}

void ShopPage::popUpOutcome(const std::string& text)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    // The pop-up holds only a weak reference, so it does not keep the page alive. If the page is
    // gone when the button is pressed, nothing happens.
    const engine::WeakRef<ShopPage> pWeak(this);
    NotifyWindow::PopUpMessage(text, parameter, [pWeak](NotifyWindow::NotifyWindowButtonAction) {
        if (const engine::RefPtr<ShopPage> pSelf = pWeak.lock()) {
            pSelf->callback_BuyResultMove();
        }
    });
}

// Every outcome ends here, failures and cancellations included: confirming the message closes the
// whole shop page.
void ShopPage::callback_BuyResultMove()
{
    gui::WindowManager::closeWindow(keepSelf());
}

// While the business law page is open, a key press closes just that page and is not passed on. The
// base class handles keys only when it is closed.
void ShopPage::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (m_pBusinessLawPage) {
        touchBusinessLaw_Back(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// Same request as requestProductListForAndroid(), but its answer fills the scroll area with rows
// instead of leading to the payment screen.
void ShopPage::requestProductList()
{
    const std::shared_ptr<billing::InAppPurchase> pPurchase = billing::InAppPurchase::getInstance();
    if (!pPurchase->enabled()) {
        return;
    }
    const std::shared_ptr<ShopPage> pSelf = keepSelf();
    pPurchase->requestProducts([pSelf](billing::InAppPurchase::Result result,
                                       const std::vector<billing::Product>& products,
                                       const billing::MonthlyUsage& usage) {
        pSelf->callback_GetProductsInfo(result, products, usage);
    });
}

void ShopPage::callback_GetProductsInfo(billing::InAppPurchase::Result result,
                                        const std::vector<billing::Product>& products,
                                        const billing::MonthlyUsage&)
{
    // touchProductListClose() sets this pointer to null, so an answer that comes after the list
    // was closed is ignored.
    if (!m_pProductListArea) {
        return;
    }
    // The message does not end the method: products delivered along with a failure are still
    // listed, and an empty vector simply adds no rows.
    if (result == billing::InAppPurchase::kResult_Failure) {
        NotifyWindow::PopUpMessage(shopText("shopText.stone_getlist_failed"), NotifyWindow::Parameter(),
                                   nullptr);
    }
    for (const billing::Product& product : products) {
        gui::Component* pRow = loadLayout(kProductPath);
        if (!pRow) {
            log::push(log::Shop, log::Error, "Failed to load [shop product object window] file. %s",
                      kProductPath);
            continue;
        }
        auto* pTouch = pRow->findChildComponentByName<gui::Button>("TouchButton");
        auto* pBuy = pRow->findChildComponentByName<gui::Button>("BtnBuy");
        auto* pName = pRow->findChildComponentByName<gui::Label>("LabelProductName");
        auto* pPrice = pRow->findChildComponentByName<gui::Label>("LabelProductPrice");
        auto* pExtra = pRow->findChildComponentByName<gui::Label>("LabelExtraMsg");
        // An incomplete row is skipped on its own; the remaining products are still listed.
        if (!pTouch || !pBuy || !pName || !pPrice || !pExtra) {
            continue;
        }
        pName->setText(product.getName());
        pPrice->setText(product.getPrice());
        pExtra->setText(product.getMessage());
        // The age passed on stands for the answer given, not the player's real age: 20 after over
        // or range, 19 after under. A product that may not be bought keeps its row, but both
        // buttons are disabled and no buy handler is attached.
        const bool buyable = billing::InAppPurchase::getInstance()->isBuyable(product, m_ageFlag ? 20 : 19);
        pTouch->setEnabled(buyable);
        pBuy->setEnabled(buyable);
        if (buyable) {
            JQV_GUI_ADD_EVENT_ARGS_HANDLERS(ShopPage::touchProductList_Buy, pBuy, gui::kEvent_TouchUpInside,
                                            ShopProduct::create(product));
        }
        pRow->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        m_pProductListArea->addChildComponent(pRow);
    }
}

// Goes on only when the event data is the ShopProduct attached to the row by
// callback_GetProductsInfo().
void ShopPage::touchProductList_Buy(gui::Component*, gui::EventArgs* pArgs)
{
    if (!takeBusy()) {
        return;
    }
    if (pArgs && dynamic_cast<ShopProduct*>(pArgs->pData)) {
        buildBuyStonePage_Result();
    }
}

// An empty page with a hidden Back button, shown while the outcome is awaited. The content group
// is not checked because placeContent() gets no content to put in it.
bool ShopPage::buildBuyStonePage_Result()
{
    BaseParts base;
    if (!loadBase(base) || !base.pBlackBG || !base.pBtnBack) {
        return false;
    }
    placeContent(base, nullptr);
    base.pBtnBack->setVisible(false);
    replaceCurrentWindow(base.pRoot);
    return true;
}

// Turns a purchase result into a message and shows it in the same pop-up as the payment screen's
// outcomes, so its OK button closes the page too. The points named come from the product, not from
// m_boughtPoints.
void ShopPage::callback_BuyResult(billing::InAppPurchase::BuyResult result, const billing::Product& product)
{
    std::string text;
    switch (result) {
    case billing::InAppPurchase::kBuyResult_Succeeded:
        text = shopText("shopText.stone_buy_result01") + std::to_string(product.getPoint()) +
               shopText("shopText.stone_buy_result02");
        break;
    case billing::InAppPurchase::kBuyResult_MaybeSucceeded:
        text = shopText("shopText.stone_buy_maybe_succeeded");
        break;
    case billing::InAppPurchase::kBuyResult_Cancelled:
        text = shopText("shopText.stone_buy_canceled");
        break;
    case billing::InAppPurchase::kBuyResult_PurchaseFailed:
        text = shopText("shopText.stone_buy_purchase_failed");
        break;
    case billing::InAppPurchase::kBuyResult_NotCharged:
        text = shopText("shopText.stone_buy_purchased_but_not_charged");
        break;
    case billing::InAppPurchase::kBuyResult_ChargeFailed:
        text = shopText("shopText.stone_buy_charge_failed");
        break;
    case billing::InAppPurchase::kBuyResult_AlreadyProceeded:
        text = shopText("shopText.stone_buy_already_proceeded");
        break;
    }
    // A purchase that may have succeeded could have changed the balance as well, so it asks for
    // the points just as a certain success does.
    if (result == billing::InAppPurchase::kBuyResult_Succeeded ||
        result == billing::InAppPurchase::kBuyResult_MaybeSucceeded) {
        billing::gmcl::Client::sendPaymentPointUpdate();
    }
    popUpOutcome(text);
}

// Shows the notice for players under 20. Yes goes on to the product list without storing an age
// answer, while No and Back reuse the handlers of the age confirmation.
bool ShopPage::buildBuyStonePage_AgeUnder20()
{
    BaseParts base;
    const bool baseLoaded = loadBase(base);
    gui::Component* pNotice = loadLayout(kAgeUnder20Path);
    if (!baseLoaded || !pNotice) {
        log::push(log::Shop, log::Error, "Failed to load [shop buy stone window] file. %s", kBasePath);
        log::push(log::Shop, log::Error, "Failed to load [shop age under20 window] file. %s",
                  kAgeUnder20Path);
        return false;
    }
    auto* pYes = pNotice->findChildComponentByName<gui::Button>("BtnYES");
    auto* pNo = pNotice->findChildComponentByName<gui::Button>("BtnNO");
    if (!base.pBlackBG || !base.pBtnBack || !base.pContentCenter || !pYes || !pNo) {
        return false;
    }
    placeContent(base, pNotice);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::touchAgeUnder20_Yes, pYes, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::touchAgeCheckOverRangeUnder_No, pNo, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::touchAgeCheckOverRangeUnder_Back, base.pBtnBack,
                               gui::kEvent_TouchUpInside);
    replaceCurrentWindow(base.pRoot);
    return true;
}

void ShopPage::touchAgeUnder20_Yes(gui::Component*, gui::EventArgs*)
{
    if (takeBusy()) {
        buildBuyStonePage_ProductList();
    }
}

// Appends the business law entry to the product list, so it needs a list on screen and returns
// false without one. Its place depends on when it is called: rows added later follow it.
bool ShopPage::addBusinessLawObject()
{
    if (!m_pProductListArea) {
        return false;
    }
    gui::Component* pRow = loadLayout(kLawObjectPath);
    if (!pRow) {
        log::push(log::Shop, log::Error, "Failed to load [shop business law object window] file. %s",
                  kLawObjectPath);
        return false;
    }
    auto* pButton = pRow->findChildComponentByName<gui::Button>("BtnBusinessLaw");
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::touchBusinessLaw, pButton, gui::kEvent_TouchUpInside);
    pRow->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    m_pProductListArea->addChildComponent(pRow);
    return true;
}

void ShopPage::touchBusinessLaw(gui::Component*, gui::EventArgs*)
{
    if (takeBusy()) {
        buildBuinessLawPage();
    }
}

// Lays the law page over the current window instead of replacing it, so the product list is still
// there afterwards. The busy flag taken by touchBusinessLaw() stays set meanwhile, which keeps
// guarded buttons underneath from acting.
bool ShopPage::buildBuinessLawPage()
{
    gui::Component* pPage = loadLayout(kBusinessLawPath);
    if (!pPage) {
        log::push(log::Shop, log::Error, "Failed to load [shop business law page window] file. %s",
                  kBusinessLawPath);
        return false;
    }
    auto* pBack = pPage->findChildComponentByName<gui::Button>("BtnBack");
    if (!pBack) {
        return false;
    }
    JQV_GUI_ADD_EVENT_HANDLERS(ShopPage::touchBusinessLaw_Back, pBack, gui::kEvent_TouchUpInside);
    // Set before the web view is added, because addBusinessLawWebView() looks for its group inside
    // this page.
    m_pBusinessLawPage = pPage;
    addChildComponent(pPage);
    addBusinessLawWebView();
    return true;
}

// Fills the page's group with a web view of the group's size. When the group, an openable address
// or the view itself is missing, the law page stays open without it and can still be closed with
// its Back button.
void ShopPage::addBusinessLawWebView()
{
    auto* pGroup = m_pBusinessLawPage
                       ? m_pBusinessLawPage->findChildComponentByName<gui::Group>("GroupWebViewSize")
                       : nullptr;
    if (!pGroup) {
        return;
    }
    // Takes down an earlier view first, so the page holds one web view at most.
    removeBusinessLawWebView();
    const std::string& url = HostEntry::getWebViewURLs().law;
    // The address comes from the host entry, so it is checked before a browser view is created for
    // it; only http and https pages are opened.
    if (!nativebrowser::IsOpenableWebUrl(url)) {
        log::push(log::Shop, log::Error, "[ShopPage] the business law page is not an http or https URL");
        return;
    }
    m_pWebView = gui::WebView::create(url);
    if (!m_pWebView) {
        return;
    }
    m_pWebView->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_pWebView->setPosition(0.0f, 0.0f);
    m_pWebView->setContentSize(pGroup->getContentSize());
    pGroup->addChildComponent(m_pWebView.get());
}

// Does nothing when there is no view, so onExit(), the Back button and addBusinessLawWebView() can
// call it without checking. The view is hidden, detached and then released.
void ShopPage::removeBusinessLawWebView()
{
    if (!m_pWebView) {
        return;
    }
    m_pWebView->setVisible(false);
    m_pWebView->removeFromParent();
    m_pWebView = nullptr;
}

// Also called by onKeypadClicked() with null arguments, so it must not use them. The web view goes
// before the page that contains it.
void ShopPage::touchBusinessLaw_Back(gui::Component*, gui::EventArgs*)
{
    removeBusinessLawWebView();
    if (m_pBusinessLawPage) {
        m_pBusinessLawPage->removeFromParent();
        m_pBusinessLawPage = nullptr;
    }
    // No new window is swapped in here, so the flag taken by touchBusinessLaw() is cleared by
    // hand; otherwise the list underneath would stay blocked.
    m_busy = false;
}

// Runs when the app returns to the foreground and undoes callback_hideWebView(). Both do nothing
// unless the law page has a web view.
void ShopPage::callback_showWebView(gui::Component*, gui::EventArgs*)
{
    if (m_pWebView) {
        m_pWebView->setVisible(true);
    }
}

void ShopPage::callback_hideWebView(gui::Component*, gui::EventArgs*)
{
    if (m_pWebView) {
        m_pWebView->setVisible(false);
    }
}

} // namespace jqv
