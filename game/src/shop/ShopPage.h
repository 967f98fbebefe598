#pragma once

#include "base/event/EventDispatcher.h"
#include "base/object/CCCapsule.h"
#include "billing/InAppPurchase.h"
#include "hud/MenuContentWindow.h"
#include "platform/android/publisher_sdk/QZTypes.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Group;
class ScrollArea;
class SolidColorRectangle;
class WebView;
} // namespace jqv::gui

namespace jqv {

// The page on which the player buys payment points: the age question once, the (empty) product list
// page, the point products fetched through the in-app purchase singleton, and then the publisher's
// payment screen. The publisher's result becomes one of six page events; after a success the game
// server is asked to re-read the points, and the next frame shows the outcome in a pop-up whose
// button closes the page. Main thread: the publisher glue hands its answers to the main thread.
class ShopPage : public MenuContentWindow {
public:
    enum CallShopPageFrom : int { kCallShopPageFrom_Menu = 0, kCallShopPageFrom_OtherScreen = 1 };
    enum AgeCheckSelectType : int {
        kAgeCheckSelect_Over = 0,
        kAgeCheckSelect_Range = 1,
        kAgeCheckSelect_Under = 2
    };
    enum EventType : int {
        kEvent_PageOpen = 0,
        kEvent_BuySuccess = 1,
        kEvent_Cancel = 2,
        kEvent_ParamError = 3,
        kEvent_NetworkError = 4,
        kEvent_TransactionClosedWithError = 5,
    };
    enum PendingResult : int {
        kPending_None = 0,
        kPending_BuySuccess = 10,
        kPending_Cancel = 20,
        kPending_ParamError = 30,
        kPending_NetworkError = 40,
        kPending_TransactionClosedWithError = 50,
    };

    using EventCallback = std::function<void(engine::Ref*)>;
    using PageEvents = EventDispatcher<EventType, EventCallback>;

    static constexpr const char* kBasePath = "gui/shop/shop_pageBase.lua";
    static constexpr const char* kAgeCheckPath = "gui/shop/shop_windowAgeCheck.lua";
    static constexpr const char* kAgeCheckPhase2Path = "gui/shop/shop_windowAgeCheckPhase2.lua";
    static constexpr const char* kScrollListPath = "gui/shop/shop_windowScrollList.lua";
    static constexpr const char* kProductPath = "gui/shop/shop_objProduct.lua";
    static constexpr const char* kAgeUnder20Path = "gui/shop/shop_windowAgeUnder20.lua";
    static constexpr const char* kLawObjectPath = "gui/shop/shop_objLaw.lua";
    static constexpr const char* kBusinessLawPath = "gui/shop/shop_pageBusinessLaw.lua";
    static constexpr const char* kTextTable = "shop_text";

    // The data of a product row's buy button.
    class ShopProduct : public engine::Ref {
    public:
        // Autoreleased.
        static ShopProduct* create(const billing::Product& product);
        const billing::Product& getProduct() const { return m_product; }

    protected:
        ~ShopProduct() override = default;

    private:
        explicit ShopProduct(billing::Product product) : m_product(std::move(product)) {}
        billing::Product m_product;
    };

    // Autoreleased; null when the page cannot be set up (a missing layout or part, an unknown origin).
    static ShopPage* create(const engine::Rect& rect, int from);

    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    PageEvents::ListenerHandle AddEventListener(EventType type, const void* pOwner, EventCallback callback);
    void RemoveEventListener(EventType type, const void* pOwner);
    void RemoveEventListener(EventType type, PageEvents::ListenerHandle handle);

    void notifyQueldaShopPageOpen();
    void notifyQueldaShopBuySuccess();
    void notifyQueldaShopCancel();
    void notifyQueldaShopParamError();
    void notifyQueldaShopNetworkError();
    void notifyQueldaShopTransactionStatusClosedWithError();

    // The publisher's payment result.
    void callBackRequestProductBuy(QZ::PurchaseRet& ret);
    void callback_GetProductsInfoForAndroid(billing::InAppPurchase::Result result,
                                            const std::vector<billing::Product>& products,
                                            const billing::MonthlyUsage& usage);
    void requestProductBuy();

