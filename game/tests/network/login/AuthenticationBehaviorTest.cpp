/*
 * Drives the login behaviour against a scripted peer on the loopback address, with the surrounding
 * login services replaced by a fake that records what it is asked. A run goes from the account
 * login through the character list to the character login, and each test answers these steps
 * through the peer in that order. Some tests vary the answers, others stop the run midway or start
 * it as a relogin. The peer's record of received procedures grows over a whole test, so tests with
 * several rounds compare counts with earlier ones.
 */
#include "../FakeLoginServices.h"
#include "../NetworkTestLog.h"
#include "../ReceivedProcedures.h"

#include "network/NetworkManager.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "network/login/AuthenticationBehavior.h"
#include "network/login/Login.h"
#include "network/login/MessageText.h"
#include "network/login/RpcCharList.h"
#include "network/login/RpcCharLoginReq_Response.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"

#include "engine/settings/UserDefaults.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

using jqv::NetworkManager;
using jqv::login::getMessageKey;
using testkit::GameProcedureWriter;

// Ten seconds, the limit given to each wait of the fixture's runUntil.
const std::chrono::milliseconds kDeadline(10000);
// These ids serve two ends: they head the procedures written for the peer to send, and they select
// from what the peer has received.
constexpr std::uint32_t kAccountLogin = 0x98edd89c;
constexpr std::uint32_t kAccountLoginResponse = 0x83d6a3b7;
constexpr std::uint32_t kCharacterList = 0xc2b72018;
constexpr std::uint32_t kCharacterLogin = 0x24f8b2ea;
constexpr std::uint32_t kCharacterLoginResponse = 0x19aac5fc;
constexpr std::uint32_t kCharacterCreateResponse = 0x646507ef;
constexpr std::uint32_t kPaymentPointUpdate = 0x86007d2b;

// Builds the list the server would send: two fixed numbers, the count, then six numbers for each
// character, starting with its slot. For {101, 202} the count is 2, followed by 0, 0, 101, 0, 0, 0
// and 1, 0, 202, 0, 0, 0.
std::string characterList(const std::vector<int>& cuids)
{
    GameProcedureWriter list(kCharacterList);
    list.i32(0).i32(1).u32(static_cast<std::uint32_t>(cuids.size()));
    int slot = 0;
    for (int cuid : cuids) {
        list.i32(slot++).i32(0).i32(cuid).i32(0).i32(0).i32(0);
    }
    return list.bytes();
}

