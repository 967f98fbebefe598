/*
 * Feeds encoded server procedures to the client's network layer and checks where the result lands.
 * FieldReceiversTest works on a bare session: a procedure either becomes a message seen by the
 * DeliveryRecorder or goes to a feature port, for which a mock is installed for the length of the
 * test. WarpSwitchTest runs the real NetworkManager against scripted servers and checks when a
 * warp moves the client to another connection, including warps read after the old server has
 * closed. There the main loop has to be stepped by the harness, so the tests wait on conditions
 * instead of checking at once.
 */
#include "NetworkTestLog.h"
#include "ReceivedProcedures.h"

#include "network/GmClContractOperations.h"
#include "network/field/GpsSearchLocationBonus_Response.h"
#include "network/field/GpsSubmitCharLocation_Response.h"
#include "network/field/MoveReq.h"
#include "network/field/NpcAppear.h"
#include "network/field/PlayerAppear.h"
#include "network/field/PosModify.h"
#include "network/field/QuestFieldInfo.h"
#include "network/field/WarpEffectAppear.h"
#include "network/field/WarpRequest.h"
#include "network/port/CommunityPort.h"
#include "network/port/FieldPort.h"
#include "network/port/HudPort.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"
#include "network/port/QuestPort.h"

#include "corelib/net/ScopedAddressResolver.h"
#include "engine/testing/Harness.h"
#include "game/testing/login/LossUnread.h"
#include "game/testing/login/SessionPorts.h"
#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"
#include "testing/net/HostTableResolver.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using received_procedures::DeliveryCase;
using received_procedures::DeliveryRecorder;
using received_procedures::expectEachDeliveredOnce;
using received_procedures::receive;
using ::testing::_;
using ::testing::Field;
using ::testing::IsEmpty;
using testkit::ScopedPort;

// Logs in as high half 7 and low half 8, the same character as t_CUID(7, 8), so a test can send
// parameters for this character and for near misses.
class MockPlayerParamOwnPort : public jqv::OwnPort {
public:
    std::uint64_t getLoginCUID() const override { return 0x0000000700000008ull; }
    MOCK_METHOD(void, setPlayerParam, (const GmClProto::t_ObjectParamOne&), (override));
};

class MockQuestPort : public jqv::QuestPort {
public:
    MOCK_METHOD(void, recvQuestFieldInfo_Response, (jqv::QuestFieldInfo*), (override));
};

class MockCommunityPort : public jqv::CommunityPort {
public:
    MOCK_METHOD(void, receiveSubmitCharLocation, (jqv::GpsSubmitCharLocation_Response*), (override));
    MOCK_METHOD(void, receiveSearchLocationBonus, (jqv::GpsSearchLocationBonus_Response*), (override));
};

class MockFieldPort : public jqv::FieldPort {
public:
    MOCK_METHOD(void, receiveUpdateWeather, (unsigned, unsigned), (override));
    MOCK_METHOD(void, receiveWeatherCount, (unsigned), (override));
};

// A second mock of the same port, because this one leaves getLoginCUID at its default and watches
// a different call.
class MockNamePrefixAnswer : public jqv::OwnPort {
public:
    MOCK_METHOD(void, receiveSetNamePrefixResponse, (unsigned, const GmClProto::chat_result&), (override));
};

class MockHudPort : public jqv::HudPort {
public:
    MOCK_METHOD(void, addSkitEventSceneTask, (const std::string&), (override));
};

// Shared by the type code test and the member test. The values differ from one another where they
// are checked, so two swapped arguments would show in the expected line.
void sendPlayerAppear(jqv::NetworkSession& session)
{
    receive(session, "S_GMCL_PLAYER_APPEAR", 3u, GmClProto::ObjectUID(1, 2), tavol::string("Aki"),
            GmClProto::t_PlayerFieldNameInfo(4), GmClProto::name_prefix_t(), 5, 1.5f,
            GmClProto::t_ModelVolume(), GmClProto::t_AreaUID(6, 7), GmClProto::t_MapPos(8.5f, 9.5f), 90,
            GmClProto::e_AppearReason());
}

