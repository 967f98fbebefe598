/*
 * Runs a whole fresh login against a local web and game server and checks what reaches each of
 * them. The publisher login comes first, then the game's own flow registers the account over HTTP
 * and sends its procedures to the game server. The ports are fixture members, so they stand before
 * the constructor body starts the network and go only after the destructor body has stopped it.
 * The analytics events and the captured log are read once the flow has ended.
 */
#include "../../publisher_sdk/PublisherFixture.h"

#include "base/platform/Application.h"
#include "base/time/GameTimer.h"
#include "network/NetworkManager.h"
#include "network/hostentry/HostBaseUrlSource.h"
#include "network/hostentry/HostEntry.h"
#include "network/hostentry/ServiceHost.h"
#include "network/login/Login.h"
#include "network/login/NetworkLoginPort.h"
#include "network/port/OwnPort.h"
#include "platform/android/session/PlatformLoginServices.h"
#include "platform/android/session/PlatformServicePort.h"

#include "engine/files/FileUtils.h"
#include "engine/settings/UserDefaults.h"
#include "game/testing/login/FreshLogin.h"
#include "game/testing/login/LoginWorldHost.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureWriter.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using testkit::GameProcedureWriter;

constexpr std::uint32_t kAccountLogin = 0x98edd89c;
constexpr std::uint32_t kPaymentPointUpdate = 0x86007d2b;
constexpr const char* kApplicationUtility = "com/tornav/jqv/application/ApplicationUtility";

// The game's login flow against the local login world, with the publisher platform answered by the
// wrapper over the stand-in SDK: what the flow sends of the publisher login, and what it logs.
class PlatformServicePortTest : public PublisherFixture {
protected:
    // The Java answers have to be defined before application::Initialize() runs, and the network
    // manager has to be up before the login world is hosted.
    PlatformServicePortTest()
    {
        const std::string cache = engine::FileUtils::getInstance().getWritablePath() + "/";
        const std::pair<const char*, std::string> answers[] = {
            {"getPackageName", "com.tornav.jqv"}, {"getStoreVersion", "1.0.0"}, {"getServiceVersion", "100"},
            {"getDataDirectory", cache},          {"getCacheDirectory", cache}, {"getTmpDirectory", cache},
        };
        for (const auto& [method, answer] : answers) {
            // The init-capture copies the answer into the handler, which is called long after the
            // loop variable is gone.
            m_pJava->define(kApplicationUtility, method, "()Ljava/lang/String;",
                            [answer = answer](const auto&) { return standin::JValue::string(answer); });
        }
        jqv::application::Initialize();
        engine::UserDefaults::destroyInstance();
        jqv::GameTimer::initialize();
        EXPECT_TRUE(jqv::NetworkManager::getInstance()->initialize());
        EXPECT_TRUE(testkit::hostLoginWorld(m_world));
    }
    ~PlatformServicePortTest() override
    {
        jqv::login::terminate();
        jqv::NetworkManager::getInstance()->terminate();
        jqv::ServiceHost::terminate();
        jqv::HostEntry::clear();
        jqv::GameTimer::terminate();
        engine::UserDefaults::destroyInstance();
        // Initialize() runs once more with no Java caller installed, so that this test's answers
        // are not there to be found. The caller is then put back, because the base destructor
        // still terminates the wrapper over it.
        standin::JavaCallers::install(nullptr);
        jqv::application::Initialize();
        standin::JavaCallers::install(m_pJava);
    }

    std::vector<std::string> received(std::uint32_t id) const
    {
        return m_world.game().receivedGameProcedures(id);
    }

    testkit::ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<jqv::PlatformServicePort>()};
    testkit::ScopedPort<jqv::LoginServices> m_services{std::make_unique<jqv::PlatformLoginServices>()};
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnPort>()};
    testkit::ScopedPort<jqv::LoginPort> m_loginPort{std::make_unique<jqv::login::NetworkLoginPort>()};
    // Stands in front of the base fixture's LocalBaseUrls for the same port type, so the base URLs
    // come from the host entry in this test.
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_hostUrls{std::make_unique<jqv::HostBaseUrlSource>()};
    testkit::LocalLoginWorld m_world;
};

TEST_F(PlatformServicePortTest, TheLoginFlowSendsThePublishersLoginAndLogsNoSecret)
{
    logIn();
    ASSERT_TRUE(testkit::startFreshLogin());
    // Both conditions are needed: the payment procedure shows what the server has received, the
    // non-zero CUID that the client has taken in its own login. The time limit of 20 seconds ends
    // a flow that hangs.
    ASSERT_TRUE(m_harness.runUntil(
        [&] {
            return !received(kPaymentPointUpdate).empty() &&
                   jqv::FeaturePorts::get<jqv::OwnPort>().getLoginCUID() != 0;
        },
        1000000, std::chrono::milliseconds(20000)));

    const auto requests = m_world.web().requests();
    // At least four, because the request with index 3 is read next.
    ASSERT_GE(requests.size(), 4u);
    EXPECT_EQ(requests[3].path(), "/auth/register_account");
    EXPECT_THAT(requests[3].body, HasSubstr(std::string("&quelda_token=") + kAccessToken));
    ASSERT_EQ(received(kAccountLogin).size(), 1u);
    // The writer builds the expected bytes field by field, so a changed order, width or value
    // fails. The 100 is the number the Java side gives above as getServiceVersion.
    EXPECT_EQ(
        received(kAccountLogin)[0],
        GameProcedureWriter(kAccountLogin).text("A1").text("S1").i32(2).u32(100).text(kAccessToken).bytes());
    EXPECT_EQ(received(kPaymentPointUpdate)[0],
              GameProcedureWriter(kPaymentPointUpdate).text(kOpenId).i32(2).text(kAccessToken).bytes());

    std::vector<std::string> events;
    for (const auto& event : m_appsFlyer.events()) {
        events.push_back(event.name);
    }
    EXPECT_THAT(events, ElementsAre("registration", "quelda login", "open id", "server id"));
    for (const std::string& line : m_log.lines()) {
        // Both texts are distinctive enough that a plain substring search finds them anywhere in a
        // line.
        for (const char* secret : {kOpenId, kAccessToken}) {
            EXPECT_THAT(line, Not(HasSubstr(secret)));
        }
    }
}

} // namespace
