/*
 * Carries a purchase from the product list to the game server's hook, each step started by the
 * answer to the one before. The web API's list is stored first, then the store is asked for the
 * same ids and both views are merged for the caller. A purchase the store reports goes to the web
 * API, and only an accepted answer leads to the consume and then the hook. m_handOvers ties these
 * steps together by order id, so a replayed purchase is not handed over twice at once. Without
 * startup no listener is registered and update is not scheduled. Rebate cards and redeem records
 * are separate lists beside this flow.
 */
#include "billing/InAppPurchase.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/JsonUtility.h"
#include "billing/BillingLimits.h"
#include "billing/DecimalText.h"
#include "billing/LogMask.h"
#include "billing/RebateCardListText.h"
#include "billing/RedeemRecordText.h"
#include "billing/gmcl/Client.h"
#include "billing/gmcl/UserPointInfo.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/authentication/Authentication.h"
#include "network/port/OwnPort.h"
#include "network/webapi/WebApi.h"
#include "platform/android/billing/BillingProcessor.h"
#include "platform/android/billing/ProductConversion.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace jqv::billing {

namespace {

// The function-local static is built on first use and gives getInstance and destroyInstance the
// same slot, so a reset in one is seen by the other.
std::shared_ptr<InAppPurchase>& instanceSlot()
{
    static std::shared_ptr<InAppPurchase> s_pInstance;
    return s_pInstance;
}

// Waits are measured on the monotonic clock, so a change of the device's wall time neither ends
// them early nor prolongs them.
std::int64_t monotonicNow()
{
    return engine::Clock::current().monotonicNanoseconds();
}

// Shared by startup and shutdown, because the listener must be removed from the same event it was
// added to.
constexpr ReceiveEventType kPointUpdateEvent =
    ReceiveEventType::S_GMCL_UPDATE_USER_POINT_AFTER_PURCHASE_FOR_ANDROID;

// The "monthly_usage" of a product list answer; throws std::invalid_argument when a value is missing
// or of the wrong type.
MonthlyUsage usageOf(const json11::Json& json)
{
    const json11::Json& usage = json["monthly_usage"];
    MonthlyUsage read;
    read.price = json::tryGetJson11Value<std::int32_t>(usage["price"]);
    // "last_at" has to be a JSON string: "120" gives 120, while a bare 120 is of the wrong type
    // and throws. A text above 2147483647 stays at that value.
    read.lastAt = DecimalText::toInt(json::tryGetJson11Value<std::string>(usage["last_at"]));
    return read;
}

// Text that is not JSON, or has no "orderId" string, gives "". onPurchaseFinished does not record
// empty ids, so ending a hand-over with "" erases nothing.
std::string orderIdOf(const std::string& purchaseJson)
{
    std::string error;
    return json::getJsonStringValueOrDefault(json11::Json::parse(purchaseJson, error)["orderId"],
                                             std::string());
}

} // namespace

std::shared_ptr<InAppPurchase> InAppPurchase::getInstance()
{
    std::shared_ptr<InAppPurchase>& pInstance = instanceSlot();
    if (!pInstance) {
        auto* pCreated = new InAppPurchase();
        pCreated->autorelease();
        pInstance = cc_make_shared(pCreated);
    }
    return pInstance;
}

// Listeners and the scheduled update hold a raw `this`, so shutdown has to come before the
// reference is dropped. A later getInstance builds a new object, which needs its own startup.
void InAppPurchase::destroyInstance()
{
    std::shared_ptr<InAppPurchase>& pInstance = instanceSlot();
    if (pInstance) {
        pInstance->shutdown();
        pInstance.reset();
    }
}

InAppPurchase::~InAppPurchase() = default;

