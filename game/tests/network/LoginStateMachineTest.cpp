/*
 * Drives the login sequence frame by frame against fake login services, whose web requests and
 * pop-ups wait until the test answers them. A test starts a run, calls settle() until something is
 * pending, answers it by its path, and repeats this along the order host entry, patch list,
 * service state, account registration. The pop-up texts shown on the way are compared with message
 * keys by their number, which tells which branch the run took. The login, the authentication and
 * the host entry are global state, so the fixture sets them up and tears them down around each
 * test. The last test does without the fake and lets a service host that has no URL fail the
 * login.
 */
#include "FakeLoginServices.h"
#include "NetworkTestLog.h"

#include "network/authentication/Authentication.h"
#include "network/hostentry/HostBaseUrlSource.h"
#include "network/hostentry/HostEntry.h"
#include "network/hostentry/ServiceHost.h"
#include "network/login/CallLoginMethodBehavior.h"
#include "network/login/CallReloginMethodBehavior.h"
#include "network/login/Login.h"
#include "network/login/MessageText.h"
#include "network/port/GameSessionPort.h"
#include "network/webapi/BaseUrlSource.h"

#include "corelib/json/JSON.h"
#include "engine/files/FileUtils.h"
#include "engine/settings/UserDefaults.h"
#include "engine/testing/Harness.h"
#include "game/testing/login/FreshLogin.h"
#include "game/testing/platform/ScopedApplication.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using jqv::login::getMessageKey;

// A host entry with world 1 on host "w1" and no game server, so authentication stops there.
const char* const kHostEntry = R"({"cusapi_state":"running",
    "world":[{"name":"default","authentication":true},{"name":"w1","worldnumber":[1]}]})";
// Just the first line counts in the comparison: local files "abc123\nother" and "abc123" both
// match this answer, while an answer of "other\n" counts as a changed patch list.
const char* const kHash = "abc123\nrest";

class CountingSession : public jqv::GameSessionPort {
public:
    // The counter belongs to the test, since the port itself is given away to the ScopedPort.
    explicit CountingSession(int& endedGames) : m_endedGames(endedGames) {}
    void endGame() override { ++m_endedGames; }

private:
    int& m_endedGames;
};

class LoginStateMachineTest : public ::testing::Test {
protected:
    LoginStateMachineTest()
    {
        engine::UserDefaults::destroyInstance();
        jqv::authentication::Initialize();
        // World 1 is the one that kHostEntry places on "w1". With another saved world the host
        // entry would count as not listing the world, and the runs would end there.
        jqv::authentication::SaveWorldID(1);
    }
    // This body runs before the members are destroyed, so the services port and the harness still
    // exist while the login is terminated. The login goes first, ahead of the authentication and
    // host entry it works with.
    ~LoginStateMachineTest() override
    {
        jqv::login::terminate();
        jqv::authentication::Terminate();
        jqv::HostEntry::clear();
        engine::UserDefaults::destroyInstance();
    }

    void writeLocalHash(const std::string& text)
    {
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before a login can read it. Opening it this way replaces earlier content.
        std::ofstream(jqv::application::GetCacheDirectory() + "filelist.hash") << text;
    }
    // Steps frames until a request to the path is pending or a pop-up is open.
    void settle()
    {
        // Also stops when the run has ended, and after 20 frames at the latest. The result is
        // dropped: a request that did not come shows up in the caller's next answerWeb or in its
        // check of the calls. If something is already pending, there is nothing to wait for.
        harness.runUntil(
            [this] { return !web.calls.empty() || !web.popUps.empty() || !jqv::login::isExecuting(); }, 20);
    }
    std::vector<std::string> shownKeys() const { return web.shownTexts; }

    // Has to stay the first member: the log is built from it, and the application takes its cache
    // directory from the harness's writable path.
    engine::testing::Harness harness;
    // The login reads and writes its patch list hash in the cache directory of the harness's own.
    testkit::ScopedApplication application{testkit::ScopedApplication::withCacheDirectory(
        engine::FileUtils::getInstance().getWritablePath() + "/")};
    NetworkTestLog log{harness};
    // Declared before the services that work on it. Tests with several cases reset it by
    // assignment, which keeps the object in place, so the installed port goes on using the same
    // state.
    FakeLoginServices::State web;
    testkit::ScopedPort<jqv::LoginServices> services{std::make_unique<FakeLoginServices>(web)};
};

