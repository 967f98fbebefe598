/*
 * Drives the login flow without a real web API and checks the events, stored values and web
 * requests that come out. Requests gather in `web.calls`, and answerWeb plays the answer to a
 * pending one and takes it off the list, so a size of 1 after an answer means a follow-up request
 * was sent. Game server replies are mostly dispatched straight on NetworkManager::event, which
 * spares the tests a server. Raised events gather in the fixture's `events`; both lists
 * accumulate, so table-driven tests clear them before a row.
 */
#include "../FakeLoginServices.h"
#include "../NetworkTestLog.h"

#include "base/object/CCCapsule.h"
#include "network/NetworkManager.h"
#include "network/authentication/AuthErrorInfo.h"
#include "network/authentication/Authentication.h"
#include "network/authentication/DeviceToken.h"
#include "network/authentication/RpcAccountLoginReq_Response.h"
#include "network/authentication/RpcLockedServerInfo.h"
#include "network/authentication/SessionTokenCipher.h"
#include "network/authentication/StoredValues.h"
#include "network/hostentry/HostEntry.h"
#include "network/port/GameSessionPort.h"
#include "network/port/PlatformPort.h"

#include "corelib/crypto/Blowfish.h"
#include "engine/settings/UserDefaults.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace auth = jqv::authentication;
using jqv::webapi::Parameter;

// Hands out fixed values so that request parameters can be compared literally, as in
// "quelda_token=AT".
class TokenPlatform : public jqv::PlatformPort {
public:
    std::string getAccessToken() const override { return "AT"; }
    std::string getOpenID() const override { return "OID"; }
};

// One event as the listener saw it. A code of -1 with an empty message means the event carried no
// AuthErrorInfo; 0 can't serve for that because it is a real error code.
struct RaisedEvent {
    auth::EventType type;
    int code;
    std::string message;
};

// Makes session tokens the way DecryptSessionToken expects them: Blowfish in ECB mode with the
// device token as key. No padding is added and the result is as long as the input, so `plain` must
// be a multiple of the 8-byte block; "SESSION-TOKEN-02" is 16 characters, two blocks.
std::vector<unsigned char> encipher(const std::string& plain, const std::string& key)
{
    std::vector<unsigned char> bytes(plain.begin(), plain.end());
    // An empty token stays empty and never reaches the cipher, which has no block to work on.
    if (bytes.empty()) {
        return bytes;
    }
    tavol::Blowfish blowfish(tavol::Blowfish::MODE_ECB);
    blowfish.initialize(reinterpret_cast<const unsigned char*>(key.data()), static_cast<unsigned>(key.size()),
                        {});
    std::vector<unsigned char> cipher(bytes.size());
    blowfish.encrypt(bytes.data(), cipher.data(), static_cast<unsigned>(bytes.size()));
    return cipher;
}

// Flattens parameters to "name=value" in request order, so one vector comparison covers names,
// values, order and the absence of extras.
std::vector<std::string> names(const std::vector<Parameter>& params)
{
    std::vector<std::string> result;
    result.reserve(params.size());
    for (const Parameter& param : params) {
        result.push_back(param.name + "=" + param.value);
    }
    return result;
}

