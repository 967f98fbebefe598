/*
 * Drives the network manager against scripted peers on loopback and checks both the bytes a peer
 * receives and what the manager reports back through the login port, its disconnect signal and the
 * log. A new connection starts as the secondary session and is offered by getGmCl() once promoted,
 * which takes frames to happen, so tests alternate between asking the manager for something and
 * pumping frames. The fixture initialises the shared manager before each of its tests and
 * terminates it afterwards. One death test stays outside the fixture because it needs a manager
 * that nothing has started.
 */
#include "NetworkTestLog.h"
#include "ReceivedProcedures.h"

#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include "base/debug/DebugFlagState.h"
#include "base/time/GameTimer.h"

#include "corelib/buffer/Buffer.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/ScopedAddressResolver.h"
#include "corelib/property/Config.h"
#include "corelib/resource/ResourceManager.h"
#include "corelib/task/Engine.h"
#include "engine/loop/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/testing/FakeTransport.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/battle_quest/t_CharShape.h"
#include "protocol/common/t_CUID.h"
#include "protocol/common/t_ModelVolume.h"
#include "protocol/login_social_field/t_ReauthCode.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "testing/net/ClosedPort.h"
#include "testing/net/HostTableResolver.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"
#include "testing/time/WaitUntil.h"

#include <gtest/gtest.h>

namespace {

using jqv::NetworkManager;
using testkit::GameProcedureWriter;
using testkit::ScriptedPeer;

// Real-time limit for every wait here, including the two that do not go through runUntil().
const std::chrono::milliseconds kDeadline(10000);
// The ids are written out instead of being taken from the generated protocol code, so the byte
// comparisons notice when an id changes there.
const uint32_t kAccountLoginId = 0x98edd89c;
const uint32_t kAccountLoginResponseId = 0x83d6a3b7;
const uint32_t kCharacterLoginResponseId = 0x19aac5fc;
const uint32_t kPingId = 0x0a78d721;
const uint32_t kPingResponseId = 0x0e837802;
const uint32_t kReauthId = 0xd3bf8ddf;
const uint32_t kZoneinId = 0x264f15d2;

// Fixed answers that can be recognised in the requests: the login is expected to carry u32 100,
// the leading number of "100abc", followed by "AT", and the zone-in carries "OID" and "AT".
class FixedPlatform : public jqv::PlatformPort {
public:
    std::string getServiceVersion() const override { return "100abc"; }
    std::string getAccessToken() const override { return "AT"; }
    std::string getOpenID() const override { return "OID"; }
};

// Kept apart from the port that fills it, because the port is moved into its ScopedPort and tests
// still have to set the two flags and read the counters.
struct LoginRecord {
    // Decides how a loss ends: while false the first loss starts the exit, while true up to two
    // relogins in a row come before it.
    bool startedGame = false;
    bool executing = false;
    int forceStops = 0;
    int relogins = 0;
    int exits = 0;
};

// Counts the manager's requests and carries none of them out, so a test that wants a relogin to
// happen must call accountLogin() itself.
class RecordingLogin : public jqv::LoginPort {
public:
    explicit RecordingLogin(LoginRecord& record) : m_record(record) {}
    bool isStartedGame() const override { return m_record.startedGame; }
    bool isLoginExecuting() const override { return m_record.executing; }
    void forceStopLogin() override { ++m_record.forceStops; }
    void startRelogin() override { ++m_record.relogins; }
    void startExit() override { ++m_record.exits; }

private:
    // Refers to the fixture's record, which is declared before the port and therefore destroyed
    // after it.
    LoginRecord& m_record;
};

// Member order matters: the harness comes first because the log is built from it, and both ports
// are installed before the constructor body initialises the manager. Destruction runs the other
// way round.
class NetworkManagerTest : public ::testing::Test {
protected:
    NetworkManagerTest()
    {
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(manager->initialize());
        disconnection = manager->onDisconnected.connect([this] { ++disconnections; });
    }

    ~NetworkManagerTest() override
    {
        // The slot captures this fixture, while the manager is shared and can outlive it. Cutting
        // the connection first also keeps the closes made by terminate() out of the counter.
        disconnection.disconnect();
        manager->terminate();
    }

    // Meant for things that must happen. For things that must not happen use runFrames(), since an
    // absence cannot be awaited, only given some frames to show itself.
    bool runUntil(const std::function<bool()>& done) { return harness.runUntil(done, 100000, kDeadline); }

    // Returns once the session is promoted, or at once with false if the manager refuses the
    // login. Promotion does not mean the peer has read the login request yet, so tests that look
    // at received procedures wait for them separately. The session token is "S1" whatever the
    // account.
    bool loginTo(ScriptedPeer& peer, const std::string& account = "A1")
    {
        return manager->accountLogin("127.0.0.1", peer.port(), account, "S1") &&
               runUntil([&] { return NetworkManager::getGmCl() != nullptr; });
    }