// Carries no index, unlike the player's procedure, and adds the talk range of 10 by 20.
void sendNpcAppear(jqv::NetworkSession& session)
{
    receive(session, "S_GMCL_NPC_APPEAR", GmClProto::ObjectUID(1, 3), tavol::string("Smith"),
            GmClProto::name_prefix_t(), 2, GmClProto::t_ModelVolume(), GmClProto::t_AreaUID(6, 7),
            GmClProto::t_MapPos(1.0f, 2.0f), 180, GmClProto::t_IconInfoArray(), GmClProto::e_AppearReason(),
            GmClProto::t_NpcCanTalkRange(10, 20), 0, 1);
}

// Sends neither a name prefix nor an icon, so the members shared with the other appearances have
// to keep their empty values.
void sendWarpEffectAppear(jqv::NetworkSession& session)
{
    receive(session, "S_GMCL_WARP_EFFECT_APPEAR", GmClProto::ObjectUID(1, 4), GmClProto::t_ModelVolume(),
            GmClProto::t_AreaUID(6, 7), GmClProto::t_MapPos(3.0f, 4.0f), 0, tavol::string("Harbour"),
            GmClProto::e_AppearReason());
}

// The session is built on nullptr, so these tests need no server. The log takes the harness in its
// initializer, so harness has to stay declared before it.
class FieldReceiversTest : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    jqv::NetworkSession session{nullptr};
    DeliveryRecorder recorder;
};

TEST_F(FieldReceiversTest, FieldProceduresBecomeMessagesOfTheirKindAndTypeCode)
{
    // Each row holds a label, the sender, the expected message kind and the expected type code.
    // The code is a separate number from the kind, so a new row needs both.
    const DeliveryCase cases[] = {
        {"player appear", sendPlayerAppear, jqv::S_GMCL_PLAYER_APPEAR, 1},
        {"npc appear", sendNpcAppear, jqv::S_GMCL_NPC_APPEAR, 2},
        {"warp effect appear", sendWarpEffectAppear, jqv::S_GMCL_WARP_EFFECT_APPEAR, 4},
        {"field name",
         [](auto& s) {
             receive(s, "S_GMCL_PLAYER_FIELD_NAME_UPDATE", GmClProto::t_CUID(1, 2),
                     GmClProto::t_PlayerFieldNameInfo(3));
         },
         jqv::S_GMCL_PLAYER_FIELD_NAME_UPDATE, 7},
        {"disappear",
         [](auto& s) {
             receive(s, "S_GMCL_OBJECT_DISAPPEAR", GmClProto::ObjectUID(1, 2), GmClProto::t_AreaUID(),
                     GmClProto::e_DisappearReason());
         },
         jqv::S_GMCL_OBJECT_DISAPPEAR, 17},
        {"shape",
         [](auto& s) {
             receive(s, "S_GMCL_CHAR_SHAPE", GmClProto::t_CUID(1, 2), GmClProto::t_ModelVolume(),
                     GmClProto::t_CharShape());
         },
         jqv::S_GMCL_CHAR_SHAPE, 12},
        {"move",
         [](auto& s) {
             receive(s, "S_GMCL_CHAR_MOVE_REQ", GmClProto::ObjectUID(1, 2), 2.0f, GmClProto::t_AreaUID(),
                     GmClProto::t_MapPos(1.0f, 2.0f), GmClProto::t_MapPos(5.0f, 6.0f), 3);
         },
         jqv::S_GMCL_CHAR_MOVE_REQ, 14},
        {"position",
         [](auto& s) {
             receive(s, "S_GMCL_CHAR_POS_MODIFY", GmClProto::ObjectUID(1, 2), GmClProto::t_GridCoord(3, 4),
                     1);
         },
         jqv::S_GMCL_CHAR_POS_MODIFY, 15},
        {"warp finish", [](auto& s) { receive(s, "S_GMCL_WARP_FINISH"); }, jqv::S_GMCL_WARP_FINISH, 10},
        {"window open",
         [](auto& s) {
             receive(s, "S_GMCL_WINDOW_OPEN", GmClProto::t_ScriptUID(1, 2), 5, GmClProto::t_Ctrls());
         },
         jqv::S_GMCL_WINDOW_OPEN, 102},
        {"window close", [](auto& s) { receive(s, "S_GMCL_WINDOW_CLOSE", GmClProto::t_ScriptUID(1, 2)); },
         jqv::S_GMCL_WINDOW_CLOSE, 103},
        {"mercenary",
         [](auto& s) {
             receive(s, "S_GMCL_MERCENARY_ACTIVITY_INFO", GmClProto::t_GmClMercenaryActivityInfo(100, 2),
                     false);
         },
         jqv::S_GMCL_MERCENARY_ACTIVITY_INFO, 0},
    };
    expectEachDeliveredOnce(session, recorder, cases);
}