void InAppPurchase::startup()
{
    // A second call would register every listener again and each store event would then be handled
    // twice.
    if (m_started) {
        return;
    }
    m_started = true;
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, kUpdatePriority, false);
    EventListeners& store = event();
    store.addEventListener(EventType::AvailableProducts, this,
                           [this](const std::string& text) { onAvailableProducts(text); });
    store.addEventListener(EventType::PurchaseFinished, this,
                           [this](const std::string& text) { onPurchaseFinished(text); });
    store.addEventListener(EventType::PurchaseError, this,
                           [this](const std::string& text) { onPurchaseError(text); });
    store.addEventListener(EventType::PurchaseCancelled, this,
                           [this](const std::string& text) { onPurchaseCancelled(text); });
    store.addEventListener(EventType::ConsumeFinished, this,
                           [this](const std::string& text) { onConsumeFinished(text); });
    store.addEventListener(EventType::ConsumeError, this,
                           [this](const std::string& text) { onConsumeError(text); });
    NetworkManager::event[kPointUpdateEvent].addEventListener(
        this, [this](NetworkObject* pObject) { onUpdateUserPointAfterPurchaseFor(pObject); });
    // Comes last because the replayed purchases are reported through the listeners added above.
    CheckForPendingPurchase();
}

// Does nothing unless startup ran, and allows a later startup. Waiting callbacks, hand-overs and
// kept hooks stay as they are.
void InAppPurchase::shutdown()
{
    if (!m_started) {
        return;
    }
    m_started = false;
    event().removeEventListener(this);
    NetworkManager::event[kPointUpdateEvent].removeEventListener(this);
    engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
}

void InAppPurchase::update(float)
{
    // Store events go first, so an answer that is already queued is delivered before expireWaits
    // can declare its request overdue.
    Update();
    expireWaits();
    sendKeptHooks();
}

void InAppPurchase::expireWaits()
{
    const std::int64_t now = monotonicNow();
    // The time counts from requestProducts, so the web API's answer and the store's answer share
    // one limit. Without a waiting callback there is nothing to expire, and m_productsSince may be
    // old.
    if (m_productsCallback && now - m_productsSince >= kAnswerWaitLimitNanoseconds) {
        log::push(log::InAppPurchase, log::Warning, "[requestProducts] the store did not answer in time");
        finishProducts(kResult_Failure, std::vector<Product>());
    }
    // An order whose consume result does not come is forgotten after the limit, so a later replay
    // of it can be handed over again. erase returns the following entry, which keeps the iterator
    // valid while entries are removed.
    for (auto handOver = m_handOvers.begin(); handOver != m_handOvers.end();) {
        handOver = now - handOver->second >= kHandOverLimitNanoseconds ? m_handOvers.erase(handOver)
                                                                       : std::next(handOver);
    }
}

// Runs every frame and returns early until hooks wait, the game server client exists and a
// character is logged in (a CUID other than 0).
void InAppPurchase::sendKeptHooks()
{
    if (m_pendingHooks.empty() || !NetworkManager::getGmCl() ||
        FeaturePorts::get<OwnPort>().getLoginCUID() == 0) {
        return;
    }
    while (!m_pendingHooks.empty()) {
        // A copy, since pop_front destroys the queue's element before the purchase is logged and
        // sent.
        const gmcl::PurchaseInfo purchase = m_pendingHooks.front();
        m_pendingHooks.pop_front();
        log::push(log::InAppPurchase, log::Information, "sending the kept hook of order %s",
                  purchase.orderId.c_str());
        gmcl::Client::sendHookInAppPurchase(purchase);
    }
}

bool InAppPurchase::requestProducts(ProductsCallback callback)
{
    m_products.clear();
    if (m_productsCallback) {
        return false;
    }
    m_productsCallback = std::move(callback);
    m_productsSince = monotonicNow();
    // The reference captured by the answer's lambda keeps the object alive until the web API
    // answers, even if destroyInstance runs in between.
    const engine::RefPtr<InAppPurchase> pKept(this);
    webapi::Call(webapi::ApiType::InAppPurchase, webapi::RequestType::GET, "get_products",
                 {{"platform_type", "android"}, {"account_token", authentication::GetAccountToken()}},
                 [pKept](int status, const std::string& body) { pKept->onProductsResponse(status, body); });
    return true;
}

