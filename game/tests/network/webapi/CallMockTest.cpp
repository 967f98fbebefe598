/*
 * Answers web API calls from Lua scripts in a temporary package folder instead of a server. The
 * API's name selects both the script and the entry under webapimock whose request function returns
 * the status and the body. Tests start a call, run the harness until the callback has counted an
 * answer, then check what it recorded. The fixture starts the scheduler and the resource manager
 * before a call is made and ends them afterwards.
 */
#include "../../resource/ResourceFixtures.h"
#include "../NetworkTestLog.h"

#include "base/schedule/Synchronizer.h"
#include "network/webapi/WebApi.h"
#include "resource/ResourceManager.h"

#include "engine/base/Ref.h"
#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/testing/Harness.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::webapi::ApiType;
using jqv::webapi::RequestType;

// Returns its two arguments joined by a question mark, so the body shows exactly what the script
// was given.
const char* const kEchoScript = R"(webapimock = { auth = { request = function(path, parameters)
    return 201, path .. "?" .. parameters
end } })";

struct MockAnswer {
    int calls = 0;
    int status = -1;
    std::string body;
};

class CallMockTest : public ::testing::Test {
protected:
    CallMockTest()
    {
        jqv::schedule::Synchronizer::initialize();
        // m_root is a member and already exists here, so the scripts can be written before the
        // package root points at it.
        resourcetest::StorageContents()
            .file("webapi/auth.lua", kEchoScript)
            .file("webapi/.lua", "webapimock = { [''] = { request = function() return 204, 'unnamed' end } }")
            .writeTo(m_root, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_root.path());
        jqv::ResourceManager::initialize();
    }
    ~CallMockTest() override
    {
        jqv::ResourceManager::terminate();
        jqv::schedule::Synchronizer::terminate();
        // The Lua engine is a singleton; destroying it keeps what one test's scripts defined out
        // of the next test.
        engine::lua::LuaEngine::destroyInstance();
    }

    jqv::webapi::Callback recordInto(MockAnswer& answer)
    {
        // The answer is captured by reference, so it has to outlive the pending call.
        return [&answer](int status, const std::string& body) {
            ++answer.calls;
            answer.status = status;
            answer.body = body;
        };
    }
    bool answered(const MockAnswer& answer)
    {
        return harness.runUntil([&] { return answer.calls > 0; }, 600);
    }

    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    testkit::TemporaryDirectory m_root{"game-callmock"};
};

TEST_F(CallMockTest, TheApisScriptAnswersWithThePathAndTheEncodedParameters)
{
    MockAnswer answer;
    ASSERT_TRUE(jqv::webapi::CallMock(ApiType::Auth, RequestType::POST, "get_session_token",
                                      {{"device_token", "d t"}, {"quelda_token", "AT"}}, recordInto(answer),
                                      5));
    // CallMock has returned, yet nothing is recorded: the answer is not given from inside the
    // call.
    EXPECT_EQ(answer.calls, 0);
    ASSERT_TRUE(answered(answer));
    // The extra steps would bring out a second answer.
    harness.step(3);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.status, 201);
    EXPECT_EQ(answer.body, "get_session_token?device_token=d%20t&quelda_token=AT");
}

TEST_F(CallMockTest, AnApiWithoutANameReadsTheScriptNamedOnlyByItsExtension)
{
    MockAnswer answer;
    // WebApiTest shows that Chat has no API name, so the script's path is the folder and the bare
    // extension, and the table key is the empty name.
    ASSERT_TRUE(jqv::webapi::CallMock(ApiType::Chat, RequestType::GET, "history", {}, recordInto(answer)));
    ASSERT_TRUE(answered(answer));
    EXPECT_EQ(answer.status, 204);
    EXPECT_EQ(answer.body, "unnamed");
}

TEST_F(CallMockTest, ScriptFailuresAnswer500WithTheLuaError)
{
    // The reason is a part the message must contain. The last script does not even parse, so there
    // the test looks for the script's path.
    const struct {
        const char* script;
        const char* reason;
    } cases[] = {
        {R"(webapimock = { auth = { request = function() error("no stock") end } })", "no stock"},
        {"webapimock = { }", "webapimock.auth is not a table"},
        {"webapimock = { auth = { } }", "webapimock.auth.request is not a function"},
        {"webapimock = 3", "webapimock is not a table"},
        {"this is not lua", "webapi/auth.lua"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        m_root.writeFile("webapi/auth.lua", c.script);
        MockAnswer answer;
        ASSERT_TRUE(jqv::webapi::CallMock(ApiType::Auth, RequestType::GET, "x", {}, recordInto(answer)));
        ASSERT_TRUE(answered(answer));
        EXPECT_EQ(answer.status, 500);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the body begins with this text.
        EXPECT_EQ(answer.body.rfind("lua error: ", 0), 0u) << answer.body;
        EXPECT_NE(answer.body.find(c.reason), std::string::npos) << answer.body;
        EXPECT_TRUE(log.contains("[Web][Error] " + answer.body));
    }
}

TEST_F(CallMockTest, AnEditedScriptIsReadAgain)
{
    MockAnswer first;
    ASSERT_TRUE(jqv::webapi::CallMock(ApiType::Auth, RequestType::GET, "a", {}, recordInto(first)));
    ASSERT_TRUE(answered(first));
    // The same path is rewritten between the calls, so a kept copy of the first script would
    // answer 201 again.
    m_root.writeFile("webapi/auth.lua",
                     "webapimock = { auth = { request = function() return 202, 'b' end } }");
    MockAnswer second;
    ASSERT_TRUE(jqv::webapi::CallMock(ApiType::Auth, RequestType::GET, "a", {}, recordInto(second)));
    ASSERT_TRUE(answered(second));
    EXPECT_EQ(first.status, 201);
    EXPECT_EQ(second.status, 202);
    EXPECT_EQ(second.body, "b");
}

TEST_F(CallMockTest, AMissingScriptIsRefusedAndNeverAnswered)
{
    MockAnswer answer;
    // No script was written for Item. The refusal is told by the return value alone, and the
    // callback stays unused.
    EXPECT_FALSE(jqv::webapi::CallMock(ApiType::Item, RequestType::GET, "x", {}, recordInto(answer)));
    harness.step(10);
    EXPECT_EQ(answer.calls, 0);
}

class Screen : public engine::Ref {
public:
    static Screen* create() { return engine::finishCreate(new Screen(), true); }
    void onAnswer(int status, const std::string&) { answeredStatus = status; }
    int answeredStatus = -1;
};

TEST_F(CallMockTest, TheTargetFormKeepsItsTargetUntilTheAnswer)
{
    Screen* screen = Screen::create();
    // This is the test's own reference, which keeps the screen readable after the call has dropped
    // its reference.
    screen->retain();
    ASSERT_TRUE(jqv::webapi::CallMock(ApiType::Auth, RequestType::GET, "p", {}, screen, &Screen::onAnswer));
    ASSERT_TRUE(harness.runUntil([&] { return screen->answeredStatus != -1; }, 600));
    EXPECT_EQ(screen->answeredStatus, 201);
    harness.step(2);
    EXPECT_EQ(screen->getReferenceCount(), 1u);
    screen->release();
}

} // namespace
