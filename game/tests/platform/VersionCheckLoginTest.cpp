/*
 * Runs the login flow over real HTTP against a local login world and checks how the version
 * information steers it. The fixture starts the global services, installs the platform ports and
 * hosts the world. For each case the test sets the version answer, starts a fresh login and runs
 * frames until the flow ends or has made two requests. The outcome is read from the request lines
 * the world kept and from the button types of the pop-ups.
 */
#include "../system/LogCapture.h"

#include "base/time/GameTimer.h"
#include "network/NetworkManager.h"
#include "network/hostentry/HostBaseUrlSource.h"
#include "network/hostentry/HostEntry.h"
#include "network/hostentry/ServiceHost.h"
#include "network/login/Login.h"
#include "network/webapi/BaseUrlSource.h"
#include "platform/android/session/PlatformLoginServices.h"
#include "platform/android/session/PlatformServicePort.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/UserDefaults.h"
#include "engine/testing/Harness.h"
#include "game/testing/login/FreshLogin.h"
#include "game/testing/login/LoginWorldHost.h"
#include "game/testing/platform/ScopedApplication.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/login/LocalLoginWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Requests over curl take real time, so the wait is bounded by the clock as well as by a number of
// frames.
const std::chrono::milliseconds kDeadline(20000);

// The platform's login services with the pop-ups recorded and closed by their first button.
class RecordingPlatformServices : public jqv::PlatformLoginServices {
public:
    // Keeps a reference to the caller's vector, so the test can still read it after this object
    // has moved into its port. The vector has to outlive the object.
    explicit RecordingPlatformServices(std::vector<int>& buttonTypes) : m_buttonTypes(buttonTypes) {}
    void popUpMessage(const std::string&, int buttonType, PopUpClosed onClosed) override
    {
        // Recorded before onClosed runs, because the callback may open the next pop-up from inside
        // this call; the other order could then swap the entries. Answering at once means the flow
        // never waits for a user.
        m_buttonTypes.push_back(buttonType);
        onClosed(1);
    }

private:
    std::vector<int>& m_buttonTypes;
};

class VersionCheckLoginTest : public ::testing::Test {
protected:
    VersionCheckLoginTest()
    {
        // Drops the settings an earlier test in the same process may have left, so the login
        // starts from none of them.
        engine::UserDefaults::destroyInstance();
        jqv::GameTimer::initialize();
        EXPECT_TRUE(jqv::NetworkManager::getInstance()->initialize());
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        EXPECT_TRUE(testkit::hostLoginWorld(world));
    }
    // This body runs before the members are destroyed, so the ports and the world still exist
    // while the services shut down. The login stops first, ahead of the network it uses.
    ~VersionCheckLoginTest() override
    {
        jqv::login::terminate();
        jqv::NetworkManager::getInstance()->terminate();
        jqv::ServiceHost::terminate();
        jqv::HostEntry::clear();
        jqv::GameTimer::terminate();
        engine::UserDefaults::destroyInstance();
    }

    static testkit::ScopedApplication::Values applicationValues(const std::string& cache)
    {
        testkit::ScopedApplication::Values values = testkit::ScopedApplication::withCacheDirectory(cache);
        // Shows up again in the test as the "v=100" of the host entry request.
        values.serviceVersion = "100";
        return values;
    }

    engine::testing::Harness harness;
    LogCapture log;
    // The declaration order matters from here on: the directory comes before the application that
    // uses its path, and buttonTypes before the services that keep a reference to it.
    testkit::TemporaryDirectory cache{"version-login"};
    testkit::ScopedApplication application{applicationValues(cache.path() + "/")};
    std::vector<int> buttonTypes;
    testkit::ScopedPort<jqv::PlatformPort> platform{std::make_unique<jqv::PlatformServicePort>()};
    testkit::ScopedPort<jqv::LoginServices> services{
        std::make_unique<RecordingPlatformServices>(buttonTypes)};
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> baseUrls{std::make_unique<jqv::HostBaseUrlSource>()};
    testkit::LocalLoginWorld world;
};

TEST_F(VersionCheckLoginTest, TheLoginFlowGoesOnOnlyForACurrentClient)
{
    // An update or a refusal shows its pop-up, then the login's exit notice (no buttons).
    const struct {
        const char* versionInformation;
        // Expected button types in the order shown. An update gives 4 and a refusal 1, each
        // followed by the 0 of the exit notice; a current client sees no pop-up.
        std::vector<int> popUps;
        bool continues;
    } cases[] = {
        {R"({"update":false,"allow_connect_gmsv":true})", {}, true},
        {R"({"update":true,"allow_connect_gmsv":true,"href":"https://store.example/jqv"})", {4, 0}, false},
        {R"({"update":false,"allow_connect_gmsv":false})", {1, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.versionInformation);
        buttonTypes.clear();
        // The world keeps the request lines of all cases, so this count marks where the current
        // case begins.
        const std::size_t before = world.web().requestCount();
        world.setVersionInformation(c.versionInformation);
        ASSERT_TRUE(testkit::startFreshLogin());
        // A client that may go on would carry the flow further than this test needs, so its second
        // request is enough to stop. A stopped client ends the flow by itself.
        ASSERT_TRUE(harness.runUntil(
            [&] { return !jqv::login::isExecuting() || world.web().requestCount() >= before + 2; }, 1000000,
            kDeadline));
        jqv::login::terminate();
        const std::vector<std::string> all = world.web().requestLines();
        const std::vector<std::string> requests(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        ASSERT_FALSE(requests.empty());
        // The service version goes into the host entry's URL.
        EXPECT_EQ(requests[0], "GET /hostentry?v=100");
        // The size is tested first so that a single request is not indexed past its end. Comparing
        // with the flag works both ways: a stopped client must not ask for the file list.
        EXPECT_EQ(requests.size() >= 2 && requests[1] == "GET /patch/filelist.hash", c.continues);
        EXPECT_EQ(buttonTypes, c.popUps);
    }
}

} // namespace