// The status is only logged; the body decides. Text that is not JSON parses to a null value, so
// the product list reads empty and usageOf throws, which ends the request as a failure.
void InAppPurchase::onProductsResponse(int status, const std::string& body)
{
    log::push(log::InAppPurchase, log::Information, "onProductsResponse %d", status);
    log::push(log::InAppPurchase, log::Debug, "onProductsResponse %d %s", status, body.c_str());
    std::string error;
    const json11::Json json = json11::Json::parse(body, error);
    std::vector<std::string> ids;
    std::vector<Product> products;
    const json11::Json::array& items = json["products"].array_items();
    for (const json11::Json& item : items) {
        // The check comes before the append, so exactly kMaxProducts are kept. It is reached only
        // when a further item exists, so the subtraction in the log cannot wrap below zero.
        if (products.size() == kMaxProducts) {
            log::push(log::InAppPurchase, log::Warning, "get_products: %zu products beyond %zu ignored",
                      items.size() - kMaxProducts, kMaxProducts);
            break;
        }
        products.push_back(WebApiJsonValueToProduct(item));
        ids.push_back(products.back().getId());
    }
    // Has to be stored before the store is asked, because onAvailableProducts looks up each store
    // product in this list.
    m_products = products;
    try {
        // Usage is required: when it cannot be read, the products read above are discarded too, so
        // the caller gets a failure with an empty list and zeroed usage.
        m_usage = usageOf(json);
    } catch (const std::invalid_argument& failure) {
        log::push(log::InAppPurchase, log::Error, "[requestProducts] Json error:%s", failure.what());
        m_products.clear();
        m_usage = MonthlyUsage();
        finishProducts(kResult_Failure, m_products);
        return;
    }
    // With no ids the store is not asked, and the callback runs at once with success.
    if (ids.empty()) {
        finishProducts(kResult_Success, std::vector<Product>());
        return;
    }
    // The callback keeps waiting from here; onAvailableProducts or the time limit in expireWaits
    // ends it.
    GetAvailableProducts(ids);
}

void InAppPurchase::finishProducts(Result result, const std::vector<Product>& products)
{
    // The member is emptied before the call, so the callback may start a new requestProducts
    // without being refused or having its new callback wiped. The explicit nullptr is needed
    // because a moved-from std::function has an unspecified state.
    ProductsCallback callback = std::move(m_productsCallback);
    m_productsCallback = nullptr;
    if (callback) {
        callback(result, products, m_usage);
    }
}

// Joins the store's products with the listed ones by id. The merged list goes only to the
// callback; m_products keeps the web API's view, which getProduct and getProducts return.
void InAppPurchase::onAvailableProducts(const std::string& text)
{
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    std::vector<Product> merged;
    const json11::Json::array& items = json["products"].array_items();
    std::size_t read = 0;
    for (const json11::Json& item : items) {
        // Counts items read, not items merged, so mismatched products use up the limit as well.
        if (read++ == kMaxProducts) {
            log::push(log::InAppPurchase, log::Warning,
                      "OnAvailableProducts: %zu products beyond %zu ignored", items.size() - kMaxProducts,
                      kMaxProducts);
            break;
        }
        const Product store = PlatformJsonValueToProduct(item);
        const Product* pListed = getProduct(store.getId());
        // A product the web API did not list has no point value to merge, so it is left out and
        // the rest go on.
        if (!pListed) {
            log::push(log::InAppPurchase, log::Error, "Product mismatch error %s:%s", store.getId().c_str(),
                      store.getName().c_str());
            continue;
        }
        // Price, id and message come from the store, points and name from the web API.
        merged.emplace_back(store.getPrice(), pListed->getPoint(), store.getId(), pListed->getName(),
                            store.getMessage());
    }
    if (m_productsCallback) {
        finishProducts(kResult_Success, merged);
    }
    // Gives orders whose earlier hand-over failed another try: their ids have left m_handOvers, so
    // onPurchaseFinished accepts them again.
    CheckForPendingPurchase();
}