class AuthenticationBehaviorTest : public ::testing::Test {
protected:
    // Members are already built when this body runs, so the peer's port is known and the fake
    // services are in place before the network and login code start.
    AuthenticationBehaviorTest()
    {
        // Drops the settings instance so that values held by an earlier test do not leak into this
        // one.
        engine::UserDefaults::destroyInstance();
        // No player is there to dismiss a pop-up, so the fake closes each one itself and a failing
        // run can reach its end.
        web.closePopUpsAtOnce = true;
        EXPECT_TRUE(NetworkManager::getInstance()->initialize());
        jqv::authentication::Initialize();
        const std::string document = R"({"cusapi_state":"running","world":[{"name":"w1","worldnumber":[1],
            "authentication":false,"gameserver":[{"ip":"127.0.0.1","port":)" +
                                     std::to_string(peer.port()) + "}]}]}";
        EXPECT_TRUE(jqv::HostEntry::loadHostEntryFromText(document, "w1"));
        // The connections are scoped: keeping them in characterEvents holds the listeners
        // connected for the life of the fixture.
        characterEvents.push_back(jqv::login::onReceiveCharacterLoginReqResponse().connect(
            [this](jqv::RpcCharLoginReq_Response*) { loginEvents.push_back("answer"); }));
        characterEvents.push_back(jqv::login::onReceiveRecovery().connect(
            [this](jqv::RpcCharLoginReq_Response*) { loginEvents.push_back("recovery"); }));
        characterEvents.push_back(jqv::login::onReceiveCharacterList().connect(
            [this](const std::shared_ptr<jqv::login::CharacterInfoList>& list) {
                // The sizes matter to the tests, but the growth of this vector is also the signal
                // that receiveCharacterList waits for.
                listSizes.push_back(list->size());
            }));
    }
    ~AuthenticationBehaviorTest() override
    {
        // Stops the login first, then the authentication, then the network manager they run on.
        // All of it happens while the peer, the fake services and the harness still exist.
        jqv::login::terminate();
        jqv::authentication::Terminate();
        NetworkManager::getInstance()->terminate();
        jqv::HostEntry::clear();
        engine::UserDefaults::destroyInstance();
    }

    bool runUntil(const std::function<bool()>& done) { return harness.runUntil(done, 1000000, kDeadline); }
    // Returns everything of this id received since the test began, not only what came in the
    // current round.
    std::vector<std::string> received(std::uint32_t id) const { return peer.receivedGameProcedures(id); }
    // Starts the behaviour and accepts the account login.
    void logInAccount(const jqv::login::Context& context)
    {
        // A round before this one may have left its session open. It is closed and its end
        // awaited, so that each login begins on a fresh connection.
        if (NetworkManager::getInstance()->hasSession()) {
            NetworkManager::getInstance()->close();
            // A failed ASSERT_ leaves only this helper; the calling test carries on.
            ASSERT_TRUE(runUntil([] { return !NetworkManager::getInstance()->hasSession(); }));
        }
        ASSERT_TRUE(jqv::login::getExecutor().start<jqv::login::AuthenticationBehavior>(context));
        // The peer's record is cumulative, so the third login of a test waits for three account
        // logins. The counter is raised only after the request has arrived.
        ASSERT_TRUE(runUntil([&] { return received(kAccountLogin).size() == accountLogins + 1; }));
        ++accountLogins;
        // Result 1 accepts the account, and the run goes on to wait for the character list.
        peer.sendGameProcedure(
            GameProcedureWriter(kAccountLoginResponse).i32(1).text("").u32(0).i32(0).bytes());
    }
    // Sends the character list and pumps until the behaviour has heard it.
    void receiveCharacterList(const std::vector<int>& cuids)
    {
        // Noted before sending, so that a list heard in an earlier round does not end the wait.
        const std::size_t heard = listSizes.size();
        peer.sendGameProcedure(characterList(cuids));
        ASSERT_TRUE(runUntil([&] { return listSizes.size() > heard; }));
    }
    void finishRun()
    {
        // Waits until no login behaviour is running, whether it succeeded or failed. Texts and
        // events are compared after this point.
        ASSERT_TRUE(runUntil([] { return !jqv::login::isExecuting(); }));
    }

    // The order of these members matters: the log is built from the harness and the services from
    // web, and destruction runs the other way round.
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    FakeLoginServices::State web;
    testkit::ScopedPort<jqv::LoginServices> services{std::make_unique<FakeLoginServices>(web)};
    testkit::ScriptedPeer peer;
    // Number of account logins the peer has seen in this test, kept by logInAccount.
    std::size_t accountLogins = 0;
    std::vector<boost::signals2::scoped_connection> characterEvents;
    std::vector<std::string> loginEvents;
    std::vector<std::size_t> listSizes;
};

TEST_F(AuthenticationBehaviorTest, CharacterLoginAnswersDecideTheLogin)
{
    // Results 1, 3 and 4 let the character in, and 3 also raises the recovery event ahead of the
    // answer. The others fail: 7 shows text 8, while 5 and 0 show text 7, each followed by the
    // closing text 2.
    const struct {
        int result;
        bool succeeded;
        std::vector<std::string> events;
        std::vector<int> textKinds;
    } cases[] = {
        {1, true, {"answer"}, {}},      {3, true, {"recovery", "answer"}, {}}, {4, true, {"answer"}, {}},
        {7, false, {"answer"}, {8, 2}}, {5, false, {"answer"}, {7, 2}},        {0, false, {"answer"}, {7, 2}},
    };
    std::size_t successes = 0;
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.result);
        loginEvents.clear();
        web.shownTexts.clear();
        jqv::login::Context context;
        // The world id comes back in the analytics check below, as "12. server name12".
        context.worldId = 12;
        context.lastLogin.accountToken = "dev";
        logInAccount(context);
        peer.sendGameProcedure(characterList({101, 202}));
        // Each round sends one character login after its account login, so the two counts are
        // equal here.
        ASSERT_TRUE(runUntil([&] { return received(kCharacterLogin).size() == accountLogins; }));
        // Without a relogin the first listed character is taken: 101, written as the pair 0 and
        // 101.
        EXPECT_EQ(received(kCharacterLogin).back(),
                  GameProcedureWriter(kCharacterLogin).i32(0).i32(101).bytes());
        peer.sendGameProcedure(
            GameProcedureWriter(kCharacterLoginResponse).i32(scenario.result).i32(0).i32(101).bytes());
        finishRun();
        EXPECT_EQ(loginEvents, scenario.events);
        std::vector<std::string> expected;
        for (int kind : scenario.textKinds) {
            expected.push_back(getMessageKey(kind));
        }
        EXPECT_EQ(web.shownTexts, expected);
        if (scenario.succeeded) {
            ++successes;
            // Only a successful login sends this update, so its count follows the successes and
            // not the rounds.
            ASSERT_TRUE(runUntil([&] { return received(kPaymentPointUpdate).size() == successes; }));
            EXPECT_EQ(web.analytics.back().second.at(0).second, "12. server name12");
            EXPECT_EQ(jqv::FeaturePorts::get<jqv::OwnPort>().getLoginCUID(), 101u);
            ASSERT_FALSE(web.calls.empty());
            // The finished login asks the web service for the details of the character it logged
            // in.
            EXPECT_EQ(web.calls.back().path, "char_detail");
            EXPECT_EQ(web.calls.back().params.at(0).value, "101");
            // The login is already over, so an unreadable answer is only logged and does not undo
            // it.
            EXPECT_TRUE(answerWeb(web, "char_detail", 200, "not json"));
            EXPECT_TRUE(log.contains("[ LoginBehavior ] failed to CommunityCharInfo::updateInfo"));
            // Emptied so that the next round's check for a web call cannot be met by this one.
            web.calls.clear();
        }
    }
}

