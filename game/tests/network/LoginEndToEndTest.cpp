#include "NetworkTestLog.h"

#include "base/time/GameTimer.h"
#include "network/LoginServices.h"
#include "network/NetworkManager.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostBaseUrlSource.h"
#include "network/hostentry/HostEntry.h"
#include "network/hostentry/ServiceHost.h"
#include "network/login/Login.h"
#include "network/login/MessageText.h"
#include "network/login/NetworkLoginPort.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"

#include "engine/files/FileUtils.h"
#include "engine/loop/Director.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/UserDefaults.h"
#include "engine/testing/Harness.h"
#include "game/testing/login/FreshLogin.h"
#include "game/testing/login/LoginWorldHost.h"
#include "game/testing/login/LossUnread.h"
#include "game/testing/platform/ScopedApplication.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/net/ClosedPort.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using jqv::NetworkManager;
using testkit::GameProcedureReader;
using testkit::GameProcedureWriter;
using testkit::LocalLoginWorld;

const std::chrono::milliseconds kDeadline(20000);
constexpr std::uint32_t kAccountLogin = 0x98edd89c;
constexpr std::uint32_t kAccountLoginResponse = 0x83d6a3b7;
constexpr std::uint32_t kCharacterLogin = 0x24f8b2ea;
constexpr std::uint32_t kPaymentPointUpdate = 0x86007d2b;
constexpr std::uint32_t kSyncTimerResponse = 0xe3525e59;
constexpr std::uint32_t kPingResponse = 0x0e837802;
constexpr std::uint32_t kWarp = 0xbb281483;
constexpr std::uint32_t kZoneIn = 0x264f15d2;
constexpr std::uint32_t kReauth = 0xd3bf8ddf;
constexpr int kWarpReasonNormal = 1;
// A silent server's wait runs in coarse frames of the manual clock: each frame's pump sleeps in real
// time, and the answers' deadlines only count the clock.
constexpr double kCoarseFrame = 0.25;
// What a server that takes the connection and then stays silent may cost the player, in coarse frames:
// the answer's deadline, once for every try, and the login flow's own steps.
constexpr int kFramesPerSilentTry = static_cast<int>(30 / kCoarseFrame);
const std::chrono::milliseconds kSilentTryDeadline(30000);

class LocalPlatform : public jqv::PlatformPort {
public:
    std::string getServiceVersion() const override { return "100"; }
    std::string getAccessToken() const override { return "AT"; }
    std::string getOpenID() const override { return "OID"; }
    int getPaymentChannel() const override { return 2; }
};

struct Screens {
    std::vector<std::string> popUps;
    int gameEntrySceneChanges = 0;
};

class HeadlessScreens : public jqv::LoginServices {
public:
    explicit HeadlessScreens(Screens& screens) : m_screens(screens) {}
    void popUpMessage(const std::string& text, int, PopUpClosed onClosed) override
    {
        m_screens.popUps.push_back(text);
        onClosed(1);
    }
    // The scene enters at once.
    void changeToGameEntryScene(std::function<void()> onEntered) override
    {
        ++m_screens.gameEntrySceneChanges;
        onEntered();
    }

private:
    Screens& m_screens;
};

// The game counts as begun once a character is in, so that a lost connection starts a relogin.
class InGameLoginPort : public jqv::login::NetworkLoginPort {
public:
    bool isStartedGame() const override { return jqv::FeaturePorts::get<jqv::OwnPort>().getLoginCUID() != 0; }
};

std::vector<std::string> proceduresWithId(const std::vector<std::string>& procedures, std::uint32_t id)
{
    std::vector<std::string> found;
    for (const std::string& procedure : procedures) {
        if (procedure.size() >= 4 && GameProcedureReader(procedure).procedureId() == id) {
            found.push_back(procedure);
        }
    }
    return found;
}