TEST_F(LoginStateMachineTest, FreshLoginChecksTheServiceBeforeAuthentication)
{
    // The second line differs from the one in kHash on purpose; the run must still go on to the
    // service state.
    writeLocalHash("abc123\nother");
    ASSERT_TRUE(testkit::startFreshLogin());
    settle();
    ASSERT_TRUE(answerWeb(web, "hostentry", 200, kHostEntry));
    // Checked without stepping a frame, so the host has to be chosen while the answer is being
    // delivered.
    EXPECT_EQ(jqv::HostEntry::getCurrentHostName(), "w1");
    settle();
    ASSERT_TRUE(answerWeb(web, "filelist.hash", 200, kHash));
    settle();
    ASSERT_TRUE(answerWeb(web, "service_state", 200, R"({"service":"running"})"));
    settle();
    // Authentication starts: a new device registers its account.
    ASSERT_FALSE(web.calls.empty());
    EXPECT_EQ(web.calls.front().path, "register_account");
    EXPECT_TRUE(web.shownTexts.empty());
}

TEST_F(LoginStateMachineTest, HostEntryTimeoutsAndMissingWorldsAreRetriedTwiceThenEndTheSession)
{
    // Well formed and running, but it lists just world 2, while the fixture saved world 1.
    const char* const otherWorld = R"({"cusapi_state":"running","world":[{"name":"w2","worldnumber":[2]}]})";
    const struct {
        const char* what;
        bool relogin;
        int status;
        const char* body;
        // The message numbers in the order shown. Each failed attempt shows its error, 4 for a
        // time-out or 5 for a missing world; the first two are followed by 1 and the third by the
        // exit text 2. A relogin puts 0 in front, giving 0, 4, 1, 4, 1, 4, 2.
        std::vector<int> textKinds;
    } cases[] = {
        {"fresh login, time-out", false, 504, "", {4, 1, 4, 1, 4, 2}},
        {"relogin, time-out", true, 504, "", {0, 4, 1, 4, 1, 4, 2}},
        {"fresh login, world not listed", false, 200, otherWorld, {5, 1, 5, 1, 5, 2}},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.what);
        web = FakeLoginServices::State();
        web.closePopUpsAtOnce = true;
        ASSERT_TRUE(scenario.relogin ? jqv::login::startRelogin() : testkit::startFreshLogin());
        // One first attempt and two retries. Each answer must find a new host entry request
        // pending, so a run that gives up early fails here.
        for (int attempt = 0; attempt < 3; ++attempt) {
            settle();
            ASSERT_TRUE(answerWeb(web, "hostentry", scenario.status, scenario.body));
        }
        // The exit pop-up closes by itself, so the run can end; the next case could not start
        // while this one was still executing.
        harness.runUntil([] { return !jqv::login::isExecuting(); }, 20);
        std::vector<std::string> expected;
        for (int kind : scenario.textKinds) {
            expected.push_back(getMessageKey(kind));
        }
        EXPECT_EQ(web.shownTexts, expected);
        EXPECT_FALSE(jqv::login::isExecuting());
    }
}

TEST_F(LoginStateMachineTest, FailuresWithoutRetryGoStraightToTheExit)
{
    const struct {
        const char* what;
        int status;
        const char* body;
        std::vector<int> textKinds;
    } cases[] = {
        {"host entry not found", 404, "", {3, 2}},
        {"host entry not JSON", 200, "<html>", {6, 2}},
        {"customer API down",
         200,
         R"({"cusapi_state":"maintenance","world":[{"name":"w1","worldnumber":[1]}]})",
         {10, 2}},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.what);
        web = FakeLoginServices::State();
        web.closePopUpsAtOnce = true;
        ASSERT_TRUE(jqv::login::startRelogin());
        settle();
        ASSERT_TRUE(answerWeb(web, "hostentry", scenario.status, scenario.body));
        harness.runUntil([] { return !jqv::login::isExecuting(); }, 20);
        // These runs are relogins, so message 0 comes before the error and the exit text. For a
        // 404 the whole list is 0, 3, 2.
        std::vector<std::string> expected{getMessageKey(0)};
        for (int kind : scenario.textKinds) {
            expected.push_back(getMessageKey(kind));
        }
        EXPECT_EQ(web.shownTexts, expected);
        // No second host entry request may be waiting: these failures are final at the first
        // answer.
        EXPECT_EQ(web.calls.size(), 0u);
    }
}

