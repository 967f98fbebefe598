// The own character's record fed by the scripted game server on 127.0.0.1 through the real session
// and the Own port installed as at start-up, and the name prefix request and its answer on the wire.
#include "../network/NetworkTestLog.h"

#include "base/object/CCCapsule.h"
#include "character/NamePrefixRequest.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "testing/peer/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::OwnManager;
using jqv::character::NamePrefix;
using ::testing::ElementsAre;

// Upper half 7 and lower half 8, which is what t_CUID(7, 8) stands for in the messages below.
constexpr std::uint64_t kLoginCUID = 0x0000000700000008ull;

// Encodes one whole procedure. The tests use it both for what the server sends and for the exact
// bytes expected from the client.
template <class... Arguments> std::string procedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    // The size is passed along because the encoded bytes may contain zeros, at which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

GmClProto::t_ObjectParamOne levelRecord(unsigned level)
{
    GmClProto::t_ObjectParamOne param;
    // Only the level's bit is set, so applying this record leaves the other parameters as they
    // are.
    param.ulMask = 0x0008;
    param.ulLevel = level;
    return param;
}

class OwnManagerEndToEndTest : public ::testing::Test {
protected:
    OwnManagerEndToEndTest()
    {
        OwnManager::initialize();
        OwnManager::getInstance()->event.addEventListener(
            OwnManager::UpdatePaymentPoint, this, [this](engine::Ref* pArgument) {
                // An argument that is missing or of another type is stored as 0, so it shows up as
                // a wrong sum instead of crashing the listener.
                const auto* pSum = dynamic_cast<jqv::CCCapsule<unsigned>*>(pArgument);
                paymentSums.push_back(pSum ? pSum->getValue() : 0);
            });
    }

    // Runs before the members are destroyed, so the manager and its listener end while
    // paymentSums, the port and the session still exist.
    ~OwnManagerEndToEndTest() override { OwnManager::terminate(); }

    // The character login stores its id through the port, as the authentication behaviour does.
    void login()
    {
        // Stored before the session starts, because messages that carry a CUID are compared with
        // it to pick out the own character's.
        jqv::FeaturePorts::get<jqv::OwnPort>().setLoginCUID(kLoginCUID);
        m_game.login();
    }

    // The condition has to be false before the call, or the wait could end before the message is
    // handled; the callers therefore wait on values that are still at their start. A failed wait
    // ends only this helper, not the calling test.
    void serve(const std::string& bytes, const std::function<bool()>& done)
    {
        m_game.peer().sendGameProcedure(bytes);
        ASSERT_TRUE(harness.runUntil(done));
    }

    std::vector<std::string> sent() const
    {
        std::vector<std::string> procedures = m_game.peer().receivedGameProcedures();
        // Leaves out the first procedure the server received, so the list holds only what the test
        // itself caused. There must be one to erase, so call this only after login().
        procedures.erase(procedures.begin());
        return procedures;
    }

    OwnManager& own() { return *OwnManager::getInstance(); }

    // The declaration order counts: log and m_game are built from harness, and ownPort has to be
    // in place before the session.
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    testkit::ScopedPort<jqv::OwnPort> ownPort{std::make_unique<jqv::OwnManagerPort>()};
    testkit::LoggedInGame m_game{harness};
    std::vector<unsigned> paymentSums;
};

TEST_F(OwnManagerEndToEndTest, TheServersMessagesAboutTheOwnCharacterReachTheRecord)
{
    login();
    EXPECT_EQ(own().getLoginCUID(), kLoginCUID);

    // Another character's parameters first: only the own one's are kept.
    m_game.peer().sendGameProcedure(
        procedure(Ids::FUNCTION_ID_S_GMCL_OBJECT_PARAM, GmClProto::t_CUID(7, 9), levelRecord(99)));
    // The stranger's record was sent first, so if it were wrongly kept, the wait would end with
    // level 99 and the next check would fail.
    serve(procedure(Ids::FUNCTION_ID_S_GMCL_OBJECT_PARAM, GmClProto::t_CUID(7, 8), levelRecord(12)),
          [&] { return own().getPlayerParam().getLevel() != 0; });
    EXPECT_EQ(own().getPlayerParam().getLevel(), 12u);
    EXPECT_EQ(jqv::FeaturePorts::get<jqv::OwnPort>().getLevel(), 12);

    GmClProto::t_EventFlags flags;
    // Two flags arrive, 15 and 11, but 15 is not among those the manager keeps, so 11 alone
    // remains.
    flags.add(GmClProto::t_EventFlagsElement(0, (1u << 15) | (1u << 11)));
    serve(procedure(Ids::FUNCTION_ID_S_GMCL_SYNC_EVENT_FLAGS, flags),
          [&] { return !own().getEventFlags().empty(); });
    EXPECT_THAT(own().getEventFlags(), ElementsAre(11u));

    // The event carries the sum of the first two values, 5 + 6 = 11; the third, 7, does not enter
    // it.
    serve(procedure(Ids::FUNCTION_ID_S_GMCL_PAYMENT_POINT, 5u, 6u, 7u), [&] { return !paymentSums.empty(); });
    EXPECT_THAT(paymentSums, ElementsAre(11u));

    m_game.peer().sendGameProcedure(
        procedure(Ids::FUNCTION_ID_S_GMCL_CHAR_PROFILE, GmClProto::t_CUID(7, 9), tavol::string("not mine")));
    // As with the level, "not mine" was sent ahead and would be found here if the CUID were not
    // checked.
    serve(procedure(Ids::FUNCTION_ID_S_GMCL_CHAR_PROFILE, GmClProto::t_CUID(7, 8), tavol::string("hello")),
          [&] { return !own().getProfile().empty(); });
    EXPECT_EQ(own().getProfile(), "hello");

    serve(procedure(Ids::FUNCTION_ID_S_GMCL_GIFT_NUM, 2, 3),
          [&] { return own().getGiftUpdateInfo().iGiftNum != 0; });
    EXPECT_EQ(own().getGiftUpdateInfo().iCharacterGiftNum, 3);

    // The team's halves 1 and 2 are joined into one 64-bit id, with the first as the upper half.
    serve(procedure(Ids::FUNCTION_ID_S_GMCL_PVP_SELF_INFO, 1500, 4, GmClProto::t_PvPTeamUID(1, 2), 3),
          [&] { return own().getPvPInfo() != nullptr; });
    EXPECT_EQ(own().getPvPInfo()->getBattlePoint(), 1500);
    EXPECT_EQ(own().getPvPInfo()->getWinningStreakCount(), 4);
    EXPECT_EQ(own().getPvPInfo()->getTeamUID(), 0x0000000100000002ull);
    EXPECT_EQ(own().getPvPInfo()->getJobID(), 3);
}

