/*
 * Feeds battle messages by function id into the receivers and checks where each one ends up: as a
 * dispatched message object, in the kept messages, or as a call on a mocked port. Bout messages go
 * on to the protocol port only when the battle port reports a processor, so many tests begin by
 * choosing that answer. Expectations are set before receive, because the ports are called while
 * the message is handled. Identifiers and times arrive as high and low 32-bit halves and are often
 * checked as one 64-bit number.
 */
#include "ReceiverTestSession.h"

#include "base/time/GameTimer.h"
#include "base/time/SteadyTime.h"
#include "network/battle/EnemyAppear.h"
#include "network/battle/PartyMemberEncount.h"
#include "network/battle/PvPBattleEntryConfirm.h"
#include "network/battle/SequencerDelay.h"
#include "network/port/BattlePort.h"
#include "network/port/BattleProtocolPort.h"
#include "network/port/OwnPort.h"
#include "network/port/ResourcePort.h"

#include <cstdint>
#include <limits>

namespace {

using G = ClientGmClProtoProcedureBinaryGenerator;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::InSequence;
using ::testing::IsEmpty;
using ::testing::Return;
using ::testing::SizeIs;

// Unless a test sets an answer, gMock returns false from hasProtocolProcessor, which stands for no
// running battle.
class MockBattlePort : public jqv::BattlePort {
public:
    MOCK_METHOD(bool, hasProtocolProcessor, (), (const, override));
    MOCK_METHOD(void, initialize, (const GmClProto::t_BattleSystemUID&), (override));
    MOCK_METHOD(void, receiveBattleRushInfo,
                (const GmClProto::t_BattleSystemUID&, const GmClProto::t_BoutSystemUID&, unsigned,
                 const std::vector<GmClProto::t_BoutGroupSymbolInfo>&),
                (override));
    MOCK_METHOD(void, addRemainingLivesCounter, (int, int), (override));
    MOCK_METHOD(void, activateRemainingLivesCounter, (), (override));
    MOCK_METHOD(void, stepDeathLimitCounter, (), (override));
    MOCK_METHOD(void, setRemainingLives, (std::uint64_t, int, int), (override));
};

// The sequencer call takes more than the message carries: after the two sequence times come the
// computed delay and the local receipt time, and only then the message's last number.
class MockBattleProtocolPort : public jqv::BattleProtocolPort {
public:
    MOCK_METHOD(void, S_GMCL_BATTLE_SEQUENCER_INITIALIZE,
                (const GmClProto::t_BoutSystemUID&, const GmClProto::t_SequenceTime&,
                 const GmClProto::t_SequenceTime&, std::uint64_t, std::uint64_t, int),
                (override));
    MOCK_METHOD(void, S_GMCL_BATTLE_BOUT_EVENT_DEAD,
                (const GmClProto::t_BoutEventHeader&, const GmClProto::t_BoutCharUID&, unsigned int),
                (override));
    MOCK_METHOD(void, C_GMCL_BATTLE_USE_SKILL_REQ_Response, (int, int), (override));
};

class MockLoginOwnPort : public jqv::OwnPort {
public:
    MOCK_METHOD(std::uint64_t, getLoginCUID, (), (const, override));
};

class MockResourcePort : public jqv::ResourcePort {
public:
    MOCK_METHOD(void, unloadUnusedResources, (), (override));
};

class BattleReceiversTest : public ReceiverTestSession {
protected:
    // Installed by member initializers, so both mocks are in place before a test body runs.
    // Further ports, such as the own or resource port, are installed by the tests that need them.
    MockBattlePort& battle = installMock<jqv::BattlePort, MockBattlePort>();
    MockBattleProtocolPort& processor = installMock<jqv::BattleProtocolPort, MockBattleProtocolPort>();
};

TEST_F(BattleReceiversTest, EnemyAppearanceKeepsEverythingButTheVolume)
{
    GmClProto::t_ActiveEnemyParam active;
    // Neighbouring arguments have different values where they are checked, so a swapped field
    // shows up. The 3 after the appear reason is the attributes value; the type code 3 checked
    // below is unrelated to it.
    receive(G::FUNCTION_ID_S_GMCL_ENEMY_APPEAR, 2u, GmClProto::ObjectUID(1, 2), 77u, tavol::string("Slime"),
            GmClProto::name_prefix_t(), 5, 12u, true, GmClProto::t_ModelVolume(), GmClProto::t_AreaUID(0, 9),
            GmClProto::t_MapPos(1.5f, 2.5f), 90, GmClProto::t_IconInfoArray(), GmClProto::e_AppearReason(0),
            3, active, 40u);
    auto* enemy = onlyDispatched<jqv::EnemyAppear>(jqv::S_GMCL_ENEMY_APPEAR);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->getTypeCode(), 3);
    EXPECT_EQ(enemy->uIndex, 2u);
    EXPECT_EQ(enemy->strName, "Slime");
    EXPECT_EQ(enemy->iAngle, 90);
    EXPECT_EQ(enemy->symbolId, 77u);
    EXPECT_EQ(enemy->level, 12u);
    EXPECT_TRUE(enemy->levelHidden);
    EXPECT_EQ(enemy->killCount, 40u);
    EXPECT_EQ(enemy->attributes, 3);
    EXPECT_THAT(enemy->iconInfo.get(), IsEmpty());
}

