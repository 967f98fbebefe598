#pragma once

#include "../hud/NotifyFixture.h"
#include "../network/NetworkTestLog.h"

#include "base/schedule/Synchronizer.h"
#include "billing/InAppPurchase.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/LabelTTF.h"
#include "gui/WindowManager.h"
#include "network/NetworkManager.h"
#include "network/webapi/BaseUrlSource.h"
#include "platform/android/billing/BillingProcessor.h"
#include "platform/android/publisher_sdk/GlobalCallback.h"
#include "platform/android/publisher_sdk/QZPlatformSupport.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "game/testing/gui/LayoutWithout.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "standin/java/DesktopAppsFlyer.h"
#include "standin/java/DesktopBillingProcessor.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/JavaThread.h"
#include "standin/java/NativeEntries.h"
#include "standin/publisher/DesktopPublisherSdk.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/http/HttpServer.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The shop's pages over fixture layouts and texts: the notice pop-ups, the window stack, the account's
// storage, the publisher SDK stand-in on its own thread (answers held until deliver()), the analytics
// helper, the web API at a local server and the scripted game server on 127.0.0.1.
class ShopFixture : public NotifyFixture {
protected:
    static constexpr const char* kOpenId = "OID1234-openid";
    static constexpr const char* kAccessToken = "AT5678-token";
    static constexpr std::uint32_t kPointUpdateId = 0x86007d2b;

    class LocalUrls : public jqv::webapi::BaseUrlSource {
    public:
        explicit LocalUrls(std::string url) : m_url(std::move(url)) {}
        std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

    private:
        std::string m_url;
    };

    // A game begun whose login runs are the test's own: the test logs in again itself after a lost
    // connection, and the publisher login stands in for authentication, so nothing here starts or
    // ends a run of the login flow.
    class StartedLogin : public testkit::StartedLogin {
    public:
        void startRelogin() override { ++reloginStarts; }

        int reloginStarts = 0;
    };

    ShopFixture()
    {
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        standin::JavaCallers::install(m_pJava);
        auto pEntries = std::make_unique<standin::NativeEntries>();
        pEntries->publisher = [](standin::PublisherCallback callback, const standin::JValue& result) {
            QZ::QZPlatformSupport::dispatch(callback, result);
        };
        pEntries->billingEvent = &jqv::billing::onDispatchEvent;
        standin::NativeEntries::install(std::move(pEntries));
        jqv::schedule::Synchronizer::initialize();
        queldaWrapper::Init();
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("A");
    }

