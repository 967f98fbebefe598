#pragma once

#include "EntranceSceneFixture.h"

#include "base/schedule/Synchronizer.h"
#include "network/port/PlatformPort.h"
#include "network/webapi/BaseUrlSource.h"
#include "platform/android/publisher_sdk/GlobalCallback.h"
#include "platform/android/publisher_sdk/QZPlatformSupport.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "platform/android/session/PlatformServicePort.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "game/testing/port/ScopedPort.h"
#include "standin/java/DesktopAppsFlyer.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/NativeEntries.h"
#include "standin/publisher/DesktopPublisherSdk.h"
#include "testing/http/HttpServer.h"

#include <memory>
#include <string>
#include <utility>

// Each web service under its own folder of the local server, named by its number.
class LocalTypedBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit LocalTypedBaseUrls(std::string url) : m_url(std::move(url)) {}
    // The stored address must end in a slash, as the number is appended directly: service 3 gets
    // the server's root followed by "3/".
    std::string baseUrl(jqv::webapi::ApiType api) const override
    {
        return m_url + std::to_string(static_cast<int>(api)) + "/";
    }

private:
    std::string m_url;
};

// The entrance scenes over the local HTTP server, with the publisher SDK stand-in answering on its
// own thread through the game's publisher wrapper.
class PublisherSceneFixture : public EntranceSceneFixture {
protected:
    PublisherSceneFixture()
    {
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        standin::JavaCallers::install(m_pJava);
        auto pEntries = std::make_unique<standin::NativeEntries>();
        pEntries->publisher = [](standin::PublisherCallback callback, const standin::JValue& result) {
            QZ::QZPlatformSupport::dispatch(callback, result);
        };
        standin::NativeEntries::install(std::move(pEntries));
        jqv::schedule::Synchronizer::initialize();
        queldaWrapper::Init();
    }
    ~PublisherSceneFixture() override
    {
        // Goes first, so that a late answer from the SDK's thread finds no callback of a finished
        // case. The rest is undone in the reverse order of the constructor.
        GlobalCallback::getInstance().setLoginCallback(nullptr);
        queldaWrapper::Terminate();
        jqv::schedule::Synchronizer::terminate();
        standin::NativeEntries::install(nullptr);
        standin::JavaCallers::install(nullptr);
    }

    // The package with the service host file naming the local server twice.
    void startLocalScenes()
    {
        const std::string url = m_server.url("/");
        startScenes(R"({"service":[{"name":"local","url":")" + url + R"("},{"name":"spare","url":")" + url +
                    R"("}]})");
    }

    static testkit::HttpAnswer answerOf(const std::string& body, int status = 200)
    {
        testkit::HttpAnswer answer;
        answer.status = status;
        answer.body = body;
        return answer;
    }

    // Declared ahead of m_localUrls, whose initializer asks the server for its address.
    testkit::HttpServer m_server;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_localUrls{
        std::make_unique<LocalTypedBaseUrls>(m_server.url("/"))};
    testkit::ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<jqv::PlatformServicePort>()};
    // Must stay above m_sdk and m_appsFlyer: both are built on the object it points to and are
    // destroyed before it.
    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    standin::DesktopPublisherSdk m_sdk{*m_pJava, standin::DesktopPublisherSdk::Settings()};
    standin::DesktopAppsFlyer m_appsFlyer{*m_pJava};
};