// A warp of the character to area 5 on the game server at that port of 127.0.0.1.
std::string warpToServer(int port)
{
    GameProcedureWriter warp(kWarp);
    warp.i32(0).i32(1).text("127.0.0.1").i32(port);
    for (int areaID : {0, 5}) {
        warp.i32(1).i32(0).i32(1).i32(areaID).i32(0).i32(areaID).i32(0).i32(0);
    }
    return warp.i32(kWarpReasonNormal).text("").bytes();
}

class LoginEndToEndTest : public ::testing::Test {
protected:
    LoginEndToEndTest()
    {
        engine::UserDefaults::destroyInstance();
        jqv::GameTimer::initialize();
        EXPECT_TRUE(NetworkManager::getInstance()->initialize());
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        EXPECT_TRUE(testkit::hostLoginWorld(world));
    }
    ~LoginEndToEndTest() override
    {
        NetworkManager::getInstance()->terminate();
        jqv::ServiceHost::terminate();
        jqv::HostEntry::clear();
        jqv::GameTimer::terminate();
        engine::UserDefaults::destroyInstance();
    }

    bool runUntil(const std::function<bool()>& done) { return harness.runUntil(done, 1000000, kDeadline); }
    // Within `tries` answer deadlines of a silent server.
    bool runSilentTries(int tries, const std::function<bool()>& done)
    {
        engine::Director& director = engine::Director::getInstance();
        director.setAnimationInterval(kCoarseFrame);
        const bool met = harness.runUntil(done, tries * kFramesPerSilentTry, tries * kSilentTryDeadline);
        director.setAnimationInterval(engine::Director::kDefaultAnimationInterval);
        return met;
    }
    std::vector<std::string> received(std::uint32_t id) const
    {
        return proceduresWithId(world.game().receivedGameProcedures(), id);
    }
    bool loggedIn(std::size_t characterLogins)
    {
        return runUntil([&] {
            return received(kCharacterLogin).size() == characterLogins && !jqv::login::isExecuting() &&
                   jqv::FeaturePorts::get<jqv::OwnPort>().getLoginCUID() != 0;
        });
    }

    engine::testing::Harness harness;
    // The login reads and writes its patch list hash in the cache directory of the harness's own.
    testkit::ScopedApplication application{testkit::ScopedApplication::withCacheDirectory(
        engine::FileUtils::getInstance().getWritablePath() + "/")};
    NetworkTestLog log{harness};
    Screens screens;
    testkit::ScopedPort<jqv::PlatformPort> platform{std::make_unique<LocalPlatform>()};
    testkit::ScopedPort<jqv::LoginServices> services{std::make_unique<HeadlessScreens>(screens)};
    testkit::ScopedPort<jqv::LoginPort> loginPort{std::make_unique<InGameLoginPort>()};
    // No character is logged in when the test begins.
    testkit::ScopedPort<jqv::OwnPort> own{std::make_unique<jqv::OwnPort>()};
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> baseUrls{std::make_unique<jqv::HostBaseUrlSource>()};
    LocalLoginWorld world;
};