TEST_F(BattleReceiversTest, PairsBecomeSixtyFourBitIdentifiers)
{
    // The high half is shifted up by 32 bits and the low half fills the rest. A high half of -1
    // becomes 0xffffffff, giving 0xffffffff00000007. The low half 0x80000000 has its top bit set
    // and must be widened without a sign: sign extension would overwrite the high 1 and lose
    // 0x180000000.
    receive(G::FUNCTION_ID_S_GMCL_PVP_BATTLE_ENTRY_CONFIRM_REQ, GmClProto::ObjectUID(-1, 7),
            GmClProto::time_t(1u, 0x80000000u));
    auto* confirm = onlyDispatched<jqv::PvPBattleEntryConfirm>(jqv::S_GMCL_PVP_BATTLE_ENTRY_CONFIRM_REQ);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTypeCode(), 20);
    EXPECT_EQ(confirm->requesterUid, 0xffffffff00000007ull);
    EXPECT_EQ(confirm->encounterRequestTime, 0x180000000ull);

    // Clears the first message so that onlyDispatched finds just the second one; confirm is not
    // used after this point.
    forgetDispatched();
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_PARTY_MEMBER_ENCOUNT, GmClProto::t_AreaUID(0, 3),
            GmClProto::t_MapPos(4.f, 6.f), GmClProto::t_SymbolUID(2, 1), 11u, 1);
    auto* encount = onlyDispatched<jqv::PartyMemberEncount>(jqv::S_GMCL_BATTLE_PARTY_MEMBER_ENCOUNT);
    ASSERT_NE(encount, nullptr);
    EXPECT_EQ(encount->areaUid, 3u);
    EXPECT_EQ(encount->position.x, 4.f);
    EXPECT_EQ(encount->position.y, 6.f);
    EXPECT_EQ(encount->symbolUid, 0x200000001ull);
}

TEST_F(BattleReceiversTest, OwnRemainingLivesGoToTheHudCounterOnly)
{
    auto& own = installMock<jqv::OwnPort, MockLoginOwnPort>();
    // The login id is the pair (5, 6) as one number, 5 << 32 | 6, so the message below is about
    // the player's own character.
    ON_CALL(own, getLoginCUID()).WillByDefault(Return(0x500000006ull));
    {
        InSequence inOrder;
        EXPECT_CALL(battle, addRemainingLivesCounter(2, 3));
        EXPECT_CALL(battle, activateRemainingLivesCounter());
    }
    EXPECT_CALL(battle, setRemainingLives(_, _, _)).Times(0);
    // The message carries 3 and then 2, while the counter expects 2 and then 3: the receiver swaps
    // the two numbers. The counter must be filled before it is activated, which the sequence above
    // enforces.
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_BOUT_REMAINLIFE_INFO, GmClProto::t_BoutCharUID(5, 6), 3, 2);
}

TEST_F(BattleReceiversTest, OtherRemainingLivesGoToThatBoutCharacter)
{
    EXPECT_CALL(battle, addRemainingLivesCounter(_, _)).Times(0);
    EXPECT_CALL(battle, setRemainingLives(0x500000007ull, 1, 4));
    // The low half 7 makes this another character, so the lives go to setRemainingLives under the
    // full id 0x500000007. The numbers are swapped here too: 4, 1 arrives as 1, 4.
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_BOUT_REMAINLIFE_INFO, GmClProto::t_BoutCharUID(5, 7), 4, 1);
}