TEST_F(OwnManagerEndToEndTest, ANamePrefixIsRequestedOnceAndShownOnlyAfterItsOwnAnswer)
{
    login();
    const NamePrefix crew("Crew", 1);
    const NamePrefix clan("Clan", 1);
    ASSERT_TRUE(jqv::character::requestSetNamePrefix(crew));
    // A request still waiting for its answer does not block the next one, so both go out, numbered
    // 0 and 1.
    ASSERT_TRUE(jqv::character::requestSetNamePrefix(clan));
    ASSERT_TRUE(harness.runUntil([&] { return sent().size() >= 2; }));
    EXPECT_THAT(sent(),
                ElementsAre(procedure(Ids::FUNCTION_ID_C_GMCL_SET_NAME_PREFIX, 0u, crew.toProtocol()),
                            procedure(Ids::FUNCTION_ID_C_GMCL_SET_NAME_PREFIX, 1u, clan.toProtocol())));
    EXPECT_TRUE(log.contains("[ character ] request set name prefix."));

    // The answer to the older request is ignored although it succeeded.
    m_game.peer().sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_SET_NAME_PREFIX_Response, 0u,
                                              GmClProto::chat_result(GmClProto::chat_result::OK)));
    // Only the newest request's answer counts, and this one refuses, so no prefix has been
    // accepted yet.
    m_game.peer().sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_SET_NAME_PREFIX_Response, 1u,
                                              GmClProto::chat_result(GmClProto::chat_result::FORBIDDEN)));
    // The answer to request 0 was sent earlier, so once this line is in the log that answer has
    // been handled too and the check below is meaningful.
    ASSERT_TRUE(harness.runUntil([&] { return log.contains("set name prefix error. result : FORBIDDEN"); }));
    EXPECT_EQ(jqv::character::getAcceptedNamePrefix(), NamePrefix());

    // The refusal did not use up request 1: a later OK with the same number is still taken.
    serve(procedure(Ids::FUNCTION_ID_C_GMCL_SET_NAME_PREFIX_Response, 1u,
                    GmClProto::chat_result(GmClProto::chat_result::OK)),
          [&] { return jqv::character::getAcceptedNamePrefix() == clan; });
    EXPECT_TRUE(log.contains("[ character ] response set name prefix.  -> Clan"));

    // The shown prefix is not asked for again; the pending one is not what is compared.
    EXPECT_FALSE(jqv::character::requestSetNamePrefix(clan));
    // The call refused just before took no number, so this request goes out as 2.
    EXPECT_TRUE(jqv::character::requestSetNamePrefix(crew));
    ASSERT_TRUE(harness.runUntil([&] { return sent().size() >= 3; }));
    EXPECT_EQ(sent().back(), procedure(Ids::FUNCTION_ID_C_GMCL_SET_NAME_PREFIX, 2u, crew.toProtocol()));
}

TEST_F(OwnManagerEndToEndTest, ACharacterLoginForgetsThePrefixOfTheOneBefore)
{
    login();
    // Setting the prefix on the own record makes it the known one, so asking for the same prefix
    // is refused without a network message.
    own().setNamePrefix(NamePrefix("Crew", 1));
    EXPECT_FALSE(jqv::character::requestSetNamePrefix(NamePrefix("Crew", 1)));
    // Another character logs in: its prefix is not known until it comes onto the field.
    jqv::FeaturePorts::get<jqv::OwnPort>().setLoginCUID(kLoginCUID + 1);
    // The same prefix may be requested again because storing a new login CUID dropped the known
    // one.
    EXPECT_TRUE(jqv::character::requestSetNamePrefix(NamePrefix("Crew", 1)));
    // Only the second call sent anything, so its request is the first after the login's own and
    // carries number 0.
    ASSERT_TRUE(harness.runUntil([&] { return sent().size() >= 1; }));
    EXPECT_EQ(sent().front(),
              procedure(Ids::FUNCTION_ID_C_GMCL_SET_NAME_PREFIX, 0u, NamePrefix("Crew", 1).toProtocol()));
}

TEST(NamePrefixRequestOffline, NothingIsRequestedWithoutAGameConnection)
{
    engine::testing::Harness harness;
    // The request state lives outside the fixture and may be left over from an earlier test;
    // clearing it makes sure the refusal comes from the missing connection.
    jqv::character::resetNamePrefixRequest();
    EXPECT_FALSE(jqv::character::requestSetNamePrefix(NamePrefix("Crew", 1)));
}

} // namespace