// The own-character record as it stands before its manager exists: the default keeps the login's id.
class ProfileRecordingOwn : public jqv::OwnPort {
public:
    // Keeps a reference, so the vector must outlive the port.
    explicit ProfileRecordingOwn(std::vector<std::string>& profiles) : m_profiles(profiles) {}
    void setProfile(const std::string& profileText) override { m_profiles.push_back(profileText); }

private:
    std::vector<std::string>& m_profiles;
};

TEST_F(AuthenticationBehaviorTest, TheLoggedInCharacterIsTheOneTheReceiversTakeAsTheirOwn)
{
    std::vector<std::string> profiles;
    testkit::ScopedPort<jqv::OwnPort> own(std::make_unique<ProfileRecordingOwn>(profiles));
    // The profile that should be accepted goes last. Once it has arrived, those for 0 and 202 have
    // already been passed over, so their absence means something.
    const auto sendProfiles = [&] {
        for (const auto& [low, text] :
             {std::pair<int, const char*>{0, "nobody"}, {202, "other"}, {101, "mine"}}) {
            peer.sendGameProcedure(received_procedures::encode(
                "S_GMCL_CHAR_PROFILE", GmClProto::t_CUID(0, low), tavol::string(text)));
        }
    };
    jqv::login::Context context;
    logInAccount(context);
    // Sent before a character is logged in, when none may be accepted. Id 0 is among them to show
    // that an unset own id does not match it.
    sendProfiles();
    peer.sendGameProcedure(characterList({101, 202}));
    ASSERT_TRUE(runUntil([&] { return !received(kCharacterLogin).empty(); }));
    peer.sendGameProcedure(GameProcedureWriter(kCharacterLoginResponse).i32(1).i32(0).i32(101).bytes());
    finishRun();
    EXPECT_TRUE(profiles.empty());

    sendProfiles();
    ASSERT_TRUE(runUntil([&] { return !profiles.empty(); }));
    // A few more steps give a wrongly accepted profile time to show up.
    harness.step(5);
    EXPECT_EQ(profiles, std::vector<std::string>{"mine"});
    // The context for a later relogin names the character just logged in, which is how the relogin
    // finds it in the list.
    EXPECT_EQ(jqv::login::makeReloginContext().lastLogin.loginCUID.low, 101);
}