TEST_F(LoginEndToEndTest, LogsInKeepsTheSessionAliveAndRelogsInWithTheKeptTokens)
{
    ASSERT_TRUE(testkit::startFreshLogin());
    ASSERT_TRUE(loggedIn(1));
    ASSERT_TRUE(runUntil([&] { return !received(kPingResponse).empty(); }));
    // A complete host entry and a normal login leave no error behind.
    EXPECT_EQ(log.count("][Error]"), 0);

    const std::string device = world.deviceToken();
    EXPECT_EQ(device.size(), 33u);
    EXPECT_EQ(jqv::authentication::GetSavedDeviceToken(), device);
    EXPECT_EQ(jqv::HostEntry::getCurrentHostName(), "w1");
    const std::vector<std::string> firstRequests = world.web().requestLines();
    ASSERT_GE(firstRequests.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(firstRequests.begin(), firstRequests.begin() + 5),
              (std::vector<std::string>{"GET /hostentry?v=100", "GET /patch/filelist.hash",
                                        "GET /api/service_state", "POST /auth/register_account",
                                        "POST /auth/get_session_token"}));
    const auto requests = world.web().requests();
    EXPECT_EQ(requests[3].body, "device_token=" + device + "&platform_type=android&quelda_token=AT");
    EXPECT_EQ(requests[4].body.rfind("quelda_token=AT&device_token=" + device + "&device_name=", 0), 0u);
    EXPECT_TRUE(world.web().waitForRequests(6, kDeadline));
    EXPECT_EQ(world.web().requestLines()[5], "GET /community/char_detail?owner=101&target=101");

    const auto logins = received(kAccountLogin);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0],
              GameProcedureWriter(kAccountLogin).text("A1").text("S1").i32(2).u32(100).text("AT").bytes());
    EXPECT_EQ(received(kCharacterLogin).at(0), GameProcedureWriter(kCharacterLogin).i32(0).i32(101).bytes());
    EXPECT_EQ(received(kPaymentPointUpdate).at(0),
              GameProcedureWriter(kPaymentPointUpdate).text("OID").i32(2).text("AT").bytes());
    EXPECT_EQ(jqv::FeaturePorts::get<jqv::OwnPort>().getLoginCUID(), 101u);
    EXPECT_TRUE(screens.popUps.empty());

    GameProcedureReader sync(received(kSyncTimerResponse).at(0));
    const int unixtime = sync.i32();
    EXPECT_EQ(sync.i32(), 500);
    GameProcedureReader ping(received(kPingResponse).at(0));
    EXPECT_EQ(ping.i32(), 7);
    EXPECT_EQ(ping.i32(), 9);
    const auto high = static_cast<std::uint32_t>(ping.i32());
    const auto low = static_cast<std::uint32_t>(ping.i32());
    const std::int64_t clientTime = static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
    EXPECT_NEAR(static_cast<double>(clientTime), static_cast<double>(unixtime) * 1000.0 + 500.0, 5000.0);

    // The session stays up across the core library's pings.
    ASSERT_TRUE(runUntil([&] {
        int pings = 0;
        for (const std::string& procedure : world.game().receivedSystemProcedures()) {
            pings += testkit::ScriptedPeer::procedureName(procedure) == "ping" ? 1 : 0;
        }
        return pings >= 2;
    }));
    harness.runFor(0.5);
    EXPECT_NE(NetworkManager::getGmCl(), nullptr);

    // A lost connection relogs in with the stored account and the deciphered session token.
    const std::size_t webRequestsBefore = world.web().requestCount();
    world.game().closeClient();
    ASSERT_TRUE(runUntil([&] { return received(kAccountLogin).size() == 2; }));
    ASSERT_TRUE(loggedIn(2));
    EXPECT_EQ(log.count("Network Alert Info : Disconnected from server -------------"), 1);
    EXPECT_EQ(received(kAccountLogin).at(1), GameProcedureWriter(kAccountLogin)
                                                 .text("A1")
                                                 .text(LocalLoginWorld::kSessionToken)
                                                 .i32(2)
                                                 .u32(100)
                                                 .text("AT")
                                                 .bytes());
    EXPECT_EQ(received(kCharacterLogin).at(1), GameProcedureWriter(kCharacterLogin).i32(0).i32(101).bytes());
    EXPECT_EQ(screens.popUps, std::vector<std::string>{jqv::login::getMessageKey(0)});
    EXPECT_EQ(screens.gameEntrySceneChanges, 1);
    // The relogin counts until the character is back on a field, which no scene here puts it on.
    EXPECT_EQ(NetworkManager::getInstance()->getReloginCount(), 1u);
    const auto relogin = world.web().requestLines();
    for (std::size_t index = webRequestsBefore; index < relogin.size(); ++index) {
        EXPECT_EQ(relogin[index].find("/auth/"), std::string::npos) << relogin[index];
    }
    EXPECT_TRUE(runUntil([&] { return received(kPaymentPointUpdate).size() == 2; }));
}

