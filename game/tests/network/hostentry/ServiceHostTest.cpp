/*
 * Loads a list of service hosts from JSON, looks hosts up by name, switches between them and
 * fetches a host entry over HTTP from a local test server. The host list and the chosen host are
 * static state behind ServiceHost, so the fixture clears them after each test. Loading comes first
 * in these tests, since lookup, switching and fetching work on the loaded names. The last test
 * stands apart and checks how the text of a service answer becomes a state, a warning flag and a
 * message.
 */
#include "../NetworkTestLog.h"

#include "network/hostentry/HostBaseUrlSource.h"
#include "network/hostentry/ServiceHost.h"
#include "network/hostentry/ServiceState.h"
#include "network/port/PlatformPort.h"

#include "corelib/exception/Exception.h"
#include "corelib/json/JSON.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

namespace {

using jqv::ServiceHost;
using jqv::ServiceState;

// Gives the URL placeholders known values: a constant version of 105 and a payment channel picked
// by the test.
class FixedPlatform : public jqv::PlatformPort {
public:
    explicit FixedPlatform(int channel) : m_channel(channel) {}
    std::string getServiceVersion() const override { return "105"; }
    int getPaymentChannel() const override { return m_channel; }

private:
    int m_channel;
};

tavol::JSON::Value parsed(const std::string& text)
{
    tavol::JSON::Value value;
    tavol::string error;
    // A non-fatal check, because the ASSERT_ macros cannot be used in a function that returns a
    // value. The offending text is printed on failure.
    EXPECT_TRUE(tavol::JSON::parse(value, tavol::string(text.c_str()), error)) << text;
    return value;
}

class ServiceHostTest : public ::testing::Test {
protected:
    // The destructor body runs before the members go, so the static host list is cleared while the
    // harness, the log and the base URL port still exist.
    ~ServiceHostTest() override { ServiceHost::terminate(); }

    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> baseUrls{std::make_unique<jqv::HostBaseUrlSource>()};
};

TEST_F(ServiceHostTest, PlaceholdersTakeTheVersionAndThePlatformWord)
{
    // Channels 1, 2 and 3 have words of their own. Both 0 and 7 give "windows", which shows that
    // it is the fallback for unlisted channels.
    const struct {
        int channel;
        const char* word;
    } channels[] = {{2, "android"}, {3, "qld"}, {1, "ios"}, {0, "windows"}, {7, "windows"}};
    for (const auto& c : channels) {
        testkit::ScopedPort<jqv::PlatformPort> platform(std::make_unique<FixedPlatform>(c.channel));
        ASSERT_TRUE(ServiceHost::initialize(parsed(
            R"({"service":[{"name":"a","url":"http://h/${platform}/${version}/${platform}"},{"name":"plain","url":"u"}]})")));
        EXPECT_EQ(ServiceHost::getHost("a").first.url, std::string("http://h/") + c.word + "/105/" + c.word);
        EXPECT_EQ(ServiceHost::getHost("plain").first.url, "u");
    }
}

TEST_F(ServiceHostTest, ListKeepsNamedHostsAndMarksIncompleteOnes)
{
    // Of these five entries two are kept. An entry without a name, a bare string and an entry
    // whose name is a number are dropped; "b" has no URL, so it stays but its second value is
    // false.
    ASSERT_TRUE(ServiceHost::initialize(parsed(
        R"({"service":[{"url":"nameless"},"text",{"name":"b"},{"name":"c","url":"http://c/"},{"name":3,"url":"x"}]})")));
    const auto hosts = ServiceHost::getHosts();
    ASSERT_EQ(hosts.size(), 2u);
    EXPECT_EQ(hosts[0].first.name, "b");
    EXPECT_FALSE(hosts[0].second);
    EXPECT_TRUE(hosts[1].second);
    EXPECT_FALSE(ServiceHost::getHost("zz").second);

    // Loading a list chooses no host, so the current URL is empty until switchHost is given a
    // listed name.
    EXPECT_EQ(ServiceHost::getCurrentHostUrl(), "");
    EXPECT_FALSE(ServiceHost::switchHost("zz"));
    EXPECT_TRUE(ServiceHost::switchHost("c"));
    EXPECT_EQ(ServiceHost::getCurrentHostUrl(), "http://c/");

    // A "service" that is not an array throws, while a file that cannot be read returns false.
    // Either way the two hosts loaded before must survive.
    EXPECT_THROW(ServiceHost::initialize(parsed(R"({"service":{}})")), tavol::Exception);
    EXPECT_EQ(ServiceHost::getHosts().size(), 2u);
    EXPECT_FALSE(ServiceHost::initialize(std::string("no/such/service_host.json")));
    EXPECT_EQ(ServiceHost::getHosts().size(), 2u);

    // A list read again replaces the whole of the one before, the chosen host with it.
    ASSERT_TRUE(ServiceHost::initialize(parsed(R"({"service":[{"name":"b","url":"http://b/"}]})")));
    EXPECT_EQ(ServiceHost::getCurrentHostName(), "");
    EXPECT_EQ(ServiceHost::getCurrentHostUrl(), "");
    ASSERT_EQ(ServiceHost::getHosts().size(), 1u);
    EXPECT_TRUE(ServiceHost::getHosts()[0].second);
    EXPECT_FALSE(ServiceHost::getHost("c").second);
}

TEST_F(ServiceHostTest, HostEntryIsFetchedFromTheChosenHost)
{
    // Uses the curl transport so that the request really travels to the local server started
    // below.
    engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
    testkit::HttpServer server;
    testkit::HttpAnswer entry;
    entry.body = R"({"world":[]})";
    server.answer("/hostentry", entry);
    ASSERT_TRUE(ServiceHost::initialize(parsed(R"({"service":[{"name":"local","url":")" +
                                               server.url("/hostentry?v=${version}") + R"("}]})")));

    bool sent = true;
    EXPECT_FALSE(
        ServiceHost::callHostentryWebApi("elsewhere", [&](int, const std::string&) { sent = true; }));
    int status = 0;
    std::string body;
    // Cleared just before the call that is expected to succeed, so the wait below ends on this
    // answer's callback.
    sent = false;
    ASSERT_TRUE(ServiceHost::callHostentryWebApi("local", [&](int code, const std::string& text) {
        sent = true;
        status = code;
        body = text;
    }));
    ASSERT_TRUE(harness.runUntil([&] { return sent; }));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, entry.body);
    ASSERT_EQ(server.requests().size(), 1u);
    // This test installs no PlatformPort, so the version placeholder expands to nothing. The
    // single request also shows that the unknown host name sent none.
    EXPECT_EQ(server.requests()[0].target, "/hostentry?v=");
}

TEST(ServiceStateTest, AnswersSetStateWarningAndMessage)
{
    // State 1 needs the string "running"; a stopped, missing or wrongly typed service and
    // unparsable text all give 2. A message that is not a string reads as empty, yet the parse
    // still succeeds.
    const struct {
        const char* text;
        bool parsed;
        int state;
        bool warning;
        const char* message;
    } cases[] = {
        {R"({"service":"running","warning":"maintenance","message":"soon"})", true, 1, true, "soon"},
        {R"({"service":"stopped"})", true, 2, false, ""},
        {R"({})", true, 2, false, ""},
        {R"({"service":1,"message":2})", true, 2, false, ""},
        {"", false, 2, false, ""},
        {"{oops", false, 2, false, ""},
    };
    for (const auto& c : cases) {
        ServiceState state;
        EXPECT_EQ(state.parseJsonText(c.text), c.parsed) << c.text;
        EXPECT_EQ(state.getState(), c.state) << c.text;
        EXPECT_EQ(state.isMaintenanceWarning(), c.warning) << c.text;
        EXPECT_EQ(state.getMessage(), c.message) << c.text;
    }
}

} // namespace