void InAppPurchase::onPurchaseFinished(const std::string& text)
{
    const InAppPurchaseInfo info = GetInAppPurchaseInfo(text);
    // The store may report an order again while its receipt or consume is still under way; a
    // second hand-over would run beside the first.
    if (!info.orderId.empty() && isHandOverInFlight(info.orderId)) {
        log::push(log::InAppPurchase, log::Debug, "order %s is being handed over: replay skipped",
                  info.orderId.c_str());
        return;
    }
    if (m_handOvers.size() >= kMaxPendingPurchases) {
        log::push(log::InAppPurchase, log::Warning, "order %s skipped: %zu hand-overs in flight",
                  info.orderId.c_str(), m_handOvers.size());
        return;
    }
    if (!info.orderId.empty()) {
        // Recorded before the request goes out, so a replay arriving ahead of the answer is
        // already recognised.
        m_handOvers[info.orderId] = monotonicNow();
    }
    const engine::RefPtr<InAppPurchase> pKept(this);
    webapi::Call(webapi::ApiType::InAppPurchase, webapi::RequestType::POST, "provide_for_android",
                 {{"account_token", authentication::GetAccountToken()},
                  {"purchase_data", info.purchaseDataBase64},
                  {"signature", info.signature}},
                 [pKept, info](int status, const std::string& body) {
                     pKept->onBuyProductResponse(info, status, body);
                 });
    log::push(log::InAppPurchase, log::Information,
              "inAppPurchaseInfo. orderId %s, originalReceipt %s, signature %s", info.orderId.c_str(),
              LogMask::length(info.purchaseDataBase64).c_str(), LogMask::length(info.signature).c_str());
}

// Each refusal ends the hand-over, which lets a later replay try the order again. On success the
// order stays in m_handOvers and nothing is reported yet; the consume events do both.
void InAppPurchase::onBuyProductResponse(const InAppPurchaseInfo& info, int status, const std::string& body)
{
    const std::string& orderId = info.orderId;
    log::push(log::InAppPurchase, log::Information, "onBuyProductResponse %d", status);
    log::push(log::InAppPurchase, log::Debug, "onBuyProductResponse %d, %s", status, body.c_str());
    if (status < 200 || status > 299) {
        endHandOver(orderId);
        reportBuyResult(kBuyResult_NotCharged, Product());
        return;
    }
    std::string error;
    const json11::Json json = json11::Json::parse(body, error);
    int result = 0;
    try {
        // A body that is not JSON also ends in the catch, because "result" is then missing.
        result = json::tryGetJson11Value<std::int32_t>(json["result"]);
    } catch (const std::invalid_argument& failure) {
        log::push(log::InAppPurchase, log::Error, "[onPurchaseFinished] Json error:%s", failure.what());
        endHandOver(orderId);
        reportBuyResult(kBuyResult_NotCharged, Product());
        return;
    }
    if (result == 0) {
        endHandOver(orderId);
        reportBuyResult(kBuyResult_NotCharged, Product());
        return;
    }
    // An answer naming another order must not cause this purchase to be consumed, so it is
    // reported as a failed charge instead.
    if (json::getJsonStringValueOrDefault(json["order_id"], std::string()) != orderId) {
        endHandOver(orderId);
        reportBuyResult(kBuyResult_ChargeFailed, Product());
        return;
    }
    ConsumePurchase(info);
}

// Cleared before the call, so the callback may begin the next buyProduct. Replayed purchases
// usually have no callback waiting, and their result is then dropped.
void InAppPurchase::reportBuyResult(BuyResult result, const Product& product)
{
    BuyCallback callback = std::move(m_buyCallback);
    m_buyCallback = nullptr;
    if (callback) {
        callback(result, product);
    }
}

void InAppPurchase::endHandOver(const std::string& orderId)
{
    m_handOvers.erase(orderId);
}

bool InAppPurchase::isHandOverInFlight(const std::string& orderId) const
{
    return m_handOvers.count(orderId) != 0;
}

void InAppPurchase::onPurchaseCancelled(const std::string&)
{
    reportBuyResult(kBuyResult_Cancelled, Product());
}

void InAppPurchase::onPurchaseError(const std::string&)
{
    reportBuyResult(kBuyResult_PurchaseFailed, Product());
}

