#pragma once

#include "base/event/EventDispatcher.h"
#include "hud/MenuContentWindow.h"
#include "platform/android/publisher_sdk/QZTypes.h"
#include "shop/monthly_card/MonthlyCardBuyResultCode.h"
#include "shop/monthly_card/MonthlyCardGetListResult.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

// The shop page of the monthly cards: the publisher names the cards that may be bought, the game web
// API describes them, and one product object per card shows its name, price, description and days. A
// card is bought through the publisher's payment service and then redeemed: the redeem records are
// saved, the game server re-reads the points and one notice per redeemed card follows. A payment
// outcome sets the dialog state, which the next frame turns into a notice while the page closes.
// Main thread: the publisher glue hands its answers to the main thread.
class MonthlyCardPage : public MenuContentWindow {
public:
    enum EventType : int {
        kEvent_PageOpen = 1,
        kEvent_BuySuccess = 2,
        kEvent_Cancel = 3,
        kEvent_ParamError = 4,
        kEvent_NetworkError = 5,
        kEvent_TransactionClosedWithError = 6,
    };
    enum DialogState : int {
        kDialog_None = 0,
        kDialog_BuySuccess = 20,
        kDialog_Cancel = 30,
        kDialog_ParamError = 40,
        kDialog_NetworkError = 50,
        kDialog_OtherError = 60,
    };

    using EventCallback = std::function<void(engine::Ref*)>;
    using PageEvents = EventDispatcher<EventType, EventCallback>;

    static constexpr const char* kBasePath = "gui/shop/monthly_card/monthly_card_page_base.lua";
    static constexpr const char* kProductPath = "gui/shop/monthly_card/monthly_card_obj_product.lua";
    static constexpr float kProductGap = 5.0f;
    // A successful payment's rebate purchase answer is waited for this long.
    static constexpr std::int64_t kRebateWaitNanoseconds = 15'000'000'000;

    // Autoreleased; null when the page cannot be set up.
    static MonthlyCardPage* create(const engine::Rect& rect);

    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    PageEvents::ListenerHandle AddEventListener(EventType type, const void* pOwner, EventCallback callback);
    void RemoveEventListener(EventType type, const void* pOwner);
    void RemoveEventListener(EventType type, PageEvents::ListenerHandle handle);

    void buyCard(std::function<void(QZ::PurchaseRet&)> onPurchase,
                 std::function<void(QZ::RebatePurchaseRet&)> onRebatePurchase, int cardId);

    void callback_GetRebateIdList(const QZ::RebateIDsRet& ret);
    void callback_RebateCardProductList(int status, const std::string& body);
    void callBackRequestProductBuyForCard(QZ::PurchaseRet& ret);
    void callBackRebatePurchaseNotify(QZ::RebatePurchaseRet& ret);
    void queldaRedeemCallback(const QZ::RedeemRet& ret);
    void onRequestQueldaRebateCardProductList(int status, const std::string& body);

    // Reached by nothing of the page's own road.
    void requestProductList();
    void onBuyResult(int code);
    static std::string buyResultText(int code);

    // The cards as the publisher's ids and the redeem records make them.
    MonthlyCardGetListResult makeProductList() const;
    static std::string dialogText(int state);

    int getDialogState() const { return m_dialogState.load(); }
    int getCardId() const { return m_cardId; }
    bool isPurchaseOutstanding() const { return m_purchaseOutstanding; }
    gui::Component* getLayout() const { return m_pLayout; }
    gui::ScrollArea* getScrollArea() const { return m_pScrollArea; }
    gui::Button* getBackButton() const { return m_pBackButton; }
    const std::vector<engine::RefPtr<gui::Component>>& getProductObjects() const { return m_productObjects; }

private:
    MonthlyCardPage() = default;
    ~MonthlyCardPage() override;

    // The publisher's and the web's answers and the redeem notices hold the page, so a redeem under way
    // finishes after the page closed.
    std::shared_ptr<MonthlyCardPage> keepSelf();
    void buildProductList();
    void onGetProductList(const MonthlyCardGetListResult& result);
    gui::Component* buildProductObject(const MonthlyCardProduct& product);
    void setRedeemDialog(const QZ::RedeemRet& ret);
    void showRedeemNotice(const std::shared_ptr<std::vector<std::string>>& pTexts, std::size_t index);
    void upDateDialogState();
    void showLayoutAgain(const char* outcome);
    void closePage();
    // A notice whose button closes the page while it is still there.
    void popUpClosing(const std::string& text);
    void notify(EventType type, const char* line);

    void onCloseButtonTap(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onBuyButtonTap(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onQueldaMonthlyCardPageOpen(engine::Ref*);
    void onQueldaMonthlyCardPageBuySuccess(engine::Ref*);
    void onQueldaMonthlyCardPageCancel(engine::Ref*);
    void onQueldaMonthlyCardPageParamError(engine::Ref*);
    void onQueldaMonthlyCardPageNetworkError(engine::Ref*);
    void onQueldaMonthlyCardPageTransactionStatusClosedWithError(engine::Ref*);

    QZ::RedeemRet m_redeemRet;
    gui::Component* m_pLayout = nullptr;
    gui::ScrollArea* m_pScrollArea = nullptr;
    gui::Button* m_pBackButton = nullptr;
    PageEvents m_events;
    int m_rebateIdsFlag = -1;
    std::vector<std::uint32_t> m_rebateIds;
    std::atomic<int> m_dialogState{kDialog_None};
    int m_cardId = 0;
    // From the buy tap to the purchase's outcome: no second purchase meanwhile.
    bool m_purchaseOutstanding = false;
    // Monotonic nanoseconds of a successful payment whose rebate purchase answer has not come; 0 when
    // none is awaited.
    std::int64_t m_rebateAwaitedSince = 0;
    std::vector<engine::RefPtr<gui::Component>> m_productObjects;
};

} // namespace jqv