TEST_F(AuthenticationBehaviorTest, AReloginLogsInItsOwnCharacterOrEnds)
{
    // 202 is second in the list, so choosing it proves that the relogin does not simply take the
    // first. 303 is not listed, and the run must end without logging in another character instead.
    const struct {
        const char* what;
        int loginCUID;
        bool sends;
    } cases[] = {
        {"the previous character", 202, true},
        {"a character no longer listed", 303, false},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.what);
        web.shownTexts.clear();
        jqv::login::Context context;
        context.relogin = 1;
        context.lastLogin.loginCUID = GmClProto::t_CUID(0, scenario.loginCUID);
        // Rounds share the peer's record, so the checks below count from here: one more login for
        // 202, none for 303.
        const std::size_t before = received(kCharacterLogin).size();
        logInAccount(context);
        peer.sendGameProcedure(characterList({101, 202}));
        if (scenario.sends) {
            ASSERT_TRUE(runUntil([&] { return received(kCharacterLogin).size() == before + 1; }));
            EXPECT_EQ(received(kCharacterLogin).back(),
                      GameProcedureWriter(kCharacterLogin).i32(0).i32(202).bytes());
            peer.sendGameProcedure(
                GameProcedureWriter(kCharacterLoginResponse).i32(1).i32(0).i32(202).bytes());
        }
        finishRun();
        EXPECT_EQ(received(kCharacterLogin).size(), before + (scenario.sends ? 1u : 0u));
        EXPECT_EQ(web.shownTexts,
                  scenario.sends ? std::vector<std::string>{} : std::vector<std::string>{getMessageKey(2)});
    }
    // Each of the two relogins went to the game entry scene once, including the one that failed
    // afterwards.
    EXPECT_EQ(web.gameEntrySceneChanges, 2);
}

TEST_F(AuthenticationBehaviorTest, AReloginLogsTheAccountInOnlyOnceTheGameEntryHasEntered)
{
    // The fake now keeps the callback for the entered scene in web.enterGameEntry, and the test
    // decides when to call it.
    web.holdGameEntry = true;
    jqv::login::Context context;
    context.relogin = 1;
    context.lastLogin.loginCUID = GmClProto::t_CUID(0, 101);

    // A run stopped before its game entry enters logs nothing in when it does.
    ASSERT_TRUE(jqv::login::getExecutor().start<jqv::login::AuthenticationBehavior>(context));
    harness.step(2);
    jqv::login::forceStop();
    ASSERT_TRUE(web.enterGameEntry);
    // The exchange empties the stored callback before running it, so the later check for a
    // callback can only be met by the second run.
    std::exchange(web.enterGameEntry, nullptr)();
    // Thirty steps leave time for an account login that should not come. The same wait is used
    // below while the second run is held back.
    harness.step(30);
    EXPECT_EQ(web.gameEntrySceneChanges, 1);
    EXPECT_TRUE(received(kAccountLogin).empty());

    // The server warps a character as soon as it is logged in; until the game entry is the scene
    // nothing is asked of it.
    ASSERT_TRUE(jqv::login::getExecutor().start<jqv::login::AuthenticationBehavior>(context));
    harness.step(30);
    EXPECT_EQ(web.gameEntrySceneChanges, 2);
    EXPECT_TRUE(received(kAccountLogin).empty());
    ASSERT_TRUE(web.enterGameEntry);
    std::exchange(web.enterGameEntry, nullptr)();
    ASSERT_TRUE(runUntil([&] { return received(kAccountLogin).size() == 1; }));
}

TEST_F(AuthenticationBehaviorTest, AForcedStopLeavesNoListenerBehind)
{
    jqv::login::Context context;
    logInAccount(context);
    // Lets the run get past the account answer, so that the stop hits it midway and not at its
    // start.
    ASSERT_TRUE(runUntil([&] { return !web.shownTexts.empty() || log.contains("onAuthComplete"); }));
    jqv::login::forceStop();
    logInAccount(context);
    peer.sendGameProcedure(characterList({101}));
    ASSERT_TRUE(runUntil([&] { return !received(kCharacterLogin).empty(); }));
    peer.sendGameProcedure(GameProcedureWriter(kCharacterLoginResponse).i32(1).i32(0).i32(101).bytes());
    finishRun();
    ASSERT_TRUE(runUntil([&] { return !received(kPaymentPointUpdate).empty(); }));
    harness.step(10);
    // Had the stopped run kept listening, the single list could have been answered twice. One
    // character login and one payment update show that only the second run reacted.
    EXPECT_EQ(received(kCharacterLogin).size(), 1u);
    EXPECT_EQ(received(kPaymentPointUpdate).size(), 1u);
    EXPECT_EQ(listSizes.size(), 1u);
}