void InAppPurchase::onConsumeFinished(const std::string& text)
{
    const InAppPurchaseInfo info = GetInAppPurchaseInfo(text);
    endHandOver(info.orderId);
    if (const Product* pProduct = getProduct(info.productId)) {
        reportBuyResult(kBuyResult_Succeeded, *pProduct);
    } else {
        // The consume went through, but its product is not in the current list, for example when a
        // replay finishes before any list was loaded. The hook below is sent in both cases.
        reportBuyResult(kBuyResult_MaybeSucceeded, Product());
    }
    hookOrKeep(gmcl::PurchaseInfo{info.orderId, info.productId});
}

void InAppPurchase::hookOrKeep(const gmcl::PurchaseInfo& purchase)
{
    // A new hook joins the queue whenever older ones wait, which keeps them in order. The send is
    // tried only with a character logged in, and a send that returns false also leads to the
    // queue.
    if (m_pendingHooks.empty() && FeaturePorts::get<OwnPort>().getLoginCUID() != 0 &&
        gmcl::Client::sendHookInAppPurchase(purchase)) {
        return;
    }
    // A full queue drops the newcomer and keeps the older hooks.
    if (m_pendingHooks.size() == kMaxPendingHooks) {
        log::push(log::InAppPurchase, log::Warning, "hook of order %s dropped: %zu hooks wait already",
                  purchase.orderId.c_str(), kMaxPendingHooks);
        return;
    }
    log::push(log::InAppPurchase, log::Information, "hook of order %s kept until the game server is back",
              purchase.orderId.c_str());
    m_pendingHooks.push_back(purchase);
}

void InAppPurchase::onConsumeError(const std::string& text)
{
    endHandOver(orderIdOf(text));
    reportBuyResult(kBuyResult_ChargeFailed, Product());
}

void InAppPurchase::onUpdateUserPointAfterPurchaseFor(NetworkObject* pObject)
{
    const gmcl::UserPointInfo info = gmcl::UserPointInfo::from(pObject);
    switch (info.result) {
    case gmcl::UserPointInfo::kSuccess:
        FeaturePorts::get<OwnPort>().setPaymentPoint(info.point, info.freePoint);
        break;
    case gmcl::UserPointInfo::kFailure:
        // The store consumed the purchase but the server did not credit it.
        reportBuyResult(kBuyResult_NotCharged, Product());
        break;
    default:
        break;
    }
}

bool InAppPurchase::buyProduct(const Product& product, BuyCallback callback)
{
    if (m_buyCallback) {
        return false;
    }
    // Set before billing starts, so a result that arrives at once finds its callback.
    m_buyCallback = std::move(callback);
    RequestBilling(product.getId(), 0);
    return true;
}

// Null when the id is not listed. The pointer leads into m_products and is valid only until that
// list is next cleared or replaced.
const Product* InAppPurchase::getProduct(const std::string& id) const
{
    const auto found = std::find_if(m_products.begin(), m_products.end(),
                                    [&id](const Product& product) { return product.getId() == id; });
    return found == m_products.end() ? nullptr : &*found;
}

const Product* InAppPurchase::getProductByPoint(int point) const
{
    const auto found = std::find_if(m_products.begin(), m_products.end(),
                                    [point](const Product& product) { return product.getPoint() == point; });
    return found == m_products.end() ? nullptr : &*found;
}

bool InAppPurchase::requestQueldaRebateCardProductList(WebCallback callback)
{
    return webapi::Call(webapi::ApiType::RebateCard, webapi::RequestType::GET, "rebate_card", {},
                        std::move(callback));
}

void InAppPurchase::json2RebateCardProductData(const std::string& text)
{
    RebateCardListText::parse(text, m_rebateCards);
}

void InAppPurchase::setRebateCardProductData(
    const std::string& appleProductId, const std::string& description, const std::string& displayCurrency,
    const std::string& displayPrice, const std::string& googleProductId, int id, const std::string& name,
    int periodDay, int pointPerDay, int purchaseReward)
{
    // Filled by position, so the order must match the members of RebateCardDataObject; two swapped
    // strings would still compile. A card whose id is already listed is appended too, and lookups
    // return the earlier one.
    m_rebateCards.push_back(RebateCardDataObject{appleProductId, description, displayCurrency, displayPrice,
                                                 googleProductId, id, name, periodDay, pointPerDay,
                                                 purchaseReward});
}