TEST_F(FieldReceiversTest, AppearancesFillTheSharedMembers)
{
    std::vector<std::string> seen;
    // ASSERT_NE returns from this lambda only. A message of another class therefore fails the test
    // and adds no line, while the sends below still go on.
    recorder.inspect = [&](jqv::NetworkObject* object) {
        auto* appear = dynamic_cast<jqv::Appear*>(object);
        ASSERT_NE(appear, nullptr);
        // Builds one line from the members all three appearances share: index, name, prefix in
        // brackets, icon, low half of the object id, angle. The player gives "3 Aki [] 5 2 90".
        std::string line = std::to_string(appear->uIndex) + " " + appear->strName + " [" +
                           appear->strNamePrefix.message.c_str() + "] " +
                           std::to_string(appear->iPrefixIconID) + " " +
                           std::to_string(appear->objectuid.low) + " " + std::to_string(appear->iAngle);
        // Player and NPC add their own members after the shared part. The velocity 1.5 prints as
        // 1.500000 because std::to_string writes six decimals.
        if (auto* player = dynamic_cast<jqv::PlayerAppear*>(object)) {
            line += " run " + std::to_string(player->fRunVelocity) + " colour " +
                    std::to_string(player->tFieldNameInfo.iNameColor);
        }
        if (auto* npc = dynamic_cast<jqv::NpcAppear*>(object)) {
            line += " talk " + std::to_string(npc->canTalkRange.iWidth) + "x" +
                    std::to_string(npc->canTalkRange.iHeight);
        }
        seen.push_back(line);
    };
    sendPlayerAppear(session);
    sendNpcAppear(session);
    sendWarpEffectAppear(session);
    // The NPC line starts with 0 because its procedure has no index. The warp effect "0 Harbour []
    // 0 4 0" shows index and icon at 0, then low half 4 and the angle 0 that was sent.
    EXPECT_EQ(seen, (std::vector<std::string>{"3 Aki [] 5 2 90 run 1.500000 colour 4",
                                              "0 Smith [] 2 3 180 talk 10x20", "0 Harbour [] 0 4 0"}));
}

TEST_F(FieldReceiversTest, PositionsBecomeFloatVectors)
{
    std::vector<float> coordinates;
    // Both message kinds append to one flat list, so the expected vector checks the values and the
    // order of arrival together.
    recorder.inspect = [&](jqv::NetworkObject* object) {
        if (auto* position = dynamic_cast<jqv::PosModify*>(object)) {
            coordinates.insert(coordinates.end(), {position->tPos.x, position->tPos.y});
        } else if (auto* move = dynamic_cast<jqv::MoveReq*>(object)) {
            coordinates.insert(coordinates.end(),
                               {move->start.x, move->start.y, move->end.x, move->end.y, move->velocity});
        }
    };
    // The grid coordinate (3, 4) is sent as whole numbers and has to arrive as 3.0 and 4.0.
    receive(session, "S_GMCL_CHAR_POS_MODIFY", GmClProto::ObjectUID(1, 2), GmClProto::t_GridCoord(3, 4), 1);
    receive(session, "S_GMCL_CHAR_MOVE_REQ", GmClProto::ObjectUID(1, 2), 2.0f, GmClProto::t_AreaUID(),
            GmClProto::t_MapPos(1.0f, 2.0f), GmClProto::t_MapPos(5.0f, 6.0f), 3);
    // Two values come from the position, then five from the move: start (1, 2), end (5, 6) and
    // velocity 2.
    EXPECT_EQ(coordinates, (std::vector<float>{3.0f, 4.0f, 1.0f, 2.0f, 5.0f, 6.0f, 2.0f}));
}

using testkit::FixedPlatform;