// The clock as epoch seconds in an int, the form replyToLogin takes for expiredAt.
int nowSeconds()
{
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// Sets up a fresh login environment for a test. The constructor body runs after the members are
// built and the destructor body before they are destroyed, so auth::Initialize and auth::Terminate
// both run with the fake ports in place.
class AuthenticationTest : public ::testing::Test {
protected:
    AuthenticationTest()
    {
        // The shared instance is dropped before Initialize, so that the login code does not work
        // on the one an earlier test used.
        engine::UserDefaults::destroyInstance();
        auth::Initialize();
        for (auth::EventType type :
             {auth::EventType::Complete, auth::EventType::RequireAgreement, auth::EventType::Error,
              auth::EventType::QueldaAccountSuccess, auth::EventType::QueldaAccountError}) {
            // `type` is captured by value because the loop variable is gone by the time an event
            // arrives.
            auth::AddEventListener(type, this, [this, type](engine::Ref* argument) {
                // The cast yields null both for a missing argument and for one of another type;
                // either way the event is recorded with code -1.
                const auto* error = dynamic_cast<jqv::CCCapsule<auth::AuthErrorInfo>*>(argument);
                events.push_back({type, error ? error->getValue().code : -1,
                                  error ? error->getValue().message : std::string()});
            });
        }
    }
    ~AuthenticationTest() override
    {
        auth::Terminate();
        // Only some tests initialize the network manager, so it is terminated only where that
        // happened.
        if (jqv::NetworkManager::getInstance()->isInitialized()) {
            jqv::NetworkManager::getInstance()->terminate();
        }
        // Host entries are static and would otherwise carry the servers of loadServers into the
        // next test.
        jqv::HostEntry::clear();
        engine::UserDefaults::destroyInstance();
    }

    // Loads one world, w1, with `count` game servers on ports 1 to `count`; a count of 3 gives
    // ports 1, 2 and 3. The ASSERT macros leave only this helper, not the calling test, though the
    // test is still marked as failed.
    void loadServers(int count)
    {
        std::string servers;
        for (int index = 0; index < count; ++index) {
            // The comma goes before every entry but the first, which keeps the JSON array valid.
            servers += std::string(index ? "," : "") + R"({"ip":"127.0.0.1","port":)" +
                       std::to_string(1 + index) + "}";
        }
        ASSERT_TRUE(jqv::HostEntry::loadHostEntryFromText(
            R"({"cusapi_state":"running","world":[{"name":"w1","worldnumber":[1],"gameserver":[)" + servers +
                "]}]}",
            ""));
        ASSERT_TRUE(jqv::HostEntry::switchHost("w1"));
    }
    // Plays the game server's answer to a login by dispatching a response object to the listeners,
    // with no connection involved. `token` must be enciphered with the saved device token, or
    // empty, and `expiredAt` is in epoch seconds.
    void replyToLogin(int code, const std::string& message, std::vector<unsigned char> token, int expiredAt)
    {
        jqv::RpcAccountLoginReq_Response* reply = jqv::RpcAccountLoginReq_Response::create();
        reply->result.code.value = code;
        reply->result.message = message.c_str();
        reply->secureSessionToken = std::move(token);
        reply->expiredAt = expiredAt;
        // The event passes its argument as the NetworkObject base, hence the explicit cast.
        jqv::NetworkManager::event[jqv::C_GMCL_TW_ACCOUNT_LOGIN_REQ_Response].dispatch(
            static_cast<jqv::NetworkObject*>(reply));
    }

    // Declaration order matters here: `log` is built on `harness` and the fake services work on
    // `web`, so each must be constructed before, and destroyed after, what uses it.
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    FakeLoginServices::State web;
    testkit::ScopedPort<jqv::LoginServices> services{std::make_unique<FakeLoginServices>(web)};
    testkit::ScopedPort<jqv::PlatformPort> platform{std::make_unique<TokenPlatform>()};
    std::vector<RaisedEvent> events;
};

TEST_F(AuthenticationTest, DeviceTokensAreRandomInTheTokenFormat)
{
    // Two groups of 16 lowercase hex digits joined by a hyphen, 33 characters in all.
    const std::regex format("^[0-9a-f]{16}-[0-9a-f]{16}$");
    const std::string first = auth::GenerateDeviceToken();
    EXPECT_TRUE(std::regex_match(first, format)) << first;
    EXPECT_NE(first, auth::GenerateDeviceToken());
    // Nothing was stored beforehand, so asking for the saved token must itself yield a well-formed
    // one.
    EXPECT_TRUE(std::regex_match(auth::GetSavedDeviceToken(), format));
}

TEST_F(AuthenticationTest, SessionTokensOfAnyLengthDecipherWithTheDeviceToken)
{
    const std::string key = auth::GenerateDeviceToken();
    // All lengths are multiples of 8 because encipher does not pad; 0 covers the empty token.
    for (std::size_t length : {0u, 8u, 16u, 24u, 64u, 72u, 128u}) {
        SCOPED_TRACE(length);
        std::string plain;
        for (std::size_t index = 0; index < length; ++index) {
            // The alphabet repeats after 26 letters, which is no multiple of 8, so neighbouring
            // blocks differ. Under ECB equal blocks encipher alike, and a repeated or swapped
            // neighbour would go unnoticed.
            plain.push_back(static_cast<char>('A' + index % 26));
        }
        EXPECT_EQ(auth::DecryptSessionToken(encipher(plain, key), key), plain);
    }
}

TEST_F(AuthenticationTest, FirstStartRegistersTheDeviceThenAsksForASessionToken)
{
    // A leftover code that a new registration has to wipe, as checked below.
    auth::storeString(auth::kRevCodeKey, "OLDCODE");
    const std::string device = auth::GetSavedDeviceToken();
    // No account token is saved yet, which is what sends the login to register_account instead of
    // get_session_token.
    auth::StartAccountLogin();
    ASSERT_EQ(web.calls.size(), 1u);
    EXPECT_EQ(web.calls.front().path, "register_account");
    EXPECT_EQ(web.calls.front().type, jqv::webapi::RequestType::POST);
    EXPECT_EQ(
        names(web.calls.front().params),
        (std::vector<std::string>{"device_token=" + device, "platform_type=android", "quelda_token=AT"}));
    // A successful registration does four things in one go: it saves the account token, clears the
    // rev code, reports "registration" to analytics and sends the session token request.
    ASSERT_TRUE(answerWeb(web, "register_account", 200, R"({"success":1,"account_token":"A1"})"));
    EXPECT_EQ(auth::GetSavedAccountToken(), "A1");
    EXPECT_EQ(auth::GetSavedRevCode(), "");
    ASSERT_EQ(web.analytics.size(), 1u);
    EXPECT_EQ(web.analytics[0].first, "registration");
    // The registration request was taken off when answered, so the one call left is the request
    // for a session token.
    ASSERT_EQ(web.calls.size(), 1u);
    EXPECT_EQ(names(web.calls.front().params),
              (std::vector<std::string>{"quelda_token=AT", "device_token=" + device, "device_name=desktop",
                                        "device_os_name=linux"}));
    // The host lists no game server: the login is refused instead of taken modulo zero.
    ASSERT_TRUE(answerWeb(web, "get_session_token", 200, R"({"result":1,"session_token":"S1"})"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, auth::EventType::Error);
    EXPECT_EQ(events[0].code, 0);
}

// Runs one web answer per row through the entry point that sends the matching request. Error codes
// tell the failing step apart: 1 for registration, 0 for the session token, 2 for the agreement.
TEST_F(AuthenticationTest, WebAnswersRaiseTheirEvents)
{
    const struct {
        const char* what;
        const char* path;
        int status;
        const char* body;
        auth::EventType type;
        // The expected RaisedEvent::code, thus -1 for events that come without error info.
        int code;
    } cases[] = {
        {"registration refused", "register_account", 200, R"({"success":0})", auth::EventType::Error, 1},
        {"registration failed", "register_account", 500, "oops", auth::EventType::Error, 1},
        {"terms not agreed", "get_session_token", 200, R"({"result":2})", auth::EventType::RequireAgreement,
         -1},
        {"session token refused", "get_session_token", 200, R"({"result":0})", auth::EventType::Error, 0},
        {"session token result out of range", "get_session_token", 200, R"({"result":9})",
         auth::EventType::Error, 0},
        {"session token not JSON", "get_session_token", 200, "<", auth::EventType::Error, 0},
        {"session token failed", "get_session_token", 503, "", auth::EventType::Error, 0},
        {"agreement failed", "agree_to_terms", 200, R"({"success":0})", auth::EventType::Error, 2},
        {"publisher account check", "exists", 200, R"({"exists":0})", auth::EventType::QueldaAccountSuccess,
         -1},
        {"publisher account check failed", "exists", 200, "", auth::EventType::QueldaAccountError, -1},
    };
    // State is shared by all rows, so each row prepares the account token it depends on instead of
    // relying on the row before.
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.what);
        events.clear();
        web.calls.clear();
        const std::string path = scenario.path;
        if (path == "register_account") {
            // Earlier rows may have left an account token, and with one the login would skip
            // registration.
            auth::ResetAccountToken();
            auth::StartAccountLogin();
        } else if (path == "get_session_token") {
            // A saved account token makes the login start at the session token request.
            auth::storeString(auth::kAccountTokenKey, "A1");
            auth::StartAccountLogin();
        } else if (path == "agree_to_terms") {
            auth::AgreeToTerms();
        } else {
            auth::RequestRegisteredQueldaAccount();
        }
        ASSERT_TRUE(answerWeb(web, scenario.path, scenario.status, scenario.body));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, scenario.type);
        EXPECT_EQ(events[0].code, scenario.code);
        // Only registration errors append the HTTP details to their message. For status 500 and
        // body "oops" the tail is "\nstatus_code(500) message(oops)"; it is searched for rather
        // than compared because other text comes before it.
        if (scenario.code == 1) {
            const std::string tail =
                "\nstatus_code(" + std::to_string(scenario.status) + ") message(" + scenario.body + ")";
            EXPECT_NE(events[0].message.find(tail), std::string::npos) << events[0].message;
        }
    }
}

