#include "EntranceSceneFixture.h"

#include "entrance/ReleaseScene_GetHostEntry.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/ReleaseScene_QueldaPlatform.h"
#include "entrance/ReleaseScene_Splash.h"
#include "entrance/ReleaseScene_Title.h"
#include "entrance/ReleaseScene_WorldSelector.h"
#include "entrance/login/AuthComponent.h"
#include "entrance/login/UserPolicyComponent.h"
#include "gui/Button.h"
#include "network/hostentry/HostEntry.h"
#include "platform/android/publisher_sdk/GlobalCallback.h"
#include "platform/android/publisher_sdk/QZPlatformSupport.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "platform/android/session/PlatformServicePort.h"
#include "system/schedule/Synchronizer.h"

#include "engine/net/CurlTransport.h"
#include "standin/java/DesktopAppsFlyer.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/NativeEntries.h"
#include "standin/publisher/DesktopPublisherSdk.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

namespace {

class EntranceChainTest : public EntranceSceneFixture {
protected:
    static jqv::gui::Button* findButton(engine::Node* pNode, const std::string& text)
    {
        auto* pButton = dynamic_cast<jqv::gui::Button*>(pNode);
        if (pButton && pButton->getNormalLabel() && pButton->getNormalLabel()->getText() == text) {
            return pButton;
        }
        for (engine::Node* pChild : pNode->getChildren()) {
            if (jqv::gui::Button* pFound = findButton(pChild, text)) {
                return pFound;
            }
        }
        return nullptr;
    }
};

TEST_F(EntranceChainTest, TouchesLeadFromTheHostSelectorToThePublisherLoginOnTheWorldHost)
{
    startScenes();
    m_pWeb->answer("7/", 200, hostEntry("running", {{"w1", 1, true}, {"w2", 2, true}}));
    jqv::SceneManager::changeScene(jqv::ReleaseScene_HostSelector::create(), nullptr);
    harness().step(3);
    auto* pSelector = current<jqv::ReleaseScene_HostSelector>();
    ASSERT_NE(pSelector, nullptr);
    jqv::gui::Button* pHost = findButton(pSelector, "local");
    ASSERT_NE(pHost, nullptr);

    tapOn(pHost);
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_Splash>());
    harness().runFor(1.5);
    harness().tap(engine::Vec2(360, 640));
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_Title>());
    auto* pTitle = current<jqv::ReleaseScene_Title>();
    ASSERT_TRUE(runUntil(
        [pTitle] { return pTitle->getTapStartButton() && pTitle->getTapStartButton()->isTouchEnabled(); },
        6.0));
    tapOn(pTitle->getTapStartButton());

    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_GetHostEntry>(3.0));
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_QueldaPlatform>(3.0));
    EXPECT_EQ(m_pWeb->requests().front(), "GET /7/");
    EXPECT_EQ(jqv::HostEntry::getCurrentHostName(), "w1");
    EXPECT_TRUE(log().contains("ReleaseScene_TitleE"));
}

} // namespace

namespace {

// Each web service under its own folder of the local server, named by its number.
class LocalTypedBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit LocalTypedBaseUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType api) const override
    {
        return m_url + std::to_string(static_cast<int>(api)) + "/";
    }

private:
    std::string m_url;
};

// The entrance over the local HTTP server and the publisher SDK stand-in answering on its own thread.
class EntranceLocalChainTest : public EntranceChainTest {
protected:
    EntranceLocalChainTest()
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
    ~EntranceLocalChainTest() override
    {
        GlobalCallback::getInstance().setLoginCallback(nullptr);
        queldaWrapper::Terminate();
        jqv::schedule::Synchronizer::terminate();
        standin::NativeEntries::install(nullptr);
        standin::JavaCallers::install(nullptr);
    }

    static testkit::HttpAnswer answerOf(const std::string& body)
    {
        testkit::HttpAnswer answer;
        answer.body = body;
        return answer;
    }

    testkit::HttpServer m_server;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_localUrls{
        std::make_unique<LocalTypedBaseUrls>(m_server.url("/"))};
    testkit::ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<jqv::PlatformServicePort>()};
    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    standin::DesktopPublisherSdk m_sdk{*m_pJava, standin::DesktopPublisherSdk::Settings()};
    standin::DesktopAppsFlyer m_appsFlyer{*m_pJava};
};

TEST_F(EntranceLocalChainTest, TouchesLeadFromTheHostSelectorThroughThePublisherLoginToTheWorldSelector)
{
    const std::string url = m_server.url("/");
    startScenes(R"({"service":[{"name":"local","url":")" + url + R"("},{"name":"spare","url":")" + url +
                R"("}]})");
    m_server.answer("/7/", answerOf(hostEntry("running", {{"w1", 1, true}, {"w2", 2, true}})));
    m_server.answer("/8/", answerOf(R"({"service":"running"})"));
    m_server.answer("/16/exists", answerOf(R"({"exists":0})"));
    jqv::SceneManager::changeScene(jqv::ReleaseScene_HostSelector::create(), nullptr);
    harness().step(3);
    auto* pSelector = current<jqv::ReleaseScene_HostSelector>();
    ASSERT_NE(pSelector, nullptr);
    tapOn(findButton(pSelector, "local"));
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_Splash>());
    harness().runFor(1.5);
    harness().tap(engine::Vec2(360, 640));
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_Title>());
    auto* pTitle = current<jqv::ReleaseScene_Title>();
    ASSERT_TRUE(runUntil(
        [pTitle] { return pTitle->getTapStartButton() && pTitle->getTapStartButton()->isTouchEnabled(); },
        6.0));
    tapOn(pTitle->getTapStartButton());
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_QueldaPlatform>(5.0));

    auto* pLogin = current<jqv::ReleaseScene_QueldaPlatform>();
    ASSERT_TRUE(runUntil(
        [pLogin] { return pLogin->getAuthComponent() && pLogin->getAuthComponent()->isVisible(); }, 5.0));
    tapOn(pLogin->getPolicyComponent()->getCheckBoxOff());
    harness().step(2);
    tapOn(pLogin->getAuthComponent()->getQueldaButton());
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_WorldSelector>(10.0));
    EXPECT_EQ(m_server.requestLines(),
              (std::vector<std::string>{"GET /7/", "GET /16/exists?open_id=desktop-open-id", "GET /8/"}));
    EXPECT_TRUE(log().contains("QZPlatformSupport::_OnLoginNotify"));
    EXPECT_TRUE(log().contains("onQueldaRegisteredAccountSuccess called"));
}

} // namespace