// The expected bytes of both zone-in tests are written with this procedure id.
constexpr uint32_t kZoneInId = 0x264f15d2;

// A warp with the id (21, 22) into area 12 at that server.
std::string warpTo(const char* host, int port)
{
    GmClProto::t_WarpAreaInfo toArea;
    toArea.iAreaID = 12;
    // Two area infos travel in this call. The first is left at its default and the second is the
    // destination, so swapping them would lose area 12.
    return received_procedures::encode("S_GMCL_WARP", GmClProto::t_WarpUID(21, 22), tavol::string(host), port,
                                       GmClProto::t_WarpAreaInfo(), toArea, GmClProto::e_WarpReason(),
                                       tavol::string("fade"));
}

// Runs the shared NetworkManager against local servers. The members are built before the
// constructor body, so the platform port is in place when initialize runs, and they are still
// alive when the destructor body calls terminate.
class WarpSwitchTest : public ::testing::Test {
protected:
    // EXPECT_TRUE rather than ASSERT_TRUE, since the fatal form contains a return that a
    // constructor does not allow.
    WarpSwitchTest() { EXPECT_TRUE(manager->initialize()); }
    ~WarpSwitchTest() override { manager->terminate(); }

    // Returns whether the condition was met, so callers wrap it in ASSERT_TRUE and stop when the
    // wait gives up.
    bool runUntil(const std::function<bool()>& done) { return harness.runUntil(done, 100000, kDeadline); }

    // Logs the client in at the server and records from now on whether each warp it takes switches.
    bool logInAt(const testkit::ScriptedPeer& server)
    {
        // Set before the login so that a warp arriving right after it is recorded too. Messages of
        // other kinds are passed over.
        recorder.inspect = [this](jqv::NetworkObject* object) {
            if (auto* warp = dynamic_cast<jqv::WarpRequest*>(object)) {
                switched.push_back(warp->switched);
            }
        };
        // The wait starts only if accountLogin accepted the request. A contract from getGmCl is
        // the sign that the login has gone through.
        return manager->accountLogin("127.0.0.1", server.port(), "A1", "S1") &&
               runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; });
    }

    static constexpr std::chrono::milliseconds kDeadline{10000};
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    ScopedPort<jqv::PlatformPort> platform{std::make_unique<FixedPlatform>()};
    std::shared_ptr<jqv::NetworkManager> manager = jqv::NetworkManager::getInstance();
    DeliveryRecorder recorder;
    // One entry per warp delivered since logInAt, so its length also shows a warp that came twice
    // or not at all.
    std::vector<bool> switched;
};

TEST_F(WarpSwitchTest, AWarpToTheCurrentServerCarriesItsDestinationAndAPortOutOfRangeIsRefused)
{
    testkit::ScriptedPeer primary;
    // Logs in without logInAt because this test records more of the warp than its switched flag.
    ASSERT_TRUE(manager->accountLogin("127.0.0.1", primary.port(), "A1", "S1"));
    ASSERT_TRUE(runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; }));
    // Holds copies of the members, so the checks further down do not depend on the message still
    // existing after its delivery.
    struct Seen {
        bool switched;
        int areaId;
        int areaLow;
        int warpLow;
        std::string animation;
    };
    std::vector<Seen> seen;
    recorder.inspect = [&](jqv::NetworkObject* object) {
        auto* warp = dynamic_cast<jqv::WarpRequest*>(object);
        // From here on a warp is the only message expected, so another kind fails the test.
        ASSERT_NE(warp, nullptr);
        seen.push_back(
            {warp->switched, warp->iAreaID, warp->AreaUID.low, warp->wuid.low, warp->animation_id});
    };
    GmClProto::t_WarpAreaInfo toArea;
    toArea.iAreaID = 12;
    toArea.AreaUID = GmClProto::t_AreaUID(13, 14);
    // Hides the free function of the same name. This one also sends the area id (13, 14), whose
    // low half is checked below, and sends the procedure at once.
    const auto warpTo = [&](const char* host, int port) {
        primary.sendGameProcedure(received_procedures::encode(
            "S_GMCL_WARP", GmClProto::t_WarpUID(21, 22), tavol::string(host), port,
            GmClProto::t_WarpAreaInfo(), toArea, GmClProto::e_WarpReason(), tavol::string("fade")));
    };

    // Host and port are those used for the login, so the client is already there and must not
    // switch.
    warpTo("127.0.0.1", primary.port());
    ASSERT_TRUE(runUntil([&] { return !seen.empty(); }));
    EXPECT_FALSE(seen[0].switched);
    EXPECT_EQ(seen[0].areaId, 12);
    // 14 is the low half of the area id (13, 14), and 22 below is that of the warp id (21, 22).
    EXPECT_EQ(seen[0].areaLow, 14);
    EXPECT_EQ(seen[0].warpLow, 22);
    EXPECT_EQ(seen[0].animation, "fade");

    // A port has 16 bits and ends at 65535, so 70000 cannot be one. Cut down to 16 bits it would
    // turn into 4464, a valid but wrong port.
    warpTo("192.0.2.1", 70000);
    // A refused warp delivers no message, so the log line is the only thing to wait for.
    ASSERT_TRUE(runUntil([&] { return log.count("S_GMCL_WARP ignored: port 70000 is out of range") == 1; }));
    // Still the one warp from before, and no second connection was opened for the refused one.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(log.count("SwitchConnection"), 0);
    EXPECT_EQ(manager->getSecondarySession(), nullptr);
}