TEST_F(AuthenticationTest, AgreementLeadsToANewSessionTokenRequest)
{
    auth::storeString(auth::kAccountTokenKey, "A1");
    auth::AgreeToTerms();
    ASSERT_EQ(web.calls.size(), 1u);
    EXPECT_EQ(names(web.calls.front().params), std::vector<std::string>{"account_token=A1"});
    ASSERT_TRUE(answerWeb(web, "agree_to_terms", 200, R"({"success":1})"));
    // The answered agreement is gone from the list; the single call is the session token request
    // that follows without another StartAccountLogin.
    ASSERT_EQ(web.calls.size(), 1u);
    EXPECT_EQ(web.calls.front().path, "get_session_token");
}

TEST_F(AuthenticationTest, TheStoredServerIndexIsReducedModuloTheServers)
{
    // With a session token in hand the login goes on to the game server, so the network manager
    // has to be initialized first.
    ASSERT_TRUE(jqv::NetworkManager::getInstance()->initialize());
    loadServers(3);
    auth::storeString(auth::kAccountTokenKey, "A1");
    // Out of range for three servers on purpose: 7 % 3 = 1, and the reduced index is written back.
    auth::storeInteger(auth::kLastLoginServerKey, 7);
    auth::StartAccountLogin();
    ASSERT_TRUE(answerWeb(web, "get_session_token", 200, R"({"result":1,"session_token":"S1"})"));
    EXPECT_EQ(auth::loadInteger(auth::kLastLoginServerKey, -1), 1);
    // No reply from the game server has been played, so the login is still under way and neither
    // completion nor an error is due.
    EXPECT_TRUE(events.empty());
}