TEST_F(BattleReceiversTest, BattleStartUnloadsUnusedResourcesFirst)
{
    auto& resources = installMock<jqv::ResourcePort, MockResourcePort>();
    // The sequence spans both mocks, so initializing the battle before the unloading fails the
    // test.
    InSequence inOrder;
    EXPECT_CALL(resources, unloadUnusedResources());
    EXPECT_CALL(battle, initialize(Field(&GmClProto::t_BattleSystemUID::low, 8)));
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, GmClProto::t_BattleSystemUID(0, 8));
}

TEST_F(BattleReceiversTest, EmptyMilestoneGivesAnEmptyGroupList)
{
    // A milestone without groups does not suppress the call: the port still gets the number 3,
    // together with an empty list.
    EXPECT_CALL(battle, receiveBattleRushInfo(_, _, 3u, IsEmpty()));
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_SEQUENTIAL_BOUT_INFO, GmClProto::t_BattleSystemUID(0, 1),
            GmClProto::t_BoutSystemUID(0, 2), 3u, GmClProto::t_BattleMilestoneInfo());
}

TEST_F(BattleReceiversTest, SkillModeAnswerIsKeptAndReachesNoListener)
{
    const auto& kept = jqv::NetworkManager::getInstance()->getKeptMessages();
    // The kept messages belong to a shared manager and may already hold some, so the test compares
    // against the earlier size. As kept is a reference, it shows the new message without being
    // fetched again.
    const std::size_t before = kept.size();
    receive(G::FUNCTION_ID_C_GMCL_BATTLE_CHANGE_USE_SKILL_MODE_REQ_Response, 2, 0);
    EXPECT_TRUE(dispatched.empty());
    ASSERT_EQ(kept.size(), before + 1);
    EXPECT_EQ(kept.back()->getTypeCode(), 60);
}

TEST_F(BattleReceiversTest, ForwardedMessagesReachTheProcessorOnlyWhileABattleRuns)
{
    // The two answers also fix the number of questions: one per message, and a third would fail.
    // The first message meets false and is dropped, the second meets true and is forwarded, so two
    // identical messages give one processor call.
    EXPECT_CALL(battle, hasProtocolProcessor()).WillOnce(Return(false)).WillOnce(Return(true));
    EXPECT_CALL(processor, C_GMCL_BATTLE_USE_SKILL_REQ_Response(4, 1)).Times(1);
    receive(G::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ_Response, 4, 1);
    receive(G::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ_Response, 4, 1);
}

TEST(SequencerDelayTest, IsTheServerTimePassedSinceTheStartAndNeverWraps)
{
    struct Case {
        std::uint64_t realTime;
        std::uint64_t serverTime;
        std::uint64_t delay;
    };
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    // The delay is server time minus start time, held at zero when the start is later. 750 against
    // 1000 gives 250; 1001 against 1000 gives 0, where a plain unsigned subtraction would wrap to
    // the maximum. The last two cases try the ends of the range, and the largest real difference
    // must come through whole.
    for (const Case& c : {Case{1000, 1000, 0}, Case{1001, 1000, 0}, Case{750, 1000, 250}, Case{kMax, 0, 0},
                          Case{0, kMax, kMax}}) {
        EXPECT_EQ(jqv::sequencerDelay(c.realTime, c.serverTime), c.delay)
            << c.realTime << " " << c.serverTime;
    }
}

TEST_F(BattleReceiversTest, SequencerStartInTheFutureHasNoDelay)
{
    ON_CALL(battle, hasProtocolProcessor()).WillByDefault(Return(true));
    // The receipt stamp is on the monotonic clock: the device clock set back an hour leaves it alone.
    harness.clock().setWallClock(harness.clock().wallMilliseconds() - 3600 * 1000);
    // Read just before the message is received; the equality in the expectation needs the harness
    // clock to stand still until then.
    const std::uint64_t steadyNow = jqv::steadyMilliseconds();
    EXPECT_CALL(processor, S_GMCL_BATTLE_SEQUENCER_INITIALIZE(Field(&GmClProto::t_BoutSystemUID::low, 4), _,
                                                              _, 0u, _, 2))
        .WillOnce([&](const auto&, const auto&, const auto&, std::uint64_t, std::uint64_t localTime, int) {
            EXPECT_EQ(localTime, steadyNow);
        });
    // With 0x7fffffff as its high half the start lies far beyond the server time, so the expected
    // delay is 0.
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_SEQUENCER_INITIALIZE, GmClProto::t_BoutSystemUID(0, 4),
            GmClProto::t_SequenceTime(0x7fffffff, 0), GmClProto::t_SequenceTime(0, 500), 2);
}