TEST_F(WarpSwitchTest, AWarpToAnotherServerZonesInThereWithTheWarpId)
{
    testkit::ScriptedPeer primary;
    testkit::ScriptedPeer next;
    ASSERT_TRUE(logInAt(primary));

    GmClProto::t_WarpAreaInfo toArea;
    toArea.iAreaID = 12;
    // The high half of the warp id is negative, so the bytes checked at the other server also show
    // that its sign survives the way through the client.
    primary.sendGameProcedure(received_procedures::encode(
        "S_GMCL_WARP", GmClProto::t_WarpUID(-5, 6), tavol::string("127.0.0.1"), static_cast<int>(next.port()),
        GmClProto::t_WarpAreaInfo(), toArea, GmClProto::e_WarpReason(), tavol::string("fade")));
    // Waits at the receiving server, because the client's own message could come before the
    // zone-in has been sent.
    ASSERT_TRUE(runUntil([&] { return !next.receivedGameProcedures().empty(); }));
    EXPECT_EQ(switched, (std::vector<bool>{true}));
    EXPECT_EQ(log.count("SwitchConnection"), 1);
    // The zone-in starts with both halves of the warp id, -5 and 6, exactly as the first server
    // sent them.
    EXPECT_EQ(next.receivedGameProcedures().at(0),
              testkit::GameProcedureWriter(kZoneInId).i32(-5).i32(6).text("OID").i32(2).text("AT").bytes());
}

// How long the main loop stays away after the old server closed right behind its warp: until the
// network thread has found the connection lost, or on until the core library has ended the closed
// connection's task and dropped it from its scheduler.
enum class StallAfterTheClose { UntilTheLossIsKnown, UntilTheTaskIsGone };

// Takes over the login and recording of WarpSwitchTest and adds the stall as a parameter, so the
// test body runs once for each value.
class WarpReadAfterTheCloseTest : public WarpSwitchTest,
                                  public ::testing::WithParamInterface<StallAfterTheClose> {};