    void runFrames(int frames) { harness.step(frames); }

    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    LoginRecord login;
    testkit::ScopedPort<jqv::PlatformPort> platform{std::make_unique<FixedPlatform>()};
    testkit::ScopedPort<jqv::LoginPort> loginPort{std::make_unique<RecordingLogin>(login)};
    std::shared_ptr<NetworkManager> manager = NetworkManager::getInstance();
    boost::signals2::connection disconnection;
    int disconnections = 0;
};

// No frame has run between accountLogin() and the first two checks, so they see the session while
// it is still pending; the frames pumped afterwards move it from the secondary place to the one
// getGmCl() reads.
TEST_F(NetworkManagerTest, LoginSendsTheAccountLoginFirstAndPromotesTheSession)
{
    ScriptedPeer peer;
    ASSERT_TRUE(manager->accountLogin("127.0.0.1", peer.port(), "A1", "S1"));
    EXPECT_EQ(NetworkManager::getGmCl(), nullptr);
    EXPECT_NE(manager->getSecondarySession(), nullptr);

    ASSERT_TRUE(runUntil([&] { return NetworkManager::getGmCl() != nullptr; }));
    ASSERT_TRUE(runUntil([&] { return !peer.receivedGameProcedures().empty(); }));
    // Account and session token come from the call, 100 from the service version "100abc", and
    // "AT" from the platform port.
    const std::string expected =
        GameProcedureWriter(kAccountLoginId).text("A1").text("S1").i32(2).u32(100).text("AT").bytes();
    EXPECT_EQ(peer.receivedGameProcedures().at(0), expected);
    EXPECT_EQ(manager->getSecondarySession(), nullptr);
    EXPECT_EQ(manager->getLoginAccount(), "A1");
    EXPECT_EQ(manager->getLastLoginInfo().sessionToken, "S1");
    EXPECT_EQ(manager->getReloginCount(), 0u);
    EXPECT_TRUE(NetworkManager::getGmCl()->getReceiver().isSameAddress("127.0.0.1", peer.port()));
    EXPECT_FALSE(NetworkManager::getGmCl()->getReceiver().isSameAddress("127.0.0.1", peer.port() + 1));
    EXPECT_TRUE(log.contains("NetworkSession::isSameAddress ip:127.0.0.1"));
}

// A true result here means that the manager is already connected to that address, not that a
// request went out: account "B" is neither sent nor remembered, and the login account stays "A1".
TEST_F(NetworkManagerTest, ConnectingToTheLiveAddressSendsNothing)
{
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    ASSERT_TRUE(runUntil([&] { return !peer.receivedGameProcedures().empty(); }));
    EXPECT_TRUE(manager->accountLogin("127.0.0.1", peer.port(), "B", "S"));
    EXPECT_EQ(manager->getSecondarySession(), nullptr);
    // Gives a wrongly opened second connection time to be accepted before the counts are read.
    runFrames(20);
    EXPECT_EQ(peer.acceptedCount(), 1);
    EXPECT_EQ(peer.receivedGameProcedures().size(), 1u);
    EXPECT_EQ(manager->getLoginAccount(), "A1");
}

TEST_F(NetworkManagerTest, OnlyOneSessionMayBePending)
{
    ScriptedPeer::Options silent;
    // Without its preparation message the session is not promoted, so it keeps the pending place
    // occupied for the rest of the test.
    silent.sendPreparation = false;
    ScriptedPeer first(silent);
    ScriptedPeer second;
    ASSERT_TRUE(manager->accountLogin("127.0.0.1", first.port(), "A1", "S1"));
    EXPECT_FALSE(manager->switchConnection("127.0.0.1", second.port(), 1, 2));
    // A pending session reports no address yet, so even its own address is refused.
    EXPECT_FALSE(manager->switchConnection("127.0.0.1", first.port(), 1, 2));
    // Neither 0 nor 70000 is a usable port number; cut down to 16 bits, 70000 would turn into
    // 4464.
    EXPECT_FALSE(manager->accountLogin("127.0.0.1", 0, "A1", "S1"));
    EXPECT_FALSE(manager->accountLogin("127.0.0.1", 70000, "A1", "S1"));
    runFrames(10);
    EXPECT_EQ(second.acceptedCount(), 0);
}

// startedGame keeps its default of false, so the first loss leads straight to the exit with no
// relogin.
TEST_F(NetworkManagerTest, LostConnectionIsReportedOnceAndStartsTheExitBeforeTheGame)
{
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    peer.closeClient();
    ASSERT_TRUE(runUntil([&] { return login.exits > 0; }));
    // The wait stops at the first exit; these frames give a second report the chance to appear
    // before the counters are compared with 1.
    runFrames(20);
    EXPECT_EQ(login.exits, 1);
    EXPECT_EQ(login.relogins, 0);
    EXPECT_EQ(disconnections, 1);
    EXPECT_EQ(log.count("Network Alert Info : Disconnected from server -------------"), 1);
    EXPECT_EQ(manager->getLoginAccount(), "");
    EXPECT_FALSE(manager->hasSession());
    EXPECT_EQ(NetworkManager::getGmCl(), nullptr);
}

// Each login goes to a port nobody listens on, so each one is a loss. The first two raise the
// relogin count to 1 and 2; the third finds it at 2, starts the exit instead and puts the count
// back to 0.
TEST_F(NetworkManagerTest, InGameTwoReloginsInARowThenTheExit)
{
    login.startedGame = true;
    login.executing = true;
    const uint16_t nowhere = testkit::closedLoopbackPort();
    const int expectedRelogins[] = {1, 2, 2};
    const int expectedExits[] = {0, 0, 1};
    const unsigned expectedCounts[] = {1, 2, 0};
    for (int loss = 0; loss < 3; ++loss) {
        ASSERT_TRUE(manager->accountLogin("127.0.0.1", nowhere, "A1", "S1"));
        // Relogins and exits add up to one per loss, so the sum reaches loss + 1 whichever of the
        // two the manager chose.
        ASSERT_TRUE(runUntil([&] { return login.relogins + login.exits == loss + 1; })) << loss;
        EXPECT_EQ(login.relogins, expectedRelogins[loss]) << loss;
        EXPECT_EQ(login.exits, expectedExits[loss]) << loss;
        EXPECT_EQ(manager->getReloginCount(), expectedCounts[loss]) << loss;
    }
    // The login counts as executing throughout, so every loss stops it first, including the one
    // that ends in the exit.
    EXPECT_EQ(login.forceStops, 3);
}

// A server that takes the connection and never answers the login, or answers the logins and never
// puts the character back in the game, must not make the relogins endless: answered logins keep the
// count, which only the relogin's arrival in the game ends.
TEST_F(NetworkManagerTest, AnsweredLoginsKeepTheReloginCount)
{
    login.startedGame = true;
    // A failed login brings the count to 1 before the real peer is involved, which puts the login
    // below in the role of the relogin.
    ASSERT_TRUE(manager->accountLogin("127.0.0.1", testkit::closedLoopbackPort(), "A1", "S1"));
    ASSERT_TRUE(runUntil([&] { return login.relogins == 1; }));
    EXPECT_EQ(manager->getReloginCount(), 1u);
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    // The answers must follow the request they belong to, so the login has to reach the peer
    // before they are sent.
    ASSERT_TRUE(runUntil([&] { return !peer.receivedGameProcedures(kAccountLoginId).empty(); }));

    // A ping behind each answer: once it is answered, so is the login.
    jqv::GameTimer::initialize();
    peer.sendGameProcedure(
        GameProcedureWriter(kAccountLoginResponseId).i32(1).text("").u32(0).i32(0).bytes());
    peer.sendGameProcedure(GameProcedureWriter(kCharacterLoginResponseId).i32(1).i32(0).i32(101).bytes());
    peer.sendGameProcedure(GameProcedureWriter(kPingId).i32(7).i32(9).bytes());
    ASSERT_TRUE(runUntil([&] { return !peer.receivedGameProcedures(kPingResponseId).empty(); }));
    jqv::GameTimer::terminate();
    EXPECT_EQ(manager->getReloginCount(), 1u);
    // The relogin's login was answered in time: its deadline drops nothing.
    harness.runFor(jqv::rpc::AwaitedAnswer::kDefaultLimitSeconds + 1.0);
    // Checked one second past the limit for an awaited answer: had the login still counted as
    // unanswered, the session would have been dropped by now.
    EXPECT_NE(NetworkManager::getGmCl(), nullptr);
    EXPECT_EQ(login.relogins, 1);
    EXPECT_EQ(manager->getReloginCount(), 1u);
    EXPECT_FALSE(log.contains("was not answered"));
}

// While a secondary session is pending, losing the primary is not yet a loss to the player,
// because the other connection may still take over. The exit and the single log line come when the
// pending one goes too.
TEST_F(NetworkManagerTest, DeadPrimaryWithAPendingSecondaryIsReportedOnlyWhenBothAreGone)
{
    ScriptedPeer primary;
    ScriptedPeer::Options silent;
    silent.sendPreparation = false;
    ScriptedPeer pending(silent);
    ASSERT_TRUE(loginTo(primary));
    ASSERT_TRUE(manager->switchConnection("127.0.0.1", pending.port(), 7, 8));
    // The peer needs an accepted client before closeClient() below has something to close.
    ASSERT_TRUE(pending.waitForAccepted(1, kDeadline));

    primary.closeClient();
    ASSERT_TRUE(runUntil([&] { return NetworkManager::getGmCl() == nullptr; }));
    // Time for a premature exit to show while the silent peer still holds the pending session.
    runFrames(30);
    EXPECT_EQ(login.exits, 0);
    EXPECT_TRUE(manager->hasSession());

    pending.closeClient();
    ASSERT_TRUE(runUntil([&] { return login.exits == 1; }));
    EXPECT_FALSE(manager->hasSession());
    EXPECT_EQ(log.count("Network Alert Info : Disconnected from server -------------"), 1);
}

// The zone-in request already goes out on the secondary session while the primary is alive, but
// the handover waits until the server closes the old connection. A handover is no loss, so neither
// the exit nor the disconnect signal may fire.
TEST_F(NetworkManagerTest, ZoneInWaitsForThePrimaryToGoBeforePromotion)
{
    ScriptedPeer primary;
    ScriptedPeer next;
    ASSERT_TRUE(loginTo(primary));
    // Used for comparison alone, since the session behind it goes away with the primary. Both
    // sessions exist at the same time, so their addresses differ.
    jqv::GmClContract* first = NetworkManager::getGmCl();
    ASSERT_TRUE(manager->switchConnection("127.0.0.1", next.port(), -5, 6));
    ASSERT_TRUE(runUntil([&] { return !next.receivedGameProcedures().empty(); }));
    // The two numbers given to switchConnection() come first and keep their sign, as -5 shows.
    EXPECT_EQ(next.receivedGameProcedures().at(0),
              GameProcedureWriter(kZoneinId).i32(-5).i32(6).text("OID").i32(2).text("AT").bytes());
    runFrames(10);
    EXPECT_EQ(NetworkManager::getGmCl(), first);

    primary.closeClient();
    // The null test comes first so that a moment without any primary is not mistaken for the new
    // session.
    ASSERT_TRUE(runUntil([&] { return NetworkManager::getGmCl() && NetworkManager::getGmCl() != first; }));
    EXPECT_EQ(manager->getSecondarySession(), nullptr);
    runFrames(10);
    EXPECT_EQ(login.exits, 0);
    EXPECT_EQ(disconnections, 0);
}

// Unlike the zone-in, the manager does not wait for the server here: it closes the primary itself.
// That fires the disconnect signal once but does not start the exit.
TEST_F(NetworkManagerTest, ReauthenticationClosesThePrimaryBeforeItsRequest)
{
    ScriptedPeer locked;
    ScriptedPeer replacement;
    ASSERT_TRUE(loginTo(locked));
    ASSERT_TRUE(
        manager->accountReauth("127.0.0.1", replacement.port(), "A2", "S2", GmClProto::t_ReauthCode(3, -4)));
    ASSERT_TRUE(runUntil([&] { return !replacement.receivedGameProcedures().empty(); }));
    // The request holds the account and the two numbers of the reauthentication code. The token
    // "S2" is not sent; it is kept in the last login info, which is checked further down.
    EXPECT_EQ(replacement.receivedGameProcedures().at(0),
              GameProcedureWriter(kReauthId).text("A2").i32(3).i32(-4).bytes());
    EXPECT_EQ(disconnections, 1);
    EXPECT_TRUE(runUntil([&] { return !locked.receivedFrames().empty() && locked.acceptedCount() == 1; }));
    // The request can arrive before its session is promoted, so the promotion gets a wait of its
    // own.
    ASSERT_TRUE(
        runUntil([&] { return manager->getSecondarySession() == nullptr && NetworkManager::getGmCl(); }));
    EXPECT_EQ(manager->getLoginAccount(), "A2");
    EXPECT_EQ(manager->getLastLoginInfo().sessionToken, "S2");
    runFrames(10);
    EXPECT_EQ(login.exits, 0);
}

// The signal fires inside the first close(), before any frame runs. The second close() still
// returns true but has nothing left to announce.
TEST_F(NetworkManagerTest, ClosingTwiceFiresOnceAndLeavesNoReport)
{
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    EXPECT_TRUE(manager->close());
    EXPECT_EQ(disconnections, 1);
    EXPECT_EQ(manager->getLoginAccount(), "");
    EXPECT_TRUE(manager->close());
    EXPECT_EQ(disconnections, 1);
    // close() merely starts the closing; the session object stays until later frames have handled
    // it.
    ASSERT_TRUE(runUntil([&] { return !manager->hasSession(); }));
    runFrames(10);
    EXPECT_EQ(login.exits, 0);
    EXPECT_FALSE(log.contains("Network Alert Info"));
}

TEST_F(NetworkManagerTest, KeptMessagesAreReleasedWhenTheConnectionIsLost)
{
    class Held : public jqv::NetworkObject {
    public:
        static Held* create() { return engine::finishCreate(new Held(), true); }
    };
    Held* held = Held::create();
    // The test's own reference keeps the object readable after the manager has let go of it.
    held->retain();
    manager->keepMessage(held);
    EXPECT_EQ(manager->getKeptMessages().size(), 1u);
    manager->disconnectedFromServer();
    EXPECT_TRUE(manager->getKeptMessages().empty());
    // A frame runs before counting so that the reference left is the retain() above and nothing
    // from create().
    runFrames(1);
    EXPECT_EQ(held->getReferenceCount(), 1u);
    held->release();
}

// Covers a deliberate close, where the test before covers a loss reported by the server side.
TEST_F(NetworkManagerTest, KeptMessagesAreReleasedWhenThePrimaryIsClosed)
{
    class Held : public jqv::NetworkObject {
    public:
        static Held* create() { return engine::finishCreate(new Held(), true); }
    };
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    Held* held = Held::create();
    held->retain();
    manager->keepMessage(held);
    runFrames(1);
    // One reference is the test's and the other the manager's; the frame before has settled
    // whatever create() left.
    EXPECT_EQ(held->getReferenceCount(), 2u);
    EXPECT_TRUE(manager->close());
    EXPECT_TRUE(manager->getKeptMessages().empty());
    // No frame has run since close(), so the manager's reference must have been dropped within the
    // call itself.
    EXPECT_EQ(held->getReferenceCount(), 1u);
    held->release();
}

// The closes of a refused login reply, an invalid session token, a kick-out or a log-out are made by
// a receiver while the manager pumps; they end the login, they do not lose it, even when the close is
// reported before that pump ends.
TEST_F(NetworkManagerTest, AReceiverThatClosesTheSessionIsNotReportedAsALoss)
{
    // In the game a loss would start a relogin, so the zero relogins expected below show that this
    // close was not taken for one.
    login.startedGame = true;
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    int closes = 0;
    // The address of the counter serves as the listener's key, and removeEventListener() must be
    // given the same one.
    NetworkManager::event[jqv::S_GMCL_FEED_BEGIN].addEventListener(&closes, [&](jqv::NetworkObject*) {
        // Fetched before close(), because getGmCl() returns null as soon as the primary has been
        // asked to close.
        jqv::NetworkSession& session = NetworkManager::getGmCl()->getReceiver();
        ++closes;
        manager->close();
        // Reports the close by hand while the manager is still dispatching, the earliest moment at
        // which it could arrive.
        session.onClosed();
    });
    peer.sendGameProcedure(received_procedures::encode("S_GMCL_FEED_BEGIN"));
    EXPECT_TRUE(runUntil([&] { return closes == 1 && !manager->hasSession(); }));
    runFrames(10);
    // The lambda refers to a local variable, and the event table outlives this test, so the
    // listener has to go before the function returns.
    NetworkManager::event[jqv::S_GMCL_FEED_BEGIN].removeEventListener(&closes);
    EXPECT_EQ(disconnections, 1);
    EXPECT_EQ(login.relogins, 0);
    EXPECT_EQ(login.exits, 0);
    EXPECT_FALSE(log.contains("Network Alert Info"));
}

TEST_F(NetworkManagerTest, SameAddressResolvesTheHostAndComparesThePort)
{
    // Two names share one address and a third has another, which separates comparing names from
    // comparing addresses. "unknown.test" is left out on purpose.
    const testkit::HostTableResolver names(testkit::HostTableResolver::Hosts{
        {"game.test", "127.0.0.1"}, {"alias.test", "127.0.0.1"}, {"far.test", "127.0.0.2"}});
    // Declared after the table it uses, so it is uninstalled before the table is destroyed.
    const tavol::ScopedAddressResolver installed(names);
    ScriptedPeer peer;
    ASSERT_TRUE(manager->accountLogin("game.test", peer.port(), "A1", "S1"));
    ASSERT_TRUE(runUntil([&] { return NetworkManager::getGmCl() != nullptr; }));
    const jqv::NetworkSession& session = NetworkManager::getGmCl()->getReceiver();
    EXPECT_EQ(session.getHostName(), "game.test");
    EXPECT_EQ(static_cast<unsigned>(session.getAddress()), 0x7f000001u);
    // Address and port must both match: the alias counts as the same server, while another
    // address, another port or a name that does not resolve does not.
    const struct {
        const char* host;
        int port;
        bool same;
    } cases[] = {
        {"game.test", peer.port(), true},      {"alias.test", peer.port(), true},
        {"127.0.0.1", peer.port(), true},      {"far.test", peer.port(), false},
        {"127.0.0.2", peer.port(), false},     {"unknown.test", peer.port(), false},
        {"game.test", peer.port() + 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(session.isSameAddress(c.host, c.port), c.same) << c.host << ":" << c.port;
    }
}

// The live session was opened by number and is asked for by name. The switch succeeds without a
// new connection and without a zone-in request, so the peer still holds just the one login.
TEST_F(NetworkManagerTest, AnotherSpellingOfTheLiveServerReusesItsConnection)
{
    const testkit::HostTableResolver names(testkit::HostTableResolver::Hosts{{"game.test", "127.0.0.1"}});
    const tavol::ScopedAddressResolver installed(names);
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    ASSERT_TRUE(runUntil([&] { return !peer.receivedGameProcedures().empty(); }));
    jqv::GmClContract* live = NetworkManager::getGmCl();
    EXPECT_TRUE(manager->switchConnection("game.test", peer.port(), 1, 2));
    EXPECT_EQ(manager->getSecondarySession(), nullptr);
    runFrames(20);
    EXPECT_EQ(peer.acceptedCount(), 1);
    EXPECT_EQ(peer.receivedGameProcedures().size(), 1u);
    EXPECT_EQ(NetworkManager::getGmCl(), live);
}

TEST_F(NetworkManagerTest, UndecodableMessagesAreDroppedAndTheConnectionStays)
{
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    int feeds = 0;
    NetworkManager::event[jqv::S_GMCL_FEED_BEGIN].addEventListener(&feeds,
                                                                   [&](jqv::NetworkObject*) { ++feeds; });
    const uint32_t syncTimerId = 0xd5a4d306;
    // First an id that no procedure is expected to have, then a sync with one of its five
    // integers, then two bytes, too few for a 32-bit id. The fourth message has all five integers
    // but arrives although this test has started no GameTimer.
    peer.sendGameProcedure(GameProcedureWriter(0x12345678).i32(1).bytes());
    peer.sendGameProcedure(GameProcedureWriter(syncTimerId).i32(1).bytes());
    // The length is passed explicitly because the bytes are raw data, not text.
    peer.sendGameProcedure(std::string("\x01\x02", 2));
    peer.sendGameProcedure(GameProcedureWriter(syncTimerId).i32(1).i32(2).i32(3).i32(4).i32(5).bytes());
    // A message behind them: once it is dispatched, every one before it has been read.
    peer.sendGameProcedure(received_procedures::encode("S_GMCL_FEED_BEGIN"));
    EXPECT_TRUE(runUntil([&] { return feeds == 1; }));
    NetworkManager::event[jqv::S_GMCL_FEED_BEGIN].removeEventListener(&feeds);
    EXPECT_NE(NetworkManager::getGmCl(), nullptr);
    EXPECT_EQ(login.exits, 0);
    EXPECT_EQ(peer.acceptedCount(), 1);
}

// The receiver refuses an answer whose list is over its maximum; the connection drops that
// message alone and the next one is dispatched in the same frame.
TEST_F(NetworkManagerTest, AnAnswerOverItsListMaximumIsDroppedAndTheNextIsDispatched)
{
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    int shapes = 0;
    NetworkManager::event[jqv::S_GMCL_CHAR_SHAPE].addEventListener(&shapes,
                                                                   [&](jqv::NetworkObject*) { ++shapes; });
    GmClProto::t_CharShape shape;
    // One entry too many. The pop_back() below brings the list to exactly kMaxCount, so the two
    // messages sit on either side of the limit.
    shape.arrData.get().resize(GmClProto::arrCharShape::kMaxCount + 1);
    // Encodes through the protocol's own writer, which lets the test produce a list the receiver
    // refuses. The copy is cut to the used size of the buffer, not the size of its storage.
    const auto charShape = [](const GmClProto::t_CharShape& value) {
        tavol::Buffer buffer(0);
        GmClProto::runtime::writeProcedure(
            buffer, GmClProto::ClientGmClProtoProcedureBinaryGenerator::FUNCTION_ID_S_GMCL_CHAR_SHAPE,
            GmClProto::t_CUID(0, 1), GmClProto::t_ModelVolume(), value);
        return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
    };
    peer.sendGameProcedure(charShape(shape));
    shape.arrData.get().pop_back();
    peer.sendGameProcedure(charShape(shape));
    EXPECT_TRUE(runUntil([&] { return shapes > 0; }));
    // The wait ends at the first dispatched message; a second one, which would make the count 2,
    // gets these frames to turn up.
    runFrames(5);
    NetworkManager::event[jqv::S_GMCL_CHAR_SHAPE].removeEventListener(&shapes);
    EXPECT_EQ(shapes, 1);
    EXPECT_NE(NetworkManager::getGmCl(), nullptr);
    EXPECT_EQ(login.exits, 0);
}

TEST_F(NetworkManagerTest, ClosingSessionIsInactiveBeforeItsCloseIsHandled)
{
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    // Has to be taken before close(), after which getGmCl() returns null although the session
    // still exists.
    jqv::GmClContract* session = NetworkManager::getGmCl();
    manager->close();
    // Updates the core library directly instead of stepping frames, so the connection goes down
    // while the manager has not yet handled it. The result is ignored because the check after it
    // fails if the deadline passes.
    testkit::waitUntil(
        [&] {
            if (!session->getReceiver().isActive()) {
                return true;
            }
            tavol::Engine::getInstance().update(10);
            return false;
        },
        kDeadline);
    EXPECT_FALSE(session->getReceiver().isActive());
    // The state in between: the manager still owns the session but no longer offers it, and the
    // session reports port 0 and an empty host name, so it matches no address.
    EXPECT_TRUE(manager->hasSession());
    EXPECT_EQ(NetworkManager::getGmCl(), nullptr);
    EXPECT_EQ(session->getReceiver().getPort(), 0);
    EXPECT_EQ(session->getReceiver().getHostName(), "");
}

// A refused session token closes the connection and logs in again with a new one, often to the same
// server: the connection asked to close is not taken for the live one.
TEST_F(NetworkManagerTest, ALoginRightAfterAClosePutsANewConnectionToTheSameServer)
{
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    ASSERT_TRUE(runUntil([&] { return peer.receivedGameProcedures().size() == 1; }));
    // No frame runs between this and the next login, so the old connection is still present when
    // the manager looks for one to the same address.
    manager->close();
    EXPECT_EQ(NetworkManager::getGmCl(), nullptr);
    ASSERT_TRUE(manager->accountLogin("127.0.0.1", peer.port(), "A1", "S2"));
    EXPECT_NE(manager->getSecondarySession(), nullptr);
    // The peer's list goes on across its connections: entry 0 is the login with "S1" and entry 1
    // the one with "S2".
    ASSERT_TRUE(runUntil([&] { return peer.receivedGameProcedures().size() == 2; }));
    EXPECT_EQ(peer.acceptedCount(), 2);
    EXPECT_EQ(peer.receivedGameProcedures().at(1),
              GameProcedureWriter(kAccountLoginId).text("A1").text("S2").i32(2).u32(100).text("AT").bytes());
    runFrames(10);
    EXPECT_EQ(login.exits, 0);
}

// In contrast to close(), terminate() leaves no session behind even without a frame in between.
TEST_F(NetworkManagerTest, TerminateClosesEverySessionAndStopsTheUpdate)
{
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    manager->terminate();
    EXPECT_FALSE(manager->hasSession());
    EXPECT_FALSE(engine::Director::getInstance().getScheduler().isUpdateScheduled(manager.get()));
    // Shows that the manager can be started again, and leaves it initialised for the terminate()
    // in the fixture's destructor.
    EXPECT_TRUE(manager->initialize());
    EXPECT_TRUE(engine::Director::getInstance().getScheduler().isUpdateScheduled(manager.get()));
}

TEST_F(NetworkManagerTest, AWebRequestSentAfterTheTerminateIsAnsweredThroughTheNextInitialize)
{
    // The request below is sent while the manager is down, so its answer has to wait for
    // initialize() and the frames after it.
    manager->terminate();
    const std::string url = "http://127.0.0.1/provide_for_android";
    auto pTransport = std::make_unique<engine::testing::FakeTransport>();
    pTransport->answer(url, engine::net::HttpResponse(true, 200, {'o', 'k'}));
    engine::net::HttpClient::getInstance()->setTransport(std::move(pTransport));
    int answers = 0;
    engine::net::HttpRequest* pRequest = engine::net::HttpRequest::create();
    pRequest->setUrl(url);
    pRequest->setCompletion([&answers](const engine::net::HttpResponse& response) {
        // An answer with status 200 adds 1 and any other adds 100, so a total of 1 can come from
        // nothing but a single good answer; two good ones would give 2.
        answers += response.responseCode() == 200 ? 1 : 100;
    });
    engine::net::HttpClient::getInstance()->send(pRequest);
    ASSERT_TRUE(manager->initialize());
    runFrames(2);
    EXPECT_EQ(answers, 1);
}

// Values are read back from the running core library rather than from the manager, so this covers
// the settings in force. A deliberate change to the game's network settings must be repeated here.
TEST_F(NetworkManagerTest, CoreLibraryRunsWithTheGamesNetworkSettings)
{
    tavol::Engine& core = tavol::Engine::getInstance();
    const auto resources = core.search<tavol::ResourceManager>(tavol::Engine::TASK_ID_RESOURCE_MANAGER);
    const auto config = resources->getResource<tavol::Config>(tavol::StringSymbol("DefaultConfig"));
    ASSERT_FALSE(config.isNull());
    const std::pair<const char*, unsigned int> expected[] = {
        {"PingInterval", 1000},        {"ConnectTimeout", 10000},  {"AllowedNoCommunicationTime", 30000},
        {"SendWorkBufferSize", 65536}, {"SendBufferSize", 524288}, {"RecvBufferSize", 1310720},
        {"SendWindowSize", 65536},     {"RecvWindowSize", 32768},  {"MinimumSizeOfTransmission", 1},
    };
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(config->getValue<unsigned int>(tavol::StringSymbol(name)), value) << name;
    }
    EXPECT_TRUE(config->getValue<bool>(tavol::StringSymbol("AllowedReuseAddress")));
    EXPECT_EQ(core.search<tavol::LoggingService>(tavol::Engine::TASK_ID_LOGGING_SERVICE)->getThreshold(), 4);
    const auto service = core.search(NetworkManager::kNetworkServiceTaskId);
    ASSERT_FALSE(service.isNull());
    EXPECT_EQ(service->getInterval(), 16u);
}

// Each answer carries the clock's estimate from before its own synchronisation: the first the clock
// as started, the second the time the first synchronisation set.
TEST_F(NetworkManagerTest, SyncTimerAnswersCarryTheEstimateMadeBeforeTheirSynchronisation)
{
    jqv::GameTimer::initialize();
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    constexpr std::uint32_t kSyncTimer = 0xd5a4d306;
    constexpr std::uint32_t kSyncTimerResponse = 0xe3525e59;
    const int firstSync = 1000000;
    const int secondSync = 2000000;
    // Fetches the list anew on every call, as more answers arrive while frames are pumped.
    const auto answers = [&] { return peer.receivedGameProcedures(kSyncTimerResponse); };
    peer.sendGameProcedure(
        GameProcedureWriter(kSyncTimer).i32(firstSync).i32(250).i32(0).i32(0).i32(0).bytes());
    // The second synchronisation may not be sent before the first is answered, or the estimate
    // expected from the first would not be settled.
    ASSERT_TRUE(runUntil([&] { return answers().size() == 1; }));
    peer.sendGameProcedure(
        GameProcedureWriter(kSyncTimer).i32(secondSync).i32(750).i32(0).i32(0).i32(0).bytes());
    ASSERT_TRUE(runUntil([&] { return answers().size() == 2; }));
    // The second estimate is 1000000 * 1000 + 250 = 1000000250 ms, the time set by the first
    // synchronisation. An answer made after its own synchronisation would be near 2000000750 ms
    // instead.
    const struct {
        int unixtime;
        int ms;
        double estimate;
    } expected[] = {{firstSync, 250, 0.0}, {secondSync, 750, firstSync * 1000.0 + 250.0}};
    for (std::size_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        testkit::GameProcedureReader answer(answers()[index]);
        EXPECT_EQ(answer.i32(), expected[index].unixtime);
        EXPECT_EQ(answer.i32(), expected[index].ms);
        const int clientTime = answer.i32();
        const int clientMs = answer.i32();
        // The client's time is split into whole seconds and a remainder, which must stay between 0
        // and 999.
        EXPECT_GE(clientMs, 0);
        EXPECT_LT(clientMs, 1000);
        // The tolerance of 10000 ms covers the time the test itself takes and is tiny beside the
        // 1000000 seconds between the two synchronisations.
        EXPECT_NEAR(clientTime * 1000.0 + clientMs, expected[index].estimate, 10000.0);
    }
    jqv::GameTimer::terminate();
}

// Only an open session answers the server's ping; a closed one sends nothing.
TEST_F(NetworkManagerTest, APingIsAnsweredOnlyWhileTheSessionIsOpen)
{
    jqv::GameTimer::initialize();
    ScriptedPeer peer;
    ASSERT_TRUE(loginTo(peer));
    constexpr std::uint32_t kPingResponse = 0x0e837802;
    const auto answers = [&] { return peer.receivedGameProcedures(kPingResponse); };
    jqv::NetworkSession& session = NetworkManager::getGmCl()->getReceiver();
    // The session is told by hand that it is closed while its connection stays up, so a wrongly
    // sent answer would really reach the peer.
    session.onClosed();
    session.S_COMMUNICATION_PING_REQ(7, 9);
    session.onOpened();
    // Other numbers than in the refused ping, so the answer shows which of the two it belongs to.
    session.S_COMMUNICATION_PING_REQ(11, 13);
    ASSERT_TRUE(runUntil([&] { return !answers().empty(); }));
    runFrames(10);
    // Fatal on a mismatch, because the next line reads the first entry.
    ASSERT_EQ(answers().size(), 1u);
    testkit::GameProcedureReader answer(answers()[0]);
    EXPECT_EQ(answer.i32(), 11);
    EXPECT_EQ(answer.i32(), 13);
    jqv::GameTimer::terminate();
}

TEST_F(NetworkManagerTest, ReceivedNamesAreLoggedOnlyUnderTheDebugFlag)
{
    jqv::NetworkSession::logReceivedProcedure("S_GMCL_QUIET");
    jqv::debug::DebugFlagState::setEnabled(jqv::debug::DebugFlag::NetworkEventLog, true);
    jqv::NetworkSession::logReceivedProcedure("S_GMCL_HEARD");
    // The flag is shared by the whole process, so it is switched off again before the checks.
    jqv::debug::DebugFlagState::setEnabled(jqv::debug::DebugFlag::NetworkEventLog, false);
    EXPECT_FALSE(log.contains("S_GMCL_QUIET"));
    EXPECT_TRUE(log.contains("[Network][Debug] S_GMCL_HEARD"));
}

// The death test's child runs in a fresh process of this program, where nothing has started the
// manager, whatever the other tests of this process did.
TEST(NetworkManagerBeforeInitializeTest, NoSessionIsOfferedBeforeTheCoreLibraryStarts)
{
    // This style runs the program again for the child instead of continuing from a copy of this
    // process, which may already have started the manager.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 if no session was offered and the manager is still not initialised
    // after update(), which must therefore cope with being called that early. A crash or a false
    // condition gives another result and fails the test.
    EXPECT_EXIT(
        {
            engine::testing::Harness harness;
            const bool offered = NetworkManager::getGmCl() != nullptr;
            NetworkManager::getInstance()->update(0.0f);
            std::exit(!offered && !NetworkManager::getInstance()->isInitialized() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