    // Reached by no button of this edition.
    void requestProductList();
    void callback_GetProductsInfo(billing::InAppPurchase::Result result,
                                  const std::vector<billing::Product>& products,
                                  const billing::MonthlyUsage& usage);
    void callback_BuyResult(billing::InAppPurchase::BuyResult result, const billing::Product& product);
    bool buildBuyStonePage_AgeUnder20();
    bool addBusinessLawObject();
    bool buildBuinessLawPage();

    // What a test or a screenshot looks at.
    int getPendingResult() const { return m_pendingResult.load(); }
    int getBoughtPoints() const { return m_boughtPoints; }
    bool getAgeFlag() const { return m_ageFlag; }
    bool isBusy() const { return m_busy; }
    bool isPaymentScreenOpen() const { return m_paymentScreenOpen; }
    gui::Component* getCurrentContent() const;
    gui::ScrollArea* getProductListArea() const { return m_pProductListArea; }
    gui::Component* getBusinessLawPage() const { return m_pBusinessLawPage; }
    gui::WebView* getBusinessLawWebView() const { return m_pWebView.get(); }
    // Texts of the outcome pop-ups, by pending result; "" for none.
    static std::string outcomeText(int pendingResult, int boughtPoints);

private:
    ShopPage() = default;
    ~ShopPage() override;

    struct BaseParts {
        gui::Component* pRoot = nullptr;
        gui::SolidColorRectangle* pBlackBG = nullptr;
        gui::Button* pBtnBack = nullptr;
        gui::Group* pContentCenter = nullptr;
    };

    // True when the base layout loaded; its parts may still be missing.
    bool loadBase(BaseParts& parts) const;
    void placeContent(const BaseParts& parts, gui::Component* pContent) const;
    bool setAttributesByOrigin();
    void replaceCurrentWindow(gui::Component* pWindow);
    bool takeBusy();
    // The product fetch and the publisher's payment answer hold the page until they came.
    std::shared_ptr<ShopPage> keepSelf();

    bool buildBuyStonePage_AgeCheck();
    bool buildBuyStonePage_AgeCheckPhase2(AgeCheckSelectType band);
    bool buildBuyStonePage_ProductList();
    bool buildBuyStonePage_Result();
    void requestProductListForAndroid();
    void addBusinessLawWebView();
    void removeBusinessLawWebView();
    void addListeners();
    void removeListeners();
    void reportPurchaseToAnalytics(int appPoints) const;
    void showOutcome(int pending);
    // The outcome pop-up, whose button closes the page while it is still there.
    void popUpOutcome(const std::string& text);

    void touchAgeCheckOver(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchAgeCheckRange(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchAgeCheckUnder(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchAgeCheckOverRangeUnder_Yes(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchAgeCheckOverRangeUnder_No(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchAgeCheckOverRangeUnder_Back(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchAgeUnder20_Yes(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchClosePage(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchProductListClose(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchProductList_Buy(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchBusinessLaw(gui::Component* pComponent, gui::EventArgs* pArgs);
    void touchBusinessLaw_Back(gui::Component* pComponent, gui::EventArgs* pArgs);
    void callback_showWebView(gui::Component* pComponent, gui::EventArgs* pArgs);
    void callback_hideWebView(gui::Component* pComponent, gui::EventArgs* pArgs);
    void callback_BuyResultMove();

    void onQueldaShopPageOpen(engine::Ref*);
    void onQueldaShopBuySuccess(engine::Ref*);
    void onQueldaShopCancel(engine::Ref*);
    void onQueldaShopParamError(engine::Ref*);
    void onQueldaShopNetworkError(engine::Ref*);
    void onQueldaShopTransactionStatusClosedWithError(engine::Ref*);

    // Written by the page's listeners, read and cleared by the per-frame update.
    std::atomic<int> m_pendingResult{kPending_None};
    int m_boughtPoints = 0;
    PageEvents m_events;
    gui::ScrollArea* m_pProductListArea = nullptr;
    gui::Component* m_pBusinessLawPage = nullptr;
    engine::RefPtr<gui::WebView> m_pWebView;
    bool m_ageFlag = true;
    bool m_busy = false;
    int m_from = kCallShopPageFrom_Menu;
    // From the payment screen's opening to its result: no second screen meanwhile.
    bool m_paymentScreenOpen = false;
    // Between onEnter and onExit, while the page's listeners are registered.
    bool m_listening = false;
};

} // namespace jqv