TEST_F(AuthenticationBehaviorTest, AnEmptyListWaitsForTheCreatedCharacter)
{
    // Here 0 means success, unlike the login answers, where 1 does.
    const struct {
        int result;
        bool logsIn;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.result);
        web.shownTexts.clear();
        const std::size_t before = received(kCharacterLogin).size();
        logInAccount(jqv::login::Context());
        // With no character to log in, the run neither fails nor ends; it stays executing until a
        // creation answer comes.
        receiveCharacterList({});
        EXPECT_TRUE(jqv::login::isExecuting());
        // The new character's id is the fourth number, 404, and the character login that follows
        // must carry it.
        peer.sendGameProcedure(GameProcedureWriter(kCharacterCreateResponse)
                                   .i32(scenario.result)
                                   .i32(0)
                                   .i32(0)
                                   .i32(404)
                                   .i32(0)
                                   .i32(0)
                                   .i32(0)
                                   .bytes());
        if (scenario.logsIn) {
            ASSERT_TRUE(runUntil([&] { return received(kCharacterLogin).size() == before + 1; }));
            EXPECT_EQ(received(kCharacterLogin).back(),
                      GameProcedureWriter(kCharacterLogin).i32(0).i32(404).bytes());
            peer.sendGameProcedure(
                GameProcedureWriter(kCharacterLoginResponse).i32(1).i32(0).i32(404).bytes());
        }
        finishRun();
        // A refused creation shows its own text 9 first and then the closing text 2.
        const std::vector<std::string> failed{getMessageKey(9), getMessageKey(2)};
        EXPECT_EQ(web.shownTexts, scenario.logsIn ? std::vector<std::string>() : failed);
    }
}

TEST_F(AuthenticationBehaviorTest, RefusedAccountsOpenTheWarningWindow)
{
    // Started directly, because logInAccount would accept the account.
    ASSERT_TRUE(jqv::login::getExecutor().start<jqv::login::AuthenticationBehavior>(jqv::login::Context()));
    ASSERT_TRUE(runUntil([&] { return received(kAccountLogin).size() == 1; }));
    peer.sendGameProcedure(
        GameProcedureWriter(kAccountLoginResponse).i32(4).text("banned").u32(0).i32(0).bytes());
    finishRun();
    ASSERT_EQ(web.warnings.size(), 1u);
    // Result 4 opens a warning of kind 3 that carries the server's text. The run then still shows
    // the closing text 2 and ends.
    EXPECT_EQ(web.warnings[0].kind, 3u);
    EXPECT_EQ(web.warnings[0].message, "banned");
    EXPECT_EQ(web.shownTexts, std::vector<std::string>{getMessageKey(2)});
}

TEST_F(AuthenticationBehaviorTest, AnAnswerOfAnotherClassFailsTheLoginWithItsText)
{
    // The text tells which step failed: 7 for the character login and 9 for the creation.
    const struct {
        jqv::ReceiveEventType kind;
        int textKind;
    } cases[] = {{jqv::C_GMCL_CHAR_LOGIN_REQ_Response, 7}, {jqv::C_GMCL_CHAR_CREATE_REQ_Response, 9}};
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.textKind);
        web.shownTexts.clear();
        logInAccount(jqv::login::Context());
        // The empty list leaves the run waiting, the point at which both kinds of answer are
        // tried.
        receiveCharacterList({});
        // Dispatched straight to the event, past the peer, to pair an event kind with an object of
        // another class. The behaviour must notice the mismatch and fail the login instead of
        // using the object as the expected answer.
        NetworkManager::event[scenario.kind].dispatch(jqv::RpcCharList::create());
        finishRun();
        EXPECT_EQ(web.shownTexts,
                  (std::vector<std::string>{getMessageKey(scenario.textKind), getMessageKey(2)}));
        EXPECT_TRUE(log.contains("answer of kind " + std::to_string(static_cast<int>(scenario.kind)) +
                                 " is of another class"));
    }
}

} // namespace
