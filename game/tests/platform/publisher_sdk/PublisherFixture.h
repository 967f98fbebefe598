#pragma once

#include "../../system/LogCapture.h"

#include "base/schedule/Synchronizer.h"
#include "network/webapi/BaseUrlSource.h"
#include "platform/android/publisher_sdk/GlobalCallback.h"
#include "platform/android/publisher_sdk/QZPlatform.h"
#include "platform/android/publisher_sdk/QZPlatformSupport.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "standin/java/DesktopAppsFlyer.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/NativeEntries.h"
#include "standin/publisher/DesktopPublisherSdk.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>

// Every web service at one base URL: the local server's.
class LocalBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit LocalBaseUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

private:
    std::string m_url;
};

// The publisher SDK stand-in on its own thread, answering on a Java side with the analytics helper,
// the game's publisher wrapper initialised over it, the main-thread call queue on a headless engine,
// the web API pointed at a local server, and every log line captured. The SDK's answers wait until
// deliver(); the glue's callbacks start with empty slots.
class PublisherFixture : public ::testing::Test {
protected:
    static constexpr const char* kOpenId = "OPENID-SECRET-7f3a9c";
    static constexpr const char* kAccessToken = "ACCESS-TOKEN-SECRET-91b2";
    static constexpr const char* kFacebookToken = "FACEBOOK-TOKEN-SECRET-55d0";
    static constexpr const char* kReceipt = "RECEIPT-SECRET-0042";

    PublisherFixture()
    {
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        standin::JavaCallers::install(m_pJava);
        auto pEntries = std::make_unique<standin::NativeEntries>();
        pEntries->publisher = [](standin::PublisherCallback callback, const standin::JValue& result) {
            QZ::QZPlatformSupport::dispatch(callback, result);
        };
        standin::NativeEntries::install(std::move(pEntries));
        jqv::schedule::Synchronizer::initialize();
        clearSlots();
        queldaWrapper::Init();
    }
    ~PublisherFixture() override
    {
        clearSlots();
        // The glue outlives the test: it must not keep a Java side whose SDK is gone.
        queldaWrapper::Terminate();
        EXPECT_TRUE(m_pJava->mismatches().empty()) << m_pJava->mismatches().front();
        jqv::schedule::Synchronizer::terminate();
        standin::NativeEntries::install(nullptr);
        standin::JavaCallers::install(nullptr);
    }

    static standin::DesktopPublisherSdk::Settings sdkSettings()
    {
        standin::DesktopPublisherSdk::Settings settings;
        settings.openId = kOpenId;
        settings.accessToken = kAccessToken;
        settings.facebookAccessToken = kFacebookToken;
        settings.holdAnswers = true;
        return settings;
    }

    static void clearSlots()
    {
        GlobalCallback& slots = GlobalCallback::getInstance();
        slots.setLoginCallback(nullptr);
        slots.setPurchaseCallback(nullptr);
        slots.setRebatePurchaseCallback(nullptr);
        slots.setRedeemCallback(nullptr);
        slots.setRebateIdListCallback(nullptr);
        slots.setFriendGroupsCallback(nullptr);
        slots.setAppFriendGroupsCallback(nullptr);
        slots.setGroupFriendsInfoCallback(nullptr);
    }

    // The SDK's waiting answers go out on its thread; the frames after hand them on to the game.
    void deliver()
    {
        m_sdk.deliverPending();
        m_harness.step(2);
    }

    void logIn(QZ::ePlatform platform = QZ::kPlatformQuelda)
    {
        queldaWrapper::Login(platform);
        deliver();
    }

    static testkit::HttpAnswer answerOf(int status, const std::string& body)
    {
        testkit::HttpAnswer answer;
        answer.status = status;
        answer.body = body;
        return answer;
    }

    bool isMainThread() const { return std::this_thread::get_id() == m_mainThread; }

    static jqv::log::LogOptions allSeverities()
    {
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        return options;
    }

    const std::thread::id m_mainThread = std::this_thread::get_id();
    engine::testing::Harness m_harness;
    LogCapture m_log{allSeverities()};
    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_baseUrls{
        std::make_unique<LocalBaseUrls>(m_web.url("/"))};
    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    standin::DesktopPublisherSdk m_sdk{*m_pJava, sdkSettings()};
    standin::DesktopAppsFlyer m_appsFlyer{*m_pJava};
};