TEST_F(LoginStateMachineTest, PatchListAndServiceStateOutcomes)
{
    const struct {
        const char* what;
        bool localHash;
        // Answers are given in this order, one for each request. Three failures use up the
        // attempts, while a 500 followed by a matching list carries on to the service state.
        std::vector<std::pair<int, const char*>> patchAnswers;
        std::vector<std::pair<int, const char*>> stateAnswers;
        int versionResult;
        int warningButton;
        // The path expected to be pending at the end, or null when the run must be over with no
        // request left.
        const char* nextRequest;
        // A negative number stands for the version pop-up, whose text is not a message key; the
        // fake shows it as "version".
        std::vector<int> textKinds;
    } cases[] = {
        {"missing local hash ends without its own pop-up", false, {{200, kHash}}, {}, 1, 1, nullptr, {2}},
        {"changed patch list ends the session", true, {{200, "other\n"}}, {}, 1, 1, nullptr, {2}},
        {"patch list failures are retried silently",
         true,
         {{500, ""}, {500, ""}, {500, ""}},
         {},
         1,
         1,
         nullptr,
         {2}},
        {"a patch failure then success goes on",
         true,
         {{500, ""}, {200, kHash}},
         {{200, R"({"service":"running"})"}},
         1,
         1,
         "register_account",
         {}},
        {"service state failures are retried silently",
         true,
         {{200, kHash}},
         {{503, ""}, {200, "x"}, {500, ""}},
         1,
         1,
         nullptr,
         {2}},
        {"a stopped service ends the session",
         true,
         {{200, kHash}},
         {{200, R"({"service":"stopped"})"}},
         1,
         1,
         nullptr,
         {2}},
        {"a declined maintenance warning ends the session",
         true,
         {{200, kHash}},
         {{200, R"({"service":"running","warning":"maintenance"})"}},
         1,
         2,
         nullptr,
         {11, 2}},
        {"an accepted maintenance warning goes on",
         true,
         {{200, kHash}},
         {{200, R"({"service":"running","warning":"maintenance"})"}},
         1,
         1,
         "register_account",
         {11}},
        {"an update-required version ends the session", true, {}, {}, 3, 1, nullptr, {-1, 2}},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.what);
        // Cases that get as far as register_account leave their run executing, and a start during
        // a run is refused.
        jqv::login::forceStop();
        web = FakeLoginServices::State();
        web.closePopUpsAtOnce = true;
        web.versionResult = scenario.versionResult;
        // Button 1 accepts the maintenance warning and button 2 declines it.
        web.popUpButton = scenario.warningButton;
        // An earlier case may have left the file behind, and the case without a local hash depends
        // on its absence.
        std::remove((jqv::application::GetCacheDirectory() + "filelist.hash").c_str());
        if (scenario.localHash) {
            writeLocalHash("abc123");
        }
        ASSERT_TRUE(testkit::startFreshLogin());
        settle();
        // Answered in every case, even for the version that requires an update, which is turned
        // away after this request and before the patch list.
        ASSERT_TRUE(answerWeb(web, "hostentry", 200, kHostEntry));
        for (const auto& [status, body] : scenario.patchAnswers) {
            settle();
            ASSERT_TRUE(answerWeb(web, "filelist.hash", status, body));
        }
        for (const auto& [status, body] : scenario.stateAnswers) {
            settle();
            ASSERT_TRUE(answerWeb(web, "service_state", status, body));
        }
        settle();
        // Unlike settle(), this wait does not stop at a pop-up, so it runs on to the next request
        // or the end of the login.
        harness.runUntil([this] { return !web.calls.empty() || !jqv::login::isExecuting(); }, 20);
        if (scenario.nextRequest) {
            ASSERT_FALSE(web.calls.empty());
            EXPECT_EQ(web.calls.front().path, scenario.nextRequest);
        } else {
            EXPECT_TRUE(web.calls.empty());
            EXPECT_FALSE(jqv::login::isExecuting());
        }
        std::vector<std::string> expected;
        for (int kind : scenario.textKinds) {
            expected.push_back(kind < 0 ? "version" : getMessageKey(kind));
        }
        EXPECT_EQ(web.shownTexts, expected);
    }
}

TEST_F(LoginStateMachineTest, StartWhileExecutingIsRefusedAndLeavesTheRunAlone)
{
    ASSERT_TRUE(testkit::startFreshLogin());
    settle();
    ASSERT_EQ(web.calls.size(), 1u);
    // Goes to the executor itself to see its refusal: the return value is false and the running
    // login keeps its behaviour.
    EXPECT_FALSE(
        jqv::login::getExecutor().start<jqv::login::CallReloginMethodBehavior>(jqv::login::Context()));
    // The type appears under its mangled name, in which each part is led by its length: 25 for
    // CallReloginMethodBehavior. Renaming the class or its namespaces changes this line.
    EXPECT_TRUE(
        log.contains("login::Executor::changeBehavior<N3jqv5login25CallReloginMethodBehaviorE> !！ ERROR, "
                     "Login sequence is excuting. !!"));
    EXPECT_TRUE(jqv::login::isExecuting());
    // The first run's request is still live, and its answer moves that run on to the patch list.
    EXPECT_TRUE(answerWeb(web, "hostentry", 200, kHostEntry));
    settle();
    ASSERT_EQ(web.calls.size(), 1u);
    EXPECT_EQ(web.calls.front().path, "filelist.hash");
}