// A successful login reply leaves its deciphered token and expiry behind, and the next login uses
// them instead of asking the web API. The token counts as expired from the expiry second itself,
// not one second later.
TEST_F(AuthenticationTest, AKeptSessionTokenSkipsTheWebApiUntilItExpires)
{
    ASSERT_TRUE(jqv::NetworkManager::getInstance()->initialize());
    loadServers(1);
    auth::storeString(auth::kAccountTokenKey, "A1");
    // Used as the cipher key below, since the reply's token is deciphered with the saved device
    // token.
    const std::string device = auth::GetSavedDeviceToken();
    const struct {
        const char* what;
        int expiredAt;
        bool asksWebApi;
    } cases[] = {
        {"before the expiry", nowSeconds() + 3600, false},
        {"at the expiry", nowSeconds(), true},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.what);
        web.calls.clear();
        replyToLogin(1, "", encipher("SESSION-TOKEN-02", device), scenario.expiredAt);
        auth::StartAccountLogin();
        EXPECT_EQ(web.calls.size(), scenario.asksWebApi ? 1u : 0u);
    }
}

TEST_F(AuthenticationTest, TheDevelopmentLoginKeepsNoSessionToken)
{
    ASSERT_TRUE(jqv::NetworkManager::getInstance()->initialize());
    loadServers(1);
    auth::StartAccountLoginForDevelop("typed");
    EXPECT_EQ(auth::GetAccountToken(), "typed");
    // This token is good for an hour and would spare the next login its web request if it were
    // kept.
    replyToLogin(1, "", encipher("SESSION-TOKEN-02", auth::GetSavedDeviceToken()), nowSeconds() + 3600);
    // Without a saved account token the login below could go to registration, and the test would
    // not show what became of the session token.
    auth::storeString(auth::kAccountTokenKey, "A1");
    auth::StartAccountLogin();
    ASSERT_EQ(web.calls.size(), 1u);
    EXPECT_EQ(web.calls.front().path, "get_session_token");
}