TEST_F(LoginEndToEndTest, TheThirdLossInARowEndsTheSession)
{
    ASSERT_TRUE(testkit::startFreshLogin());
    ASSERT_TRUE(loggedIn(1));
    screens.popUps.clear();
    jqv::HostEntry::clear();
    world.setGameServerPort(testkit::closedLoopbackPort());
    world.game().closeClient();
    const std::string exitText = jqv::login::getMessageKey(2);
    ASSERT_TRUE(runUntil([&] {
        return !screens.popUps.empty() && screens.popUps.back() == exitText && !jqv::login::isExecuting();
    }));
    EXPECT_EQ(log.count("Network Alert Info : Disconnected from server -------------"), 3);
    EXPECT_EQ(screens.popUps, (std::vector<std::string>{jqv::login::getMessageKey(0),
                                                        jqv::login::getMessageKey(0), exitText}));
    EXPECT_EQ(NetworkManager::getInstance()->getReloginCount(), 0u);
    EXPECT_EQ(received(kAccountLogin).size(), 1u);
    EXPECT_EQ(NetworkManager::getGmCl(), nullptr);
}

// The relogins count until a login is answered: two relogins that a server takes and never answers
// end the session with the exit pop-up.
TEST_F(LoginEndToEndTest, TwoReloginsThatAreNeverAnsweredEndTheSession)
{
    ASSERT_TRUE(testkit::startFreshLogin());
    ASSERT_TRUE(loggedIn(1));
    screens.popUps.clear();
    testkit::ScriptedPeer silent;
    jqv::HostEntry::clear();
    world.setGameServerPort(silent.port());
    world.game().closeClient();
    const std::string exitText = jqv::login::getMessageKey(2);
    ASSERT_TRUE(runSilentTries(2, [&] {
        return !screens.popUps.empty() && screens.popUps.back() == exitText && !jqv::login::isExecuting();
    }));
    EXPECT_EQ(silent.receivedGameProcedures(kAccountLogin).size(), 2u);
    EXPECT_EQ(log.count("NetworkManager: the relogin's account login was not answered after 15 s"), 2);
    EXPECT_EQ(log.count("Network Alert Info : Disconnected from server -------------"), 3);
    EXPECT_EQ(screens.popUps, (std::vector<std::string>{jqv::login::getMessageKey(0),
                                                        jqv::login::getMessageKey(0), exitText}));
    EXPECT_EQ(NetworkManager::getInstance()->getReloginCount(), 0u);
    EXPECT_EQ(NetworkManager::getGmCl(), nullptr);
}

// The server is lost in the middle of a warp to a server that takes the zone-in and never enters
// the area: the warp's deadline counts it as the lost connection, and the relogin puts the character
// back.
TEST_F(LoginEndToEndTest, AZoneInThatIsNeverAnsweredEndsInARelogin)
{
    ASSERT_TRUE(testkit::startFreshLogin());
    ASSERT_TRUE(loggedIn(1));
    testkit::ScriptedPeer zone;
    world.game().sendGameProcedure(warpToServer(zone.port()));
    ASSERT_TRUE(runUntil([&] { return !zone.receivedGameProcedures(kZoneIn).empty(); }));
    world.game().closeClient();
    ASSERT_TRUE(runSilentTries(1, [&] { return received(kAccountLogin).size() == 2; }));
    ASSERT_TRUE(loggedIn(2));
    EXPECT_EQ(log.count("NetworkManager: the warp's area entry or finish did not come after 15 s"), 1);
    EXPECT_EQ(log.count("Network Alert Info : Disconnected from server -------------"), 1);
    EXPECT_EQ(screens.popUps, std::vector<std::string>{jqv::login::getMessageKey(0)});
    EXPECT_EQ(zone.receivedGameProcedures(kAccountLogin).size(), 0u);
}