TEST_F(LoginStateMachineTest, ChangeWithoutCurrentBehaviourIsRefused)
{
    // Nothing has been started in this test, so there is no current behaviour to change from; one
    // has to be set by start() first.
    EXPECT_FALSE(jqv::login::getExecutor().changeBehavior<jqv::login::CallLoginMethodBehavior>());
    EXPECT_TRUE(log.contains("login::Executor::changeBehavior<N3jqv5login23CallLoginMethodBehaviorE> Start "
                             "processing is not called."));
}

TEST_F(LoginStateMachineTest, ForceStopDropsTheRunAndItsLateAnswers)
{
    ASSERT_TRUE(testkit::startFreshLogin());
    settle();
    ASSERT_EQ(web.calls.size(), 1u);
    jqv::login::forceStop();
    EXPECT_FALSE(jqv::login::isExecuting());
    // The request is still pending in the fake after the stop. In a live run a 404 would show
    // messages 3 and 2; here the five frames that follow must bring no pop-up, no request and no
    // new run.
    EXPECT_TRUE(answerWeb(web, "hostentry", 404, ""));
    harness.step(5);
    EXPECT_TRUE(web.calls.empty());
    EXPECT_TRUE(web.shownTexts.empty());
    EXPECT_FALSE(jqv::login::isExecuting());
}

TEST_F(LoginStateMachineTest, ExitRunEndsTheGameAfterItsPopUpCloses)
{
    int endedGames = 0;
    testkit::ScopedPort<jqv::GameSessionPort> session(std::make_unique<CountingSession>(endedGames));
    ASSERT_TRUE(jqv::login::startExit());
    harness.step(2);
    ASSERT_EQ(web.popUps.size(), 1u);
    EXPECT_EQ(web.popUps.front().text, getMessageKey(2));
    EXPECT_EQ(web.popUps.front().buttonType, jqv::LoginServices::kTouchButtons);
    // The pop-up is left open, so the run is still waiting on it and the game must not have been
    // ended yet.
    EXPECT_TRUE(jqv::login::isExecuting());
    EXPECT_EQ(endedGames, 0);
    ASSERT_TRUE(closePopUp(web));
    harness.step(2);
    EXPECT_FALSE(jqv::login::isExecuting());
    EXPECT_EQ(endedGames, 1);
}

// The login services as start-up leaves them, with pop-ups that record their text and close at once.
class RecordingPopUps : public jqv::LoginServices {
public:
    explicit RecordingPopUps(std::vector<std::string>& texts) : m_texts(texts) {}
    void popUpMessage(const std::string& text, int, PopUpClosed onClosed) override
    {
        m_texts.push_back(text);
        // Called before popUpMessage returns, so the login gets the close while it is still inside
        // its own call to open the pop-up.
        onClosed(kOkButton);
    }

private:
    std::vector<std::string>& m_texts;
};

// Builds its surroundings by hand, because the fixture would install the fake services in place of
// these.
TEST(LoginServiceHostTest, ACurrentServiceHostWithoutAUrlEndsTheLoginWithTheConnectError)
{
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    engine::UserDefaults::destroyInstance();
    jqv::authentication::Initialize();
    jqv::authentication::SaveWorldID(1);
    std::vector<std::string> texts;
    testkit::ScopedPort<jqv::LoginServices> services(std::make_unique<RecordingPopUps>(texts));
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> baseUrls(std::make_unique<jqv::HostBaseUrlSource>());
    tavol::JSON::Value document;
    tavol::string error;
    // "bare" has no URL and "other" has one. With "bare" selected below, the login must fail
    // rather than use the other entry's address.
    ASSERT_TRUE(tavol::JSON::parse(
        document,
        tavol::string(R"({"service":[{"name":"bare"},{"name":"other","url":"http://127.0.0.1:1/"}]})"),
        error));
    ASSERT_TRUE(jqv::ServiceHost::initialize(document));
    ASSERT_TRUE(jqv::ServiceHost::switchHost("bare"));

    ASSERT_TRUE(testkit::startFreshLogin());
    harness.runUntil([] { return !jqv::login::isExecuting(); }, 50);
    EXPECT_FALSE(jqv::login::isExecuting());
    // The same pair as for a host entry that is not found: the connect error, then the exit text,
    // with no retry in between.
    EXPECT_EQ(texts, (std::vector<std::string>{getMessageKey(3), getMessageKey(2)}));

    // Undone by hand in the fixture's order, the login first, with the service host added.
    jqv::login::terminate();
    jqv::authentication::Terminate();
    jqv::ServiceHost::terminate();
    engine::UserDefaults::destroyInstance();
}

} // namespace