TEST_F(BattleReceiversTest, SequencerStartInThePastIsDelayedByTheTimeSince)
{
    ON_CALL(battle, hasProtocolProcessor()).WillByDefault(Return(true));
    // Taken before receive, so the delay worked out later can only be equal or larger: with 50000
    // here and a start of 1000 it is at least 49000. The upper bound of 2^62 catches a subtraction
    // that wrapped. The lower bound itself needs a server time of at least 1000.
    const std::uint64_t serverBefore = jqv::GameTimer::getImmediateTime();
    EXPECT_CALL(processor, S_GMCL_BATTLE_SEQUENCER_INITIALIZE(_, _, _, _, _, _))
        .WillOnce([&](const auto&, const auto&, const auto&, std::uint64_t delay, std::uint64_t, int) {
            EXPECT_GE(delay, serverBefore - 1000);
            EXPECT_LT(delay, std::uint64_t{1} << 62);
        });
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_SEQUENCER_INITIALIZE, GmClProto::t_BoutSystemUID(0, 4),
            GmClProto::t_SequenceTime(0, 1000), GmClProto::t_SequenceTime(0, 0), 1);
}

TEST_F(BattleReceiversTest, BoutEventsWithoutABattleAreDropped)
{
    // No answer is set for hasProtocolProcessor, so it stays false and neither event may reach the
    // processor. The log must still name the dead event.
    EXPECT_CALL(processor, S_GMCL_BATTLE_SEQUENCER_INITIALIZE(_, _, _, _, _, _)).Times(0);
    EXPECT_CALL(processor, S_GMCL_BATTLE_BOUT_EVENT_DEAD(_, _, _)).Times(0);
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_SEQUENCER_INITIALIZE, GmClProto::t_BoutSystemUID(0, 4),
            GmClProto::t_SequenceTime(0, 1000), GmClProto::t_SequenceTime(0, 0), 1);
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_DEAD, GmClProto::t_BoutEventHeader(),
            GmClProto::t_BoutCharUID(0, 1), 3u);
    EXPECT_TRUE(log.contains("S_GMCL_BATTLE_BOUT_EVENT_DEAD"));
}

TEST_F(BattleReceiversTest, BoutEventsReachTheProcessorWithTheirHeader)
{
    ON_CALL(battle, hasProtocolProcessor()).WillByDefault(Return(true));
    GmClProto::t_BoutEventHeader header;
    header.tPlayTime = GmClProto::t_SequenceTime(0, 1200);
    // The nested matchers look inside the forwarded header: its play time must still have the low
    // half 1200 that was put in above.
    EXPECT_CALL(processor, S_GMCL_BATTLE_BOUT_EVENT_DEAD(Field(&GmClProto::t_BoutEventHeader::tPlayTime,
                                                               Field(&GmClProto::t_SequenceTime::low, 1200)),
                                                         Field(&GmClProto::t_BoutCharUID::low, 1), 3u));
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_DEAD, header, GmClProto::t_BoutCharUID(0, 1), 3u);
}

TEST_F(BattleReceiversTest, DeathLimitStepsOncePerMessageWithoutABattle)
{
    // This message takes a different route from the other bout events: the receiver must not even
    // ask for a processor. The step takes no arguments, so the differing pairs 1, 5 and 9, 0 each
    // count as one step, two in all.
    EXPECT_CALL(battle, hasProtocolProcessor()).Times(0);
    EXPECT_CALL(battle, stepDeathLimitCounter()).Times(2);
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_UPDATE_DEAD_COUNT_LIMIT, GmClProto::t_BoutEventHeader(),
            1, 5);
    receive(G::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_UPDATE_DEAD_COUNT_LIMIT, GmClProto::t_BoutEventHeader(),
            9, 0);
}

} // namespace