// The relogin after a loss is refused, and the server warps the character to another server right
// behind the refusal before it closes; the client reads the warp only after it has closed the
// relogin's session itself. That session is given up: the warp opens no zone connection beside the
// end of the login.
TEST_F(LoginEndToEndTest, AWarpBehindARefusedReloginOpensNoZoneConnection)
{
    ASSERT_TRUE(testkit::startFreshLogin());
    ASSERT_TRUE(loggedIn(1));
    screens.popUps.clear();
    testkit::ScriptedPeer zone;
    world.muteFrom(LocalLoginWorld::LoginAnswer::AccountLogin);
    world.game().closeClient();
    ASSERT_TRUE(runUntil([&] { return received(kAccountLogin).size() == 2; }));

    const int disallowed = 4;
    world.game().sendGameProcedure(
        GameProcedureWriter(kAccountLoginResponse).i32(disallowed).text("").u32(0).i32(0).bytes());
    world.game().sendGameProcedure(warpToServer(zone.port()));
    world.game().closeClient();
    ASSERT_TRUE(testkit::awaitTheLossUnread());
    ASSERT_TRUE(runUntil([&] {
        return log.count("S_GMCL_WARP ignored") + log.count("SwitchConnection") > 0 &&
               !jqv::login::isExecuting();
    }));
    EXPECT_EQ(log.count("S_GMCL_WARP ignored: its session was given up"), 1);
    EXPECT_EQ(log.count("SwitchConnection"), 0);
    EXPECT_FALSE(NetworkManager::getInstance()->hasSession());
    EXPECT_EQ(zone.acceptedCount(), 0);
    EXPECT_EQ(log.count("Network Alert Info : Disconnected from server -------------"), 1);
    EXPECT_EQ(screens.popUps.size(), 2u);
}

// A server that takes the login and then stays mute, from one answer on or at the locked server it
// redirects to, in a fresh login or in the relogins after a loss in the game. (The relogin's own
// account login: TwoReloginsThatAreNeverAnsweredEndTheSession.)
struct MuteCase {
    const char* name;
    // None: the account login is redirected to a locked server that never answers the reauthentication.
    std::optional<LocalLoginWorld::LoginAnswer> mutedFrom;
    bool relogin;
    const char* missedLine;
};

void PrintTo(const MuteCase& mute, std::ostream* pOut)
{
    *pOut << mute.name;
}

class MuteServerTest : public LoginEndToEndTest, public ::testing::WithParamInterface<MuteCase> {};

