/*
 * Checks the platform side of the HUD: opening the support page in the device's browser, naming
 * the login platform and syncing the push option. The surroundings are replaced at their edges,
 * with a Java method defined by the test and a local web server, while PushNotification is the
 * real singleton, initialized and terminated around each test.
 */
#include "startup/adapters/hud/HudPlatformServices.h"

#include "network/hostentry/HostEntry.h"
#include "network/webapi/BaseUrlSource.h"
#include "platform/android/push_notification/PushNotification.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/platform/ScopedApplication.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::HudPlatformServices;
using jqv::push_notification::PushNotification;

class HudPlatformServicesTest : public ::testing::Test {
protected:
    HudPlatformServicesTest() { PushNotification::getInstance()->initialize(); }
    ~HudPlatformServicesTest() override { PushNotification::getInstance()->terminate(); }

    engine::testing::Harness m_harness;
};

// Gives the same address for every API type, so whichever one is asked for leads to the test's
// local server.
class CommunityUrl : public jqv::webapi::BaseUrlSource {
public:
    explicit CommunityUrl(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

private:
    std::string m_url;
};

TEST_F(HudPlatformServicesTest, TheSupportPageOpensTheInquiryFormInTheBrowser)
{
    engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
    testkit::ScopedApplication application{testkit::ScopedApplication::Values{}};
    std::vector<std::string> opened;
    // Takes the place of the Java browser call: it records the address and reports success.
    application.java().define("com/tornav/jqv/nativebrowser/NativeBrowser", "open", "(Ljava/lang/String;)Z",
                              [&opened](const auto& arguments) {
                                  opened.push_back(arguments[0].asString());
                                  return standin::JValue::boolean(true);
                              });
    ASSERT_TRUE(jqv::HostEntry::loadHostEntryFromText(
        R"({"world":[{"name":"w1","title":"W","webview":[{"name":"inquiry","url":"https://support.example/form"}]}]})",
        "w1"));
    testkit::HttpServer web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> urls{
        std::make_unique<CommunityUrl>(web.url("/community/"))};

    HudPlatformServices().browseSupportPage();

    // The browser is opened while frames run, not necessarily within the call, so the harness is
    // stepped until an address arrives or the limit is reached.
    ASSERT_TRUE(m_harness.runUntil([&] { return !opened.empty(); }, 100000));
    // Searching backwards from position 0 is a prefix test. The user id is empty here, and
    // host_name carries the world's title W, not its name w1.
    EXPECT_EQ(0u, opened[0].rfind("https://support.example/form?user_id=&host_name=W", 0)) << opened[0];
    // The host entry is global and would otherwise carry over into the next test.
    jqv::HostEntry::clear();
}

TEST_F(HudPlatformServicesTest, WithoutAPublisherLoginNoOneIsLoggedIn)
{
    EXPECT_EQ(0, HudPlatformServices().getLoginPlatform());
}

TEST_F(HudPlatformServicesTest, APushSyncWithoutTheGameServerFailsToItsListenersUntilTheyLeave)
{
    // The two vectors also serve as listener keys through their addresses.
    std::vector<bool> first;
    std::vector<bool> second;
    {
        HudPlatformServices services;
        services.addPushSyncListener(&first, [&first](bool success) { first.push_back(success); });
        services.addPushSyncListener(&second, [&second](bool success) { second.push_back(success); });

        // True means the sync was started; the failure comes to the listeners as false. The first
        // sync reaches both and the second reaches one, which gives two entries against one.
        EXPECT_TRUE(services.syncPushOptionWithServer());
        services.removePushSyncListener(&second);
        EXPECT_TRUE(services.syncPushOptionWithServer());
    }
    // The adapter is gone by now, so this third sync must add nothing to first, although that
    // listener was never removed by hand.
    PushNotification::getInstance()->syncOptionWithServer();

    EXPECT_EQ((std::vector<bool>{false, false}), first);
    EXPECT_EQ((std::vector<bool>{false}), second);
}

} // namespace