// The client reads the warp only after the stall: what the closed connection received is still read
// before its session is given up, and a warp to another server zones in there, with the session on
// its way.
TEST_P(WarpReadAfterTheCloseTest, AWarpToAnotherServerStillZonesInThere)
{
    testkit::ScriptedPeer primary;
    testkit::ScriptedPeer next;
    ASSERT_TRUE(logInAt(primary));
    // Taken before the close, while getGmCl still leads to this connection. The pointer lets the
    // longer stall ask about it after the server has gone.
    const tavol::SmartPtr<tavol::Connection> pClosed(jqv::NetworkManager::getGmCl()->getConnection());
    // The count from before the close is the baseline against which the longer stall sees that the
    // task has gone.
    const unsigned tasksBefore = testkit::networkServiceTaskCount();

    primary.sendGameProcedure(warpTo("127.0.0.1", next.port()));
    // Closes directly behind the warp, so the procedure is already on its way when the connection
    // ends.
    primary.closeClient();
    // The main loop is not stepped here. Using runUntil for this wait would let the client read
    // the warp too early, and the test would no longer cover the late read.
    ASSERT_TRUE(GetParam() == StallAfterTheClose::UntilTheLossIsKnown
                    ? testkit::awaitTheLossUnread()
                    : testkit::awaitTheEndedTaskGoneUnread(pClosed, tasksBefore));
    ASSERT_TRUE(runUntil([&] { return !next.receivedGameProcedures().empty(); }));
    EXPECT_EQ(switched, (std::vector<bool>{true}));
    EXPECT_EQ(log.count("S_GMCL_WARP ignored"), 0);
    // The closed connection must not be reported as a loss, since the warp has already taken the
    // client elsewhere.
    EXPECT_EQ(log.count("Network Alert Info"), 0);
    EXPECT_EQ(next.receivedGameProcedures().at(0),
              testkit::GameProcedureWriter(kZoneInId).i32(21).i32(22).text("OID").i32(2).text("AT").bytes());
    // The bytes can reach the next server before the client has its new contract, so this needs a
    // wait of its own ahead of the address check.
    ASSERT_TRUE(runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; }));
    EXPECT_TRUE(jqv::NetworkManager::getGmCl()->getReceiver().isSameAddress("127.0.0.1", next.port()));
}

INSTANTIATE_TEST_SUITE_P(Stalls, WarpReadAfterTheCloseTest,
                         ::testing::Values(StallAfterTheClose::UntilTheLossIsKnown,
                                           StallAfterTheClose::UntilTheTaskIsGone),
                         [](const ::testing::TestParamInfo<StallAfterTheClose>& info) {
                             // GoogleTest needs distinct names made of letters, digits and
                             // underscores. A third enum value would fall into the second branch
                             // and clash with its name, so it needs its own case here.
                             return std::string(info.param == StallAfterTheClose::UntilTheLossIsKnown
                                                    ? "UntilTheLossIsKnown"
                                                    : "UntilTheTaskIsGone");
                         });

// A warp back to the server that closed behind it, read after the loss, has no connection left to
// warp on: it is part of the loss, by whatever name it calls that server.
TEST_F(WarpSwitchTest, AWarpBackToTheServerThatClosedBehindItIsPartOfTheLoss)
{
    const testkit::HostTableResolver names(testkit::HostTableResolver::Hosts{{"game.test", "127.0.0.1"}});
    // Replaces address lookup until the end of the test. It refers to names, which is declared
    // first and is therefore destroyed after it.
    const tavol::ScopedAddressResolver installed(names);
    // The same server is named once by address and once by host name, so a plain comparison of the
    // two strings would not be enough to recognise it.
    for (const char* host : {"127.0.0.1", "game.test"}) {
        testkit::ScriptedPeer primary;
        ASSERT_TRUE(manager->accountLogin("127.0.0.1", primary.port(), "A1", "S1"));
        ASSERT_TRUE(runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; }));
        std::vector<jqv::NetworkObject*> seen;
        recorder.inspect = [&](jqv::NetworkObject* object) { seen.push_back(object); };
        // The log runs on through both rounds, so each round compares with its own starting count:
        // 0 becomes 1, then 1 becomes 2.
        const int ignoredBefore = log.count("S_GMCL_WARP ignored: its connection is gone");

        primary.sendGameProcedure(warpTo(host, primary.port()));
        primary.closeClient();
        ASSERT_TRUE(testkit::awaitTheLossUnread()) << host;
        // No session left means the loss has been handled to its end. Only then do an empty list
        // and the count mean something.
        ASSERT_TRUE(runUntil([&] { return !manager->hasSession(); })) << host;
        EXPECT_TRUE(seen.empty()) << host;
        EXPECT_EQ(log.count("S_GMCL_WARP ignored: its connection is gone"), ignoredBefore + 1) << host;
    }
    // Checked after both rounds, as neither may have tried to open a connection.
    EXPECT_EQ(log.count("SwitchConnection"), 0);
}