// Maps the result code of a login reply to the event it raises. Codes 1 and 2 both complete the
// login, while 3, 4 and 7 become error codes 2, 3 and 4, so the two numberings must not be mixed
// up.
TEST_F(AuthenticationTest, LoginRepliesRaiseTheirEvents)
{
    const struct {
        int code;
        auth::EventType type;
        int errorCode;
        const char* message;
        bool newSessionToken;
    } cases[] = {
        {1, auth::EventType::Complete, -1, "", false},
        {2, auth::EventType::Complete, -1, "", false},
        {0, auth::EventType::Error, 0, "auth.error_messages.gmsv.unknown", false},
        {3, auth::EventType::Error, 2, "", false},
        {4, auth::EventType::Error, 3, "banned", false},
        {7, auth::EventType::Error, 4, "suspended", false},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.code);
        events.clear();
        replyToLogin(scenario.code, scenario.message, {}, 0);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, scenario.type);
        EXPECT_EQ(events[0].code, scenario.errorCode);
        // For error codes 3 and 4 the event must hand on the server's own text; for the others the
        // message is not compared.
        if (scenario.errorCode >= 3) {
            EXPECT_EQ(events[0].message, scenario.message);
        }
    }
    // Result codes that raise no event. Code 5 leads to one web request, while 6 and the unlisted
    // 42 have no visible effect.
    const struct {
        int code;
        std::size_t requests;
    } silent[] = {{5, 1u}, {6, 0u}, {42, 0u}};
    for (const auto& scenario : silent) {
        SCOPED_TRACE(scenario.code);
        events.clear();
        web.calls.clear();
        replyToLogin(scenario.code, "", {}, 0);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(web.calls.size(), scenario.requests);
    }
}

// Result code 5 refuses the session token. The first refusal in a run silently fetches another
// token; the second ends the run with error 0, which keeps a server that refuses everything from
// causing an endless loop.
TEST_F(AuthenticationTest, ARefusedSessionTokenIsRenewedOncePerLoginRun)
{
    ASSERT_TRUE(jqv::NetworkManager::getInstance()->initialize());
    loadServers(1);
    auth::storeString(auth::kAccountTokenKey, "A1");
    // The second round shows that StartAccountLogin resets the limit: it gets its own renewal
    // instead of failing at the first refusal.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        events.clear();
        web.calls.clear();
        auth::StartAccountLogin();
        ASSERT_TRUE(answerWeb(web, "get_session_token", 200, R"({"result":1,"session_token":"S1"})"));
        // S1 is refused: no event yet, but a second get_session_token request is waiting to be
        // answered.
        replyToLogin(5, "", {}, 0);
        EXPECT_TRUE(events.empty());
        ASSERT_TRUE(answerWeb(web, "get_session_token", 200, R"({"result":1,"session_token":"S2"})"));
        // S2 is refused too: no further request goes out and the error is raised.
        replyToLogin(5, "", {}, 0);
        EXPECT_TRUE(web.calls.empty());
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, auth::EventType::Error);
        EXPECT_EQ(events[0].code, 0);
    }
    // One line per run, since only the second refusal of a run writes it.
    EXPECT_EQ(log.count("The renewed session token was refused as well."), 2);
}

