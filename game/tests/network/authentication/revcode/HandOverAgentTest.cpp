/*
 * Tests the requests that generate a rev code, check that one exists and use one to take over its
 * account. Each request is started with a callback, answerWeb then supplies status and body, and
 * the test compares the RequestResult and the values saved afterwards. The fixture saves account
 * token "A1" first, which is the account the requests speak for and the one a takeover replaces.
 * An HTTP 200 alone is not success: an unusable body turns it into ParseError.
 */
#include "../../FakeLoginServices.h"
#include "../../NetworkTestLog.h"

#include "network/authentication/Authentication.h"
#include "network/authentication/StoredValues.h"
#include "network/authentication/revcode/RevCode.h"

#include "engine/settings/UserDefaults.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

namespace {

namespace auth = jqv::authentication;
using auth::revcode::RequestResult;

// Gives a test fake web services and a known account. The destructor body runs before the members
// go, so Terminate still finds the fake services installed.
class HandOverAgentTest : public ::testing::Test {
protected:
    HandOverAgentTest()
    {
        engine::UserDefaults::destroyInstance();
        auth::Initialize();
        // Stored after the old UserDefaults instance was dropped, otherwise the value would go
        // with it.
        auth::storeString(auth::kAccountTokenKey, "A1");
    }
    ~HandOverAgentTest() override
    {
        auth::Terminate();
        engine::UserDefaults::destroyInstance();
    }

    // `log` depends on `harness` and the services on `web`, so this order has to stay.
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    FakeLoginServices::State web;
    testkit::ScopedPort<jqv::LoginServices> services{std::make_unique<FakeLoginServices>(web)};
};

TEST_F(HandOverAgentTest, StatusCodesMapToResults)
{
    // Status 500 and the 0 at the end have no result of their own and fall back to UnknownError;
    // 503 is reported as Timeout.
    const std::pair<int, RequestResult> cases[] = {
        {200, RequestResult::Ok},         {400, RequestResult::BadRequest},
        {403, RequestResult::Forbidden},  {404, RequestResult::NotFound},
        {503, RequestResult::Timeout},    {500, RequestResult::UnknownError},
        {0, RequestResult::UnknownError},
    };
    for (const auto& [status, result] : cases) {
        EXPECT_EQ(auth::revcode::GetResultFromStatusCode(status), result) << status;
    }
}

// The callback gets the body unchanged in all rows, failures included, so its result has to be
// looked at before the text is taken for a code.
TEST_F(HandOverAgentTest, GeneratedCodesAreSavedOnlyOnSuccess)
{
    const struct {
        int status;
        const char* body;
        RequestResult result;
        const char* saved;
    } cases[] = {
        {500, "ERR", RequestResult::UnknownError, ""},
        {200, "", RequestResult::ParseError, ""},
        {200, "CODE1", RequestResult::Ok, "CODE1"},
    };
    // The successful row comes last because its code stays saved and would spoil the empty
    // expectation of a row after it.
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.status);
        RequestResult result = RequestResult::UnknownError;
        std::string code;
        ASSERT_TRUE(auth::RequestGenerateRevCode([&](RequestResult answer, const std::string& got) {
            result = answer;
            code = got;
        }));
        // A reference into the pending call, which answerWeb takes off the list; it must not be
        // used after that.
        const auto& params = web.calls.front().params;
        ASSERT_EQ(params.size(), 3u);
        // Joins two name and value pairs into one check: "a" with "A1", then "f" with "kana64".
        EXPECT_EQ(params[0].name + params[0].value + params[2].name + params[2].value, "aA1fkana64");
        ASSERT_TRUE(answerWeb(web, "g", scenario.status, scenario.body));
        EXPECT_EQ(result, scenario.result);
        EXPECT_EQ(code, scenario.body);
        EXPECT_EQ(auth::GetSavedRevCode(), scenario.saved);
    }
}

// The answer counts only when both fields are there with the right types. A missing world number
// or a numeric account token voids the whole answer, and the callback gets an empty token and -1
// instead of the half that was readable.
TEST_F(HandOverAgentTest, ExistenceChecksParseTheAnswer)
{
    const struct {
        int status;
        const char* body;
        RequestResult result;
        const char* account;
        int world;
    } cases[] = {
        {200, R"({"account_token":"B2","world_number":3})", RequestResult::Ok, "B2", 3},
        {200, R"({"account_token":"B2"})", RequestResult::ParseError, "", -1},
        {200, R"({"account_token":5,"world_number":3})", RequestResult::ParseError, "", -1},
        {200, "not json", RequestResult::ParseError, "", -1},
        {404, "", RequestResult::NotFound, "", -1},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.body);
        RequestResult result = RequestResult::UnknownError;
        // Starts with values no row expects, so "" and -1 can only have come from the callback.
        auth::revcode::ExistenceInfo info{"x", 0};
        ASSERT_TRUE(auth::RequestExistenceCheck("CODE", [&](RequestResult answer, const auto& got) {
            result = answer;
            info = got;
        }));
        ASSERT_TRUE(answerWeb(web, "c", scenario.status, scenario.body));
        EXPECT_EQ(result, scenario.result);
        EXPECT_EQ(info.accountToken, scenario.account);
        EXPECT_EQ(info.worldNumber, scenario.world);
    }
}

// The account token and the code change together and only on a non-empty 200 answer. The accepted
// row is last because it replaces "A1", which the rows before it expect to find intact.
TEST_F(HandOverAgentTest, UsingACodeTakesItsAccountOver)
{
    const struct {
        const char* what;
        int status;
        const char* body;
        RequestResult result;
        const char* account;
        const char* savedCode;
    } cases[] = {
        {"refused", 403, "", RequestResult::Forbidden, "A1", ""},
        {"an empty answer keeps the account", 200, "", RequestResult::ParseError, "A1", ""},
        {"accepted", 200, "B2", RequestResult::Ok, "B2", "CODE"},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.what);
        RequestResult result = RequestResult::UnknownError;
        ASSERT_TRUE(auth::RequestUseRevCode(
            "CODE", [&](RequestResult answer, const std::string&) { result = answer; }));
        // The last parameter is "p" with the value "android".
        EXPECT_EQ(web.calls.front().params.back().name + web.calls.front().params.back().value, "pandroid");
        ASSERT_TRUE(answerWeb(web, "u", scenario.status, scenario.body));
        EXPECT_EQ(result, scenario.result);
        EXPECT_EQ(auth::GetSavedAccountToken(), scenario.account);
        EXPECT_EQ(auth::GetSavedRevCode(), scenario.savedCode);
    }
    EXPECT_EQ(auth::GetAccountToken(), "B2");
    // One for three attempts: push is unregistered only when the account really changes.
    EXPECT_EQ(web.pushUnregistrations, 1);
}

// The first read finds nothing in the user defaults, takes the code from the keychain, stores it
// and empties the keychain entry. The second read is served from the user defaults.
TEST_F(HandOverAgentTest, ACodeOnlyInTheKeychainMovesToTheUserDefaults)
{
    web.keychainRevCode = "OLD";
    EXPECT_EQ(auth::GetSavedRevCode(), "OLD");
    EXPECT_EQ(auth::loadString(auth::kRevCodeKey), "OLD");
    EXPECT_EQ(web.keychainRevCode, "");
    EXPECT_EQ(auth::GetSavedRevCode(), "OLD");
    // The single write is the one that emptied the entry; the second read added none.
    EXPECT_EQ(web.keychainWrites.size(), 1u);
}

} // namespace