TEST_F(WarpSwitchTest, AWarpNamingTheCurrentServerByAnotherNameStaysOnItsConnection)
{
    const testkit::HostTableResolver names(testkit::HostTableResolver::Hosts{{"game.test", "127.0.0.1"}});
    const tavol::ScopedAddressResolver installed(names);
    testkit::ScriptedPeer primary;
    ASSERT_TRUE(logInAt(primary));
    // Kept to compare the pointer later: the same contract afterwards means the connection was not
    // replaced.
    jqv::GmClContract* live = jqv::NetworkManager::getGmCl();

    primary.sendGameProcedure(received_procedures::encode(
        "S_GMCL_WARP", GmClProto::t_WarpUID(1, 2), tavol::string("game.test"),
        static_cast<int>(primary.port()), GmClProto::t_WarpAreaInfo(), GmClProto::t_WarpAreaInfo(),
        GmClProto::e_WarpReason(), tavol::string("fade")));
    ASSERT_TRUE(runUntil([&] { return !switched.empty(); }));
    // Gives a wrongly started switch ten more steps to show itself, since the checks below are
    // about things that must not happen.
    harness.step(10);
    EXPECT_EQ(switched, (std::vector<bool>{false}));
    EXPECT_EQ(log.count("SwitchConnection"), 0);
    EXPECT_EQ(manager->getSecondarySession(), nullptr);
    EXPECT_EQ(jqv::NetworkManager::getGmCl(), live);
    // Seen from the server, the login is the only connection it has accepted.
    EXPECT_EQ(primary.acceptedCount(), 1);
}

TEST_F(FieldReceiversTest, OnlyTheOwnCharactersParametersAreApplied)
{
    auto mock = std::make_unique<MockPlayerParamOwnPort>();
    // Of the three ids sent, only (7, 8) equals the login. (7, 9) differs in the low half and (8,
    // 8) in the high half, so comparing just one half would give two calls.
    EXPECT_CALL(*mock, setPlayerParam(_)).Times(1);
    // The port takes over the mock, so expectations have to be set before the move. They are
    // verified when the mock is destroyed.
    ScopedPort<jqv::OwnPort> port(std::move(mock));
    receive(session, "S_GMCL_OBJECT_PARAM", GmClProto::t_CUID(7, 8), GmClProto::t_ObjectParamOne());
    receive(session, "S_GMCL_OBJECT_PARAM", GmClProto::t_CUID(7, 9), GmClProto::t_ObjectParamOne());
    receive(session, "S_GMCL_OBJECT_PARAM", GmClProto::t_CUID(8, 8), GmClProto::t_ObjectParamOne());
}

TEST_F(FieldReceiversTest, QuestRoomFieldInfoGoesOnlyToTheQuestManager)
{
    auto mock = std::make_unique<MockQuestPort>();
    // The fields are checked inside the call, while the message is certain to exist.
    EXPECT_CALL(*mock, recvQuestFieldInfo_Response(_)).WillOnce([](jqv::QuestFieldInfo* info) {
        EXPECT_EQ(info->getTypeCode(), 81);
        EXPECT_EQ(info->fieldID, 3);
        // The sent numbers are 3, 10 and 20. Expecting 20 here shows that the 10 before it was not
        // taken for the maximum.
        EXPECT_EQ(info->maxLevel, 20);
        EXPECT_EQ(info->comfortCount, 2u);
        EXPECT_EQ(info->caption, "Cave");
    });
    ScopedPort<jqv::QuestPort> port(std::move(mock));
    receive(session, "C_GMCL_FIELD_INFO_REQ_Response", 3, 10, 20, 2u, tavol::string("Cave"),
            GmClProto::MapChannelInfoArray());
    // The recorder must stay empty: the mock has had the answer, and a second delivery as a
    // general message would be wrong.
    EXPECT_THAT(recorder.deliveries, IsEmpty());
}