TEST_F(AuthenticationTest, ALockedServerIsReauthenticatedAtItsAddress)
{
    ASSERT_TRUE(jqv::NetworkManager::getInstance()->initialize());
    // A real peer on a local port, because this test has to see what is sent after connecting to
    // the announced address.
    testkit::ScriptedPeer peer;
    const auto lockedAt = [](int port) {
        jqv::RpcLockedServerInfo* info = jqv::RpcLockedServerInfo::create();
        info->server = "127.0.0.1";
        info->port = port;
        info->reauthCode = GmClProto::t_ReauthCode(3, 4);
        jqv::NetworkManager::event[jqv::S_GMCL_LOCKED_SERVER_INFO].dispatch(
            static_cast<jqv::NetworkObject*>(info));
    };
    // Sets the account token that the reauthentication is expected to send.
    auth::StartAccountLoginForDevelop("A1");
    // Port 0 is turned down with a log line before the valid port is tried.
    lockedAt(0);
    EXPECT_TRUE(log.contains("Locked server port 0 is out of range."));
    lockedAt(peer.port());
    // The data crosses a real socket, so the harness has to keep running until it arrives; the
    // limits turn a missing message into a failure instead of a hang.
    ASSERT_TRUE(harness.runUntil([&] { return !peer.receivedGameProcedures().empty(); }, 100000,
                                 std::chrono::seconds(10)));
    testkit::GameProcedureReader reauth(peer.receivedGameProcedures().at(0));
    EXPECT_EQ(reauth.procedureId(), 0xd3bf8ddfu);
    EXPECT_EQ(reauth.text(), "A1");
}

// Counts in a variable of the test, because the port object itself is handed over to ScopedPort.
// That variable must outlive the session.
class CountingSession : public jqv::GameSessionPort {
public:
    explicit CountingSession(int& endedGames) : m_endedGames(endedGames) {}
    void endGame() override { ++m_endedGames; }

private:
    int& m_endedGames;
};

// Reason 0 must leave login data and game untouched. Reason -100 ends the game, forgets the
// account token and world ID and shows a notice.
TEST_F(AuthenticationTest, KickOutLogsOutOnlyForItsReason)
{
    int endedGames = 0;
    testkit::ScopedPort<jqv::GameSessionPort> session(std::make_unique<CountingSession>(endedGames));
    auth::storeString(auth::kAccountTokenKey, "A1");
    auth::SaveWorldID(3);
    auth::KickOut("ignored", 0);
    EXPECT_EQ(auth::GetSavedAccountToken(), "A1");
    EXPECT_TRUE(auth::IsValidWorldID());
    EXPECT_EQ(endedGames, 0);
    auth::KickOut("ignored", -100);
    EXPECT_EQ(endedGames, 1);
    EXPECT_EQ(auth::GetSavedAccountToken(), "");
    EXPECT_FALSE(auth::IsValidWorldID());
    // -1 is what a cleared world ID reads as.
    EXPECT_EQ(auth::GetSavedWorldID(), -1);
    ASSERT_EQ(web.shownTexts.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(web.shownTexts[0].rfind("notice:", 0), 0u);
}

// Any answer with status 200 reaches the first callback, even when it is refused or unreadable;
// status 500 goes to the error callback. The answer is ok only for result 1, and a missing number
// or a body that isn't JSON gives world 1.
TEST_F(AuthenticationTest, WorldNumberAnswers)
{
    const struct {
        int status;
        const char* body;
        bool called;
        bool ok;
        // 0 is the starting value of the local variable below and shows that the first callback
        // did not run.
        int world;
    } cases[] = {
        {200, R"({"result":1,"world_number":4})", true, true, 4},
        {200, R"({"result":2,"world_number":4})", true, false, 4},
        {200, R"({"world_number":4})", true, false, 1},
        {200, "<", true, false, 1},
        {500, "", false, false, 0},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.body);
        bool called = false;
        bool errored = false;
        bool ok = false;
        int world = 0;
        auth::RequestWorldID(
            [&](bool answerOk, int number) {
                called = true;
                ok = answerOk;
                world = number;
            },
            [&] { errored = true; });
        ASSERT_TRUE(answerWeb(web, "get_world_number", scenario.status, scenario.body));
        EXPECT_EQ(called, scenario.called);
        // Exactly one of the two callbacks must run for an answer.
        EXPECT_EQ(errored, !scenario.called);
        EXPECT_EQ(ok, scenario.ok);
        EXPECT_EQ(world, scenario.world);
    }
}

} // namespace