// At every deadline the lost connection's path tells the player: a fresh login ends at once with the
// exit pop-up, relogins twice in a row end with it. Nothing stored is lost on the way.
TEST_P(MuteServerTest, EveryDeadlineEndsInTheLostConnectionsPath)
{
    const MuteCase& mute = GetParam();
    testkit::ScriptedPeer locked;
    if (mute.relogin) {
        ASSERT_TRUE(testkit::startFreshLogin());
        ASSERT_TRUE(loggedIn(1));
        screens.popUps.clear();
    }
    const int worldId = jqv::authentication::GetSavedWorldID();
    if (mute.mutedFrom) {
        world.muteFrom(*mute.mutedFrom);
    } else {
        world.redirectToLockedServer(locked.port());
    }
    if (mute.relogin) {
        world.game().closeClient();
    } else {
        ASSERT_TRUE(testkit::startFreshLogin());
    }
    const std::string exitText = jqv::login::getMessageKey(2);
    const int tries = mute.relogin ? 2 : 1;
    ASSERT_TRUE(runSilentTries(tries, [&] {
        return !screens.popUps.empty() && screens.popUps.back() == exitText && !jqv::login::isExecuting();
    }));

    EXPECT_EQ(log.count(std::string(mute.missedLine) + " after 15 s"), tries);
    // In a relogin, the loss in the game and the two deadlines; each of the first two starts a relogin.
    const int losses = mute.relogin ? 3 : 1;
    EXPECT_EQ(log.count("Network Alert Info : Disconnected from server -------------"), losses);
    std::vector<std::string> told(losses - 1, jqv::login::getMessageKey(0));
    told.push_back(exitText);
    EXPECT_EQ(screens.popUps, told);
    EXPECT_EQ(NetworkManager::getInstance()->getReloginCount(), 0u);
    EXPECT_EQ(NetworkManager::getGmCl(), nullptr);
    const std::string reauth = GameProcedureWriter(kReauth)
                                   .text(LocalLoginWorld::kAccountToken)
                                   .i32(LocalLoginWorld::kReauthCodeHigh)
                                   .i32(LocalLoginWorld::kReauthCodeLow)
                                   .bytes();
    EXPECT_EQ(locked.receivedGameProcedures(kReauth),
              std::vector<std::string>(mute.mutedFrom ? 0 : tries, reauth));
    EXPECT_EQ(jqv::authentication::GetSavedAccountToken(), LocalLoginWorld::kAccountToken);
    EXPECT_EQ(jqv::authentication::GetSavedDeviceToken(), world.deviceToken());
    EXPECT_EQ(jqv::authentication::GetSavedWorldID(), worldId);
}

using Answer = LocalLoginWorld::LoginAnswer;

INSTANTIATE_TEST_SUITE_P(
    FreshOrInARelogin, MuteServerTest,
    ::testing::Values(MuteCase{"FreshAccountLogin", Answer::AccountLogin, false,
                               "NetworkManager: the account login was not answered"},
                      MuteCase{"FreshCharacterList", Answer::CharacterList, false,
                               "AuthenticationBehavior: the character list was not sent"},
                      MuteCase{"FreshCharacterLogin", Answer::CharacterLogin, false,
                               "AuthenticationBehavior: the character login was not answered"},
                      MuteCase{"FreshReauthentication", std::nullopt, false,
                               "NetworkManager: the reauthentication was not answered"},
                      MuteCase{"ReloginCharacterList", Answer::CharacterList, true,
                               "AuthenticationBehavior: the character list was not sent"},
                      MuteCase{"ReloginCharacterLogin", Answer::CharacterLogin, true,
                               "AuthenticationBehavior: the character login was not answered"},
                      MuteCase{"ReloginReauthentication", std::nullopt, true,
                               "NetworkManager: the reauthentication was not answered"}),
    [](const ::testing::TestParamInfo<MuteCase>& info) { return std::string(info.param.name); });

// A server that refuses every session token is asked for one renewal, then the login ends.
TEST_F(LoginEndToEndTest, ASessionTokenRefusedAgainEndsTheLoginAfterOneRenewal)
{
    world.setAccountLoginResult(5);
    ASSERT_TRUE(testkit::startFreshLogin());
    const std::string exitText = jqv::login::getMessageKey(2);
    ASSERT_TRUE(runUntil([&] {
        return !screens.popUps.empty() && screens.popUps.back() == exitText && !jqv::login::isExecuting();
    }));
    harness.runFor(1.0);
    std::size_t sessionTokens = 0;
    for (const std::string& target : world.web().requestLines()) {
        sessionTokens += target == "POST /auth/get_session_token" ? 1 : 0;
    }
    EXPECT_EQ(sessionTokens, 2u);
    EXPECT_EQ(world.accountLogins(), 2);
    EXPECT_EQ(world.game().acceptedCount(), 2);
    EXPECT_EQ(screens.popUps.size(), 2u);
    EXPECT_TRUE(received(kCharacterLogin).empty());
    EXPECT_FALSE(log.contains("Network Alert Info"));
    EXPECT_EQ(NetworkManager::getGmCl(), nullptr);
}

} // namespace
