/*
 * Checks that following the inquiry link opens the support form in the browser with the player's
 * data in its address. The fixture replaces the surroundings: Java methods answer the device data
 * and record opened addresses, a local HTTP server plays the community service, and ports supply
 * its address and the player code. A test sets the server's answer, follows the link, runs the
 * loop until an address was recorded and compares the whole address.
 */
#include "../../network/NetworkTestLog.h"

#include "base/json11/Json.h"
#include "character/OwnManager.h"
#include "network/hostentry/HostEntry.h"
#include "network/webapi/BaseUrlSource.h"
#include "platform_hud/user_support/UserSupport.h"
#include "platform_hud/user_support/port/PlayerCodePort.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/platform/ScopedApplication.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using jqv::HostEntry;
using jqv::OwnManager;
using jqv::user_support::UserSupport;

// The value needs more than 32 bits: it is 7 * 2^32 + 8 = 30064771080. An id cut to 32 bits would
// arrive as 8 and fail the request check.
constexpr std::uint64_t kLoginCUID = 0x0000000700000008ull;

class FixedBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit FixedBaseUrls(std::string url) : m_url(std::move(url)) {}
    // The API type is ignored, so each kind of request goes to the one test server.
    std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

private:
    std::string m_url;
};

// The community's record as far as the support page reads it: the hunter id of the body.
class HunterIdCode : public jqv::user_support::PlayerCodePort {
public:
    std::string playerCodeOf(const json11::Json& detail) override
    {
        // A member that is absent reads as a JSON null, not as an error, so the type check below
        // catches both an absent id and one of another type. The exception is how the unreadable
        // case is brought about.
        const json11::Json& id = detail["body"]["hunter_id"];
        if (!id.is_string()) {
            throw std::invalid_argument("hunter_id is not a text");
        }
        return id.string_value();
    }
};

// The two versions end up together in the address: 1.2.0 and 120 become 1.2.0(120), with the
// brackets encoded as %28 and %29.
testkit::ScopedApplication::Values versions()
{
    testkit::ScopedApplication::Values values;
    values.storeVersion = "1.2.0";
    values.serviceVersion = "120";
    return values;
}

class UserSupportTest : public ::testing::Test {
protected:
    UserSupportTest()
    {
        // The request is made for real over HTTP to the local server, so a working transport has
        // to be in place before a link is followed.
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        const std::pair<const char*, const char*> device[] = {{"getOSVersion", "Android 14"},
                                                              {"getDeviceModel", "Pixel 8"}};
        for (const auto& [method, answer] : device) {
            m_application.java().define(
                "com/tornav/jqv/systeminformation/SystemInformation", method, "()Ljava/lang/String;",
                [answer = answer](const auto&) { return standin::JValue::string(answer); });
        }
        m_application.java().define("com/tornav/jqv/nativebrowser/NativeBrowser", "open",
                                    "(Ljava/lang/String;)Z", [this](const auto& arguments) {
                                        // Recording the address is also what ends the wait in
                                        // browse(). The lambda holds this fixture, whose list has
                                        // to exist as long as the method can be called.
                                        m_opened.push_back(arguments[0].asString());
                                        return standin::JValue::boolean(true);
                                    });
        OwnManager::initialize();
        OwnManager::getInstance()->setLoginCUID(kLoginCUID);
        // The ampersand and spaces are there on purpose: unencoded, the ampersand would end the
        // user_name value early.
        OwnManager::getInstance()->setName("Ann & Bo");
        // The world is picked by its name w1, its title supplies the host_name value, and the
        // webview entry named inquiry supplies the form's address.
        EXPECT_TRUE(HostEntry::loadHostEntryFromText(
            R"({"world":[{"name":"w1","title":"World 1",)"
            R"("webview":[{"name":"inquiry","url":"https://support.example/form"}]}]})",
            "w1"));
    }

    ~UserSupportTest() override
    {
        HostEntry::clear();
        OwnManager::terminate();
    }

    void answerDetail(int status, const std::string& body)
    {
        testkit::HttpAnswer answer;
        answer.status = status;
        answer.body = body;
        m_web.answer("/community/char_detail", answer);
    }

    // Follows the inquiry link and waits for the browser.
    void browse()
    {
        UserSupport::browseSupportPage("inquiry://open");
        // The condition is that the list is not empty, so a test that browses again has to clear
        // it first. A failed assertion here leaves only this function, not the calling test.
        ASSERT_TRUE(m_harness.runUntil([&] { return !m_opened.empty(); }, 100000));
    }

    static std::string expectedUrl(const std::string& encodedCode)
    {
        // The code has to be passed already encoded, while the other values are written out in
        // encoded form, with %20 for a space. The order of the parameters is part of the
        // comparison.
        return "https://support.example/form?user_id=" + encodedCode +
               "&host_name=World%201&user_name=Ann%20%26%20Bo&app_version=1.2.0%28120%29&os=Android%2014"
               "&device=Pixel%208";
    }

    engine::testing::Harness m_harness;
    NetworkTestLog m_log{m_harness};
    testkit::ScopedApplication m_application{versions()};
    testkit::HttpServer m_web;
    // The server is declared above this port because its address is needed to build it.
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{
        std::make_unique<FixedBaseUrls>(m_web.url("/community/"))};
    testkit::ScopedPort<jqv::user_support::PlayerCodePort> m_code{std::make_unique<HunterIdCode>()};
    std::vector<std::string> m_opened;
};

TEST_F(UserSupportTest, TheFormOpensWithThePlayerCodeAndTheEncodedValuesInOrder)
{
    answerDetail(200, R"({"body":{"hunter_id":"001-002-003"}})");
    browse();
    EXPECT_EQ(m_opened, (std::vector<std::string>{expectedUrl("001-002-003")}));

    const auto requests = m_web.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    const std::string cuid = std::to_string(kLoginCUID);
    // The player asks about themselves, so the same id is expected as owner and as target.
    EXPECT_NE(requests[0].target.find("owner=" + cuid), std::string::npos) << requests[0].target;
    EXPECT_NE(requests[0].target.find("target=" + cuid), std::string::npos) << requests[0].target;
}

TEST_F(UserSupportTest, AFailedOrUnreadableAnswerStillOpensTheFormWithAnEmptyUserId)
{
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool logged;
    };
    // The first answer holds a valid id, so the empty user_id there comes from the status alone.
    // It also has to stay first: the log is not cleared between cases, and once a later case has
    // written the line, a case that expects no line would fail.
    const Case cases[] = {
        {"a server error", 500, R"({"body":{"hunter_id":"001-002-003"}})", false},
        {"a body that does not parse", 200, "{", true},
        {"a member of the wrong type", 200, R"({"body":{"hunter_id":5}})", true},
    };
    for (const Case& test : cases) {
        // Without this the address of the case before would satisfy the wait at once.
        m_opened.clear();
        answerDetail(test.status, test.body);
        browse();
        EXPECT_EQ(m_opened, (std::vector<std::string>{expectedUrl("")})) << test.name;
        EXPECT_EQ(m_log.contains("[ InquiryCall ] failed to CommunityCharInfo::updateInfo"), test.logged)
            << test.name;
    }
}

} // namespace