TEST_F(FieldReceiversTest, LocationAnswersGoToTheLocationBoard)
{
    auto mock = std::make_unique<MockCommunityPort>();
    EXPECT_CALL(*mock, receiveSubmitCharLocation(_))
        .WillOnce([](jqv::GpsSubmitCharLocation_Response* answer) {
            EXPECT_EQ(answer->getTypeCode(), 116);
            EXPECT_EQ(answer->result.value, 1);
        });
    EXPECT_CALL(*mock, receiveSearchLocationBonus(_))
        .WillOnce([](jqv::GpsSearchLocationBonus_Response* answer) {
            EXPECT_EQ(answer->getTypeCode(), 117);
            EXPECT_EQ(answer->request_id, 4);
            // Asserted before indexing, since a shorter list would make the next line read past
            // its end.
            ASSERT_EQ(answer->characters.size(), 2u);
            // The second of the ids (1, 5) and (1, 6), so the order of the list is kept.
            EXPECT_EQ(answer->characters[1].low, 6);
            EXPECT_EQ(answer->kind, 1);
            ASSERT_EQ(answer->rates.size(), 1u);
            EXPECT_EQ(answer->rates[0].bonus, 150);
        });
    ScopedPort<jqv::CommunityPort> port(std::move(mock));

    receive(session, "C_GMCL_SUBMIT_CHAR_LOCATION_Response", GmClProto::e_GmClLocationResults(1));
    GmClProto::t_CUIDList characters;
    characters.add(GmClProto::t_CUID(1, 5));
    characters.add(GmClProto::t_CUID(1, 6));
    GmClProto::t_LocationBonus bonuses;
    bonuses.kind = GmClProto::e_GmClLocationBonusKind(1);
    bonuses.rates.add(GmClProto::t_LocationBonusRate(3, 150));
    receive(session, "C_GMCL_SEARCH_LOCATION_BONUS_Response", 4, GmClProto::e_GmClLocationBonusResults(0),
            characters, bonuses);
    EXPECT_THAT(recorder.deliveries, IsEmpty());
}

TEST_F(FieldReceiversTest, WeatherSkitsAndNamePrefixesReachTheirFeatures)
{
    auto field = std::make_unique<MockFieldPort>();
    EXPECT_CALL(*field, receiveUpdateWeather(3u, 4u));
    EXPECT_CALL(*field, receiveWeatherCount(5u));
    ScopedPort<jqv::FieldPort> fieldPort(std::move(field));
    auto own = std::make_unique<MockNamePrefixAnswer>();
    // Success and failure both reach the port, with values 0 and 2. The log lines checked at the
    // end are what sets them apart.
    EXPECT_CALL(*own, receiveSetNamePrefixResponse(6u, Field(&GmClProto::chat_result::value, 0)));
    EXPECT_CALL(*own, receiveSetNamePrefixResponse(7u, Field(&GmClProto::chat_result::value, 2)));
    ScopedPort<jqv::OwnPort> ownPort(std::move(own));
    auto hud = std::make_unique<MockHudPort>();
    // Expects exactly one call with this path. A call with one of the refused paths would match no
    // expectation and fail the test.
    EXPECT_CALL(*hud, addSkitEventSceneTask("skit/opening.lua"));
    ScopedPort<jqv::HudPort> hudPort(std::move(hud));

    receive(session, "S_GMCL_WEATHER", 3u, 4u);
    receive(session, "S_GMCL_WEATHER_COUNT", 5u);
    receive(session, "S_GMCL_EXEC_SKIT_EVENT", GmClProto::t_ScriptUID(1, 2),
            tavol::string("skit/opening.lua"));
    // In order: an empty path, a step to the parent directory, an absolute path, a backslash, an
    // empty part between two slashes, and a control character. Each has to be logged as ignored,
    // which makes six.
    for (const char* unsafe : {"", "../save/data", "/etc/passwd", "skit\\a.lua", "a//b", "skit/\x01"}) {
        receive(session, "S_GMCL_EXEC_SKIT_EVENT", GmClProto::t_ScriptUID(1, 2), tavol::string(unsafe));
    }
    EXPECT_EQ(log.count("S_GMCL_EXEC_SKIT_EVENT ignored"), 6);
    receive(session, "C_GMCL_SET_NAME_PREFIX_Response", 6u,
            GmClProto::chat_result(GmClProto::chat_result::OK));
    // A successful answer must not be logged as an error. This has to be checked before the
    // failing answer is sent.
    EXPECT_EQ(log.count("set name prefix error"), 0);
    receive(session, "C_GMCL_SET_NAME_PREFIX_Response", 7u,
            GmClProto::chat_result(GmClProto::chat_result::FORBIDDEN));
    EXPECT_EQ(log.count("set name prefix error. result : FORBIDDEN"), 1);
}

} // namespace
