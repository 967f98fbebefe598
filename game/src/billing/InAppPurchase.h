#pragma once

#include "billing/MonthlyUsage.h"
#include "billing/RebateCardDataObject.h"
#include "billing/RedeemSaveDataObject.h"
#include "billing/gmcl/PurchaseInfo.h"
#include "platform/android/billing/InAppPurchaseInfo.h"
#include "platform/android/billing/Product.h"
#include "platform/android/publisher_sdk/QZTypes.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jqv {
class NetworkObject;
}

namespace jqv::billing {

// The process-wide driver of store purchases: the point products of the game web API merged with
// the store's view of them, the hand-over of every purchase the store reports (or still holds) to
// the web API as a receipt, the consume, the game server's hook and its point update. It also keeps
// the monthly card products and the redeem records. Main thread: the store's events arrive through
// the billing queue drained by `update`, web answers and network events on the main thread.
class InAppPurchase : public engine::Ref {
public:
    static constexpr int kUpdatePriority = 40;

    enum Result : int { kResult_Success = 0, kResult_Failure = 1 };

    enum BuyResult : int {
        kBuyResult_Succeeded = 0,
        kBuyResult_MaybeSucceeded = 1,
        kBuyResult_Cancelled = 2,
        kBuyResult_PurchaseFailed = 3,
        kBuyResult_NotCharged = 4,
        kBuyResult_ChargeFailed = 5,
        kBuyResult_AlreadyProceeded = 6,
    };

    using ProductsCallback = std::function<void(Result, const std::vector<Product>&, const MonthlyUsage&)>;
    using BuyCallback = std::function<void(BuyResult, const Product&)>;
    using WebCallback = std::function<void(int status, const std::string& body)>;

    // Made on first use and kept until the process ends.
    static std::shared_ptr<InAppPurchase> getInstance();
    // Shuts the singleton down and forgets it; start-up never calls it (the offered shut-down and
    // the tests do).
    static void destroyInstance();

    // The per-frame update at kUpdatePriority, the store's six listeners and the point-update
    // listener, then the replay of every purchase the store still holds.
    void startup();
    void shutdown();
    // Delivers the store's queued events, ends the waits that ran out and sends the kept hooks once
    // the game server and a character are there.
    virtual void update(float dt);

    bool enabled() const { return true; }
    bool isBuyable(const Product&, int) const { return true; }

    // False when a product request already waits (the product list is emptied all the same); true
    // once the request is on its way. The callback runs once: at once for an empty list, on the
    // store's answer, on a failure, or with kResult_Failure after 15 s without the store's answer.
    bool requestProducts(ProductsCallback callback);
    // False when a purchase already waits; nothing of this edition calls it.
    bool buyProduct(const Product& product, BuyCallback callback);
    const Product* getProduct(const std::string& id) const;
    const Product* getProductByPoint(int point) const;
    const std::vector<Product>& getProducts() const { return m_products; }
    bool isProductRequestWaiting() const { return static_cast<bool>(m_productsCallback); }

    void onAvailableProducts(const std::string& text);
    void onPurchaseFinished(const std::string& text);
    void onPurchaseCancelled(const std::string& text);
    void onPurchaseError(const std::string& text);
    void onConsumeFinished(const std::string& text);
    void onConsumeError(const std::string& text);
    void onUpdateUserPointAfterPurchaseFor(NetworkObject* pObject);

    // Consumed purchases whose hook waits for the game server, oldest first.
    const std::deque<gmcl::PurchaseInfo>& getPendingHooks() const { return m_pendingHooks; }
    bool isHandOverInFlight(const std::string& orderId) const;

    // The monthly cards. True when the "rebate_card" request went out; the callback gets the
    // answer's status and body.
    bool requestQueldaRebateCardProductList(WebCallback callback);
    // Replaces the card list from a "rebate_card" body; a body that is not JSON changes nothing.
    void json2RebateCardProductData(const std::string& text);
    void setRebateCardProductData(const std::string& appleProductId, const std::string& description,
                                  const std::string& displayCurrency, const std::string& displayPrice,
                                  const std::string& googleProductId, int id, const std::string& name,
                                  int periodDay, int pointPerDay, int purchaseReward);
    void clearRebateCardProductList() { m_rebateCards.clear(); }
    const std::vector<RebateCardDataObject>& getRebateCardProductList() const { return m_rebateCards; }
    const RebateCardDataObject* findRebateCardData(unsigned id) const;
    const RebateCardDataObject* getRebateObject(const std::string& appleProductId) const;

    // The redeem records, kept in the account's storage.
    void restoreRedeemSaveData();
    // Updates or appends one record per item of the answer, stamped with the wall clock's second,
    // and saves; an answer without items changes nothing.
    void createRedeemSaveData(const QZ::RedeemRet& answer);
    void createOneRedeemSaveData(const QZ::RedeemItem& item, long time);
    void saveRedeemData();
    const RedeemSaveDataObject* findRedeemData(unsigned id) const;
    const std::vector<RedeemSaveDataObject>& getRedeemDataList() const { return m_redeemRecords; }
    void clearRedeemSaveDataList() { m_redeemRecords.clear(); }

protected:
    InAppPurchase() = default;
    ~InAppPurchase() override;

private:
    void onProductsResponse(int status, const std::string& body);
    void onBuyProductResponse(const InAppPurchaseInfo& info, int status, const std::string& body);
    void finishProducts(Result result, const std::vector<Product>& products);
    void reportBuyResult(BuyResult result, const Product& product);
    void endHandOver(const std::string& orderId);
    void hookOrKeep(const gmcl::PurchaseInfo& purchase);
    void expireWaits();
    void sendKeptHooks();

    std::vector<Product> m_products;
    MonthlyUsage m_usage;
    ProductsCallback m_productsCallback;
    BuyCallback m_buyCallback;
    std::vector<RebateCardDataObject> m_rebateCards;
    std::vector<RedeemSaveDataObject> m_redeemRecords;
    // Monotonic nanoseconds at which the product request began.
    std::int64_t m_productsSince = 0;
    // Order ids whose receipt is with the web API or whose consume is on its way, with the
    // monotonic nanoseconds at which the hand-over began.
    std::map<std::string, std::int64_t> m_handOvers;
    std::deque<gmcl::PurchaseInfo> m_pendingHooks;
    bool m_started = false;
};

} // namespace jqv::billing