const RebateCardDataObject* InAppPurchase::findRebateCardData(unsigned id) const
{
    for (const RebateCardDataObject& card : m_rebateCards) {
        // The signed id is compared as unsigned, so a card with id -1 is found under 4294967295.
        if (static_cast<unsigned>(card.id) == id) {
            return &card;
        }
    }
    return nullptr;
}

const RebateCardDataObject* InAppPurchase::getRebateObject(const std::string& appleProductId) const
{
    for (const RebateCardDataObject& card : m_rebateCards) {
        if (card.appleProductId == appleProductId) {
            return &card;
        }
    }
    return nullptr;
}

void InAppPurchase::restoreRedeemSaveData()
{
    // Cleared before loading, so records in memory that were not saved are lost.
    m_redeemRecords.clear();
    std::string stored;
    const bool found = LocalStorageUserAccessor::get(kAccountPurchaseRedeem, {"rebateCardId"}, stored);
    log::push(log::InAppPurchase, log::Debug, found ? "restoreSaveData:Success" : "restoreSaveData:Failure");
    RedeemRecordText::parse(stored, m_redeemRecords);
}

void InAppPurchase::createRedeemSaveData(const QZ::RedeemRet& answer)
{
    if (answer.redeemItems.empty()) {
        return;
    }
    std::size_t taken = 0;
    for (const QZ::RedeemItem& item : answer.redeemItems) {
        // The post-increment lets items 0 to kMaxRedeemItems - 1 through and stops at the next
        // one.
        if (taken++ == kMaxRedeemItems) {
            log::push(log::InAppPurchase, log::Warning, "redeem: %zu items beyond %zu ignored",
                      answer.redeemItems.size() - kMaxRedeemItems, kMaxRedeemItems);
            break;
        }
        // Whole seconds, with the fraction cut off: 1,999,999 microseconds give 1.
        const long now = static_cast<long>(engine::Clock::current().wallMicroseconds() / 1'000'000);
        createOneRedeemSaveData(item, now);
    }
    saveRedeemData();
}

// Changes memory only; a caller that wants the record kept has to call saveRedeemData afterwards,
// as createRedeemSaveData does once for all its items.
void InAppPurchase::createOneRedeemSaveData(const QZ::RedeemItem& item, long time)
{
    for (RedeemSaveDataObject& record : m_redeemRecords) {
        if (static_cast<unsigned>(record.rebateId) == item.rebateId) {
            record.remainingDays = item.remainingDays;
            record.lastAt = time;
            return;
        }
    }
    // Checked after the search, so a full list still updates the cards it already holds and
    // refuses only new ones.
    if (m_redeemRecords.size() == kMaxRedeemRecords) {
        log::push(log::InAppPurchase, log::Warning, "redeem record of card %u not kept: %zu records already",
                  item.rebateId, kMaxRedeemRecords);
        return;
    }
    m_redeemRecords.push_back(
        RedeemSaveDataObject{static_cast<int>(item.rebateId), item.remainingDays, time});
}

void InAppPurchase::saveRedeemData()
{
    const std::string text = RedeemRecordText::dump(m_redeemRecords);
    log::push(log::InAppPurchase, log::Debug, "arrayString = %s", text.c_str());
    // The name and key path must stay the same as in restoreRedeemSaveData, or saved records are
    // not found again.
    LocalStorageUserAccessor::set(kAccountPurchaseRedeem, {"rebateCardId"}, text);
    LocalStorageUserAccessor::save();
}

// Null without a record for the card. Appending or clearing records invalidates the pointer.
const RedeemSaveDataObject* InAppPurchase::findRedeemData(unsigned id) const
{
    for (const RedeemSaveDataObject& record : m_redeemRecords) {
        if (static_cast<unsigned>(record.rebateId) == id) {
            return &record;
        }
    }
    return nullptr;
}

} // namespace jqv::billing