    ~ShopFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
        jqv::billing::InAppPurchase::destroyInstance();
        m_javaThread.waitIdle();
        jqv::billing::Update();
        m_game.network().terminate();
        GlobalCallback& slots = GlobalCallback::getInstance();
        slots.setPurchaseCallback(nullptr);
        slots.setRebatePurchaseCallback(nullptr);
        slots.setRedeemCallback(nullptr);
        slots.setRebateIdListCallback(nullptr);
        queldaWrapper::Terminate();
        jqv::LocalizeText::terminate();
        jqv::LocalStorageUserAccessor::terminate();
        jqv::schedule::Synchronizer::terminate();
        standin::NativeEntries::install(nullptr);
        standin::JavaCallers::install(nullptr);
    }

    static std::string fixture(const std::string& name)
    {
        std::ifstream in(testkit::sourcePath(VARDEL_SHOP_LAYOUT_DIR) + "/" + name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The fixture layout, without the part (when one is named) when it is the layout `leftOutOf` names.
    static std::string layoutFixture(const std::string& name, const std::string& leftOutOf,
                                     const std::string& part)
    {
        return name == leftOutOf && !part.empty() ? testkit::layoutWithout(fixture(name), part)
                                                  : fixture(name);
    }

    // The layouts (the one `leftOutOf` names without its `part`), the texts, then the HUD, the window
    // stack and the publisher login.
    void startShop(const std::string& leftOutOf = "", const std::string& part = "")
    {
        const char* const layouts[][2] = {
            {"gui/shop/shop_pageBase.lua", "shop_pageBase.lua"},
            {"gui/shop/shop_windowAgeCheck.lua", "shop_windowAgeCheck.lua"},
            {"gui/shop/shop_windowAgeCheckPhase2.lua", "shop_windowAgeCheckPhase2.lua"},
            {"gui/shop/shop_windowScrollList.lua", "shop_windowScrollList.lua"},
            {"gui/shop/shop_pageBusinessLaw.lua", "shop_pageBusinessLaw.lua"},
            {"gui/shop/monthly_card/monthly_card_page_base.lua", "monthly_card_page_base.lua"},
            {"gui/shop/monthly_card/monthly_card_obj_product.lua", "monthly_card_obj_product.lua"},
        };
        for (const auto& layout : layouts) {
            package().file(layout[0], layoutFixture(layout[1], leftOutOf, part));
        }
        package()
            .file("gui/shop/button.png", png(100, 60, engine::Color4B(60, 160, 90, 255)))
            .file("gui/shop/button_off.png", png(100, 60, engine::Color4B(90, 90, 90, 255)))
            .file("gui/shop/band.png", png(400, 120, engine::Color4B(70, 110, 200, 255)))
            .file("json_resource/shop_text.json", kTexts);
        start();
        jqv::LocalizeText::initialize({"./json_resource/shop_text.json"});
        // The window layer covers the screen, as the HUD's does.
        m_pWindowRoot = jqv::cc_make_shared(addRoot(3));
        m_pWindowRoot->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pWindowRoot->setContentSize(engine::Size(720.0f, 1280.0f));
        jqv::gui::WindowManager::linkToRender(m_pWindowRoot);
        queldaWrapper::Login(QZ::kPlatformQuelda);
        deliver();
        m_store.addProduct("jqv.point.300", {"NT$90", "300 stones", "d"});
        m_store.addProduct("jqv.point.100", {"NT$30", "100 stones", "d"});
        jqv::billing::InAppPurchase::getInstance()->startup();
    }

    // The SDK's held answers go out on its thread; the frames after hand them on to the game.
    void deliver()
    {
        m_sdk.deliverPending();
        harness().step(2);
    }

    // Frames until the store's thread and the web API have answered and `done` holds.
    bool settle(const std::function<bool()>& done)
    {
        return harness().runUntil(
            [&] {
                m_javaThread.waitIdle();
                return done();
            },
            100000);
    }

    void logInToGameServer() { m_game.login(); }

    // The point update requests the game server received, byte for byte.
    std::vector<std::string> pointUpdates() const { return m_game.sentBytes(kPointUpdateId); }

    static std::string pointUpdateBytes()
    {
        return testkit::GameProcedureWriter(kPointUpdateId).text(kOpenId).u32(2).text(kAccessToken).bytes();
    }

    // The texts of the pop-ups the layer of the type shows, oldest first.
    static std::vector<std::string> popUps(NotifyWindow::NotifyWindowType type)
    {
        std::vector<std::string> texts;
        jqv::gui::Button* pLayer = NotifyWindow::getAddTargetLayer(type);
        if (!pLayer) {
            return texts;
        }
        for (engine::Node* pChild : pLayer->getChildren()) {
            auto* pPopUp = dynamic_cast<jqv::gui::Component*>(pChild);
            auto* pLabel =
                pPopUp ? pPopUp->findChildComponentByName<jqv::gui::LabelTTF>("LabelMsg") : nullptr;
            if (pLabel) {
                texts.push_back(pLabel->getText());
            }
        }
        return texts;
    }

    // Presses the OK button of the oldest pop-up of the layer and lets it close.
    void pressOk(NotifyWindow::NotifyWindowType type)
    {
        jqv::gui::Button* pLayer = NotifyWindow::getAddTargetLayer(type);
        ASSERT_NE(pLayer, nullptr);
        ASSERT_FALSE(pLayer->getChildren().empty());
        auto* pPopUp = dynamic_cast<jqv::gui::Component*>(pLayer->getChildren().front());
        ASSERT_NE(pPopUp, nullptr);
        auto* pButton = pPopUp->findChildComponentByName<jqv::gui::Button>("BtnClose");
        ASSERT_NE(pButton, nullptr);
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        harness().runFor(1.0);
    }

    static void tap(jqv::gui::Component* pComponent)
    {
        ASSERT_NE(pComponent, nullptr);
        pComponent->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    template <class Window> std::shared_ptr<Window> openedWindow()
    {
        harness().step(2);
        return jqv::gui::WindowManager::searchWindow<Window>();
    }

    static testkit::HttpAnswer answerOf(int status, const std::string& body)
    {
        testkit::HttpAnswer answer;
        answer.status = status;
        answer.body = body;
        return answer;
    }

    static standin::DesktopPublisherSdk::Settings sdkSettings()
    {
        standin::DesktopPublisherSdk::Settings settings;
        settings.openId = kOpenId;
        settings.accessToken = kAccessToken;
        settings.holdAnswers = true;
        // The publisher's payment screen sells the smaller pack, so that its stones tell it apart.
        settings.products = {{"魔晶石", 100}};
        return settings;
    }

    static constexpr const char* kTexts = R"({"shopText": {
        "age_check": {"over": "Over 20?", "range": "16 to 19?", "under": "Under 16?"},
        "age_warning": {"over": "Warn over", "range": "Warn range", "under": "Warn under"},
        "stone_buy_result01": "You got ", "stone_buy_result02": " stones.",
        "stone_buy_canceled": "Cancelled.", "stone_buy_purchase_failed": "Purchase failed.",
        "stone_getlist_failed": "No list.", "stone_buy_maybe_succeeded": "Maybe bought.",
        "stone_buy_purchased_but_not_charged": "Not charged.", "stone_buy_charge_failed": "Charge failed.",
        "stone_buy_already_proceeded": "Already done."},
        "monthly_card": {"buy_maybe_succeeded": "Card bought.", "buy_maybe_cancel": "Card cancelled.",
        "buy_maybe_failure": "Card failed.", "buy_maybe_charge_succeeded": "Card charged.",
        "buy_maybe_charge_failed": "Card charge failed.", "buy_maybe_but_not_charged": "Card not charged.",
        "buy_maybe_already_proceeded": "Card already done.", "get_expiry_date_unknown": "Date unknown",
        "remaining_days_format": "%d days remain", "getlist_failed": "No cards.",
        "login_redeem": "%s days left"}})";

    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    standin::DesktopPublisherSdk m_sdk{*m_pJava, sdkSettings()};
    standin::DesktopAppsFlyer m_appsFlyer{*m_pJava};
    standin::JavaThread m_javaThread;
    standin::DesktopBillingProcessor m_store{*m_pJava, m_javaThread};
    testkit::TemporaryDirectory m_data{"shop-storage"};
    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{std::make_unique<LocalUrls>(m_web.url("/"))};
    testkit::LoggedInGame m_game{harness(), std::make_unique<StartedLogin>()};
    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
};
