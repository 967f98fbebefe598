/*
 * Checks the exchange by which two players enter a battle with each other: who gets challenged,
 * how server answers and results move the state, how long each state waits, and which bytes go
 * out. The tests drive the encounter by hand, with check() passing time and scanning for players,
 * and answer(), result() and confirm() standing for messages from the server. What the encounter
 * sends travels over a real connection to the scripted server of the base fixture. Comparisons of
 * sent bytes therefore wait for sentCount() first.
 */
#include "EncounterWireFixture.h"

#include "base/time/GameTimer.h"
#include "character/CharacterPvPInfo.h"
#include "character/encounter/EncounterPvP.h"
#include "character/encounter/Setting.h"
#include "character/encounter/shape/Circle.h"
#include "network/battle/PvPBattleEntryConfirm.h"
#include "network/battle/PvPBattleEntryResult.h"
#include "network/battle/PvPBattleEntry_Response.h"

#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/PairValue.h"

#include <gtest/gtest.h>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::character::Type;
using jqv::character::encounter::EncounterInitializeParam;
using jqv::character::encounter::EncounterPvP;
using jqv::character::encounter::Setting;
using jqv::character::encounter::shape::Circle;

// The upper half (5) and the lower half (6) differ, so an identifier whose halves were swapped on
// the wire would not match the expected bytes.
constexpr std::uint64_t kAreaUID = 0x0000000500000006ull;
constexpr std::uint64_t kOwnTeam = 40;
constexpr std::uint64_t kOtherTeam = 50;
constexpr std::uint64_t kRival = 9;
constexpr std::uint64_t kStranger = 11;

std::shared_ptr<Circle> circleAt(float x, float y, float radius)
{
    auto pCircle = std::make_shared<Circle>(radius);
    pCircle->setPosition(x, y);
    return pCircle;
}

GmClProto::time_t timeOf(std::int64_t time)
{
    return GmClProto::pairFromUInt64<GmClProto::time_t>(static_cast<std::uint64_t>(time));
}

// Starts with two touching players who must not be challenged, so a test that needs an opponent
// adds the rival itself.
class EncounterPvPTest : public charactertest::EncounterWireFixture {
public:
    EncounterPvPTest()
    {
        EncounterInitializeParam param;
        param.areaUID = kAreaUID;
        m_pEncounter = std::make_unique<EncounterPvP>(param, kOwnTeam);
        // Touching the own shape, of the own team, and without PvP information.
        addPlayer(3, circleAt(0, 0, 28), kOwnTeam);
        addPlayer(4, circleAt(0, 0, 28), 0, false);
    }

    // The team counts only when inPvP is true. Otherwise the player keeps no PvP information at
    // all, which is a different case from having a team of 0.
    void addPlayer(std::uint64_t cuid, std::shared_ptr<Circle> pShape, std::uint64_t team, bool inPvP = true)
    {
        charactertest::TestCharacter* pPlayer = add(Type::Player, cuid);
        pPlayer->useShape(std::move(pShape));
        if (inPvP) {
            pPlayer->setPvPInfo(std::make_shared<jqv::CharacterPvPInfo>(team, 1, 0));
        }
    }

    void check(float dt)
    {
        // The own circle lies 20 from the players at the origin, well inside the 56 that two radii
        // of 28 add up to. The position (10, 20) and the 135 take no part in that distance; they
        // return in the expected request.
        m_pEncounter->checkBattleEntry(dt, engine::Vec2(10, 20), 135, circleAt(20, 0, 28));
    }

    void answer(std::uint64_t opponent, int result)
    {
        engine::RefPtr<jqv::PvPBattleEntry_Response> pAnswer(jqv::PvPBattleEntry_Response::create());
        pAnswer->opponentUid = opponent;
        // In these tests 0 accepts the challenge and 1 refuses it.
        pAnswer->result = result;
        m_pEncounter->receivePvPBattleEntryReponse(pAnswer.get());
    }

    void result(std::uint64_t object, std::uint64_t requester, int value)
    {
        engine::RefPtr<jqv::PvPBattleEntryResult> pResult(jqv::PvPBattleEntryResult::create());
        pResult->objectUid = object;
        // The encounter compares both identifiers with its target, so a test can name the rival on
        // either side.
        pResult->requesterUid = requester;
        pResult->result = value;
        m_pEncounter->receivePvPBattleEntryResult(pResult.get());
    }

    // The answer sent, as the wire carries it.
    std::string confirm(std::uint64_t requester)
    {
        engine::RefPtr<jqv::PvPBattleEntryConfirm> pRequest(jqv::PvPBattleEntryConfirm::create());
        pRequest->requesterUid = requester;
        pRequest->encounterRequestTime = 1234;
        // The answer carries the current game time, and confirmAnswer() reads the clock again to
        // build the expected bytes. If the clock moved during the call the two could differ for no
        // fault of the encounter, so the caller gets a non-empty text to fail on.
        const std::int64_t now = jqv::GameTimer::getTime();
        m_pEncounter->receivePvPBattleEntryConfirm(pRequest.get());
        return now == jqv::GameTimer::getTime() ? std::string() : std::string("clock moved");
    }

    static std::string confirmAnswer(std::uint64_t requester, int value)
    {
        // Call this straight after confirm(), before anything steps the harness, since it takes
        // the time of the answer from the clock as it stands now. The 1234 is the request time set
        // in confirm(), which the answer has to echo.
        return charactertest::procedure(Ids::FUNCTION_ID_S_GMCL_PVP_BATTLE_ENTRY_CONFIRM_REQ_Response,
                                        GmClProto::pairFromUInt64<GmClProto::ObjectUID>(requester), value,
                                        timeOf(1234), timeOf(jqv::GameTimer::getTime()));
    }

    void requestRival()
    {
        addPlayer(kRival, circleAt(0, 0, 28), kOtherTeam);
        check(0.016f);
        // A failed ASSERT leaves this helper but not the test that called it, so the test would go
        // on with no challenge open.
        ASSERT_EQ(m_pEncounter->getState(), EncounterPvP::kRequested);
    }

    std::unique_ptr<EncounterPvP> m_pEncounter;
};

TEST_F(EncounterPvPTest, ChallengesOnlyATouchingPlayerOfAnotherTeam)
{
    // With just the two players of the constructor in reach, the scan finds nobody to challenge.
    check(0.016f);
    EXPECT_EQ(m_pEncounter->getState(), EncounterPvP::kIdle);
    addPlayer(kRival, circleAt(0, 0, 28), kOtherTeam);
    // Read before the check, because the request is stamped with the time at which it is made.
    const std::int64_t now = jqv::GameTimer::getTime();
    check(0.016f);
    EXPECT_EQ(m_pEncounter->getState(), EncounterPvP::kRequested);
    EXPECT_EQ(m_pEncounter->getTargetCUID(), kRival);
    ASSERT_TRUE(sentCount(1));
    EXPECT_EQ(sent(),
              std::vector<std::string>{charactertest::procedure(
                  Ids::FUNCTION_ID_C_GMCL_PVP_BATTLE_ENTRY_REQ,
                  GmClProto::pairFromUInt64<GmClProto::t_AreaUID>(kAreaUID), GmClProto::t_MapPos(10, 20), 135,
                  GmClProto::pairFromUInt64<GmClProto::ObjectUID>(kRival),
                  GmClProto::pairFromUInt64<GmClProto::t_PvPTeamUID>(kOwnTeam),
                  GmClProto::pairFromUInt64<GmClProto::t_PvPTeamUID>(kOtherTeam), timeOf(now))});
}

TEST_F(EncounterPvPTest, TheStatesFollowTheAnswersAndTheirWaits)
{
    // Each step starts from the state the one before it left, so the rows cannot be reordered or
    // removed singly.
    struct Step {
        const char* what;
        std::function<void(EncounterPvPTest&)> act;
        int state;
    };
    // The failure wait ends between 0.9 s and 1.1 s, and the check that ends it goes no further
    // than idle. The rival still touches, so the next check challenges again. The failed result
    // matches the rival as requester and the successful one matches it as object. The latter
    // arrives during the wait, which shows that the target is still remembered there. Once
    // decided, neither a result nor time changes the state.
    const Step steps[] = {
        {"an answer about another player", [](EncounterPvPTest& t) { t.answer(kStranger, 0); },
         EncounterPvP::kRequested},
        {"a refusal", [](EncounterPvPTest& t) { t.answer(kRival, 1); }, EncounterPvP::kWaiting},
        {"most of the failure wait", [](EncounterPvPTest& t) { t.check(0.9f); }, EncounterPvP::kWaiting},
        {"the end of the failure wait", [](EncounterPvPTest& t) { t.check(0.2f); }, EncounterPvP::kIdle},
        {"a new challenge", [](EncounterPvPTest& t) { t.check(0.016f); }, EncounterPvP::kRequested},
        {"an acceptance", [](EncounterPvPTest& t) { t.answer(kRival, 0); }, EncounterPvP::kAccepted},
        {"a result about others", [](EncounterPvPTest& t) { t.result(kStranger, 12, 0); },
         EncounterPvP::kAccepted},
        {"a failed result", [](EncounterPvPTest& t) { t.result(kStranger, kRival, 3); },
         EncounterPvP::kWaiting},
        {"a successful result while waiting", [](EncounterPvPTest& t) { t.result(kRival, kStranger, 0); },
         EncounterPvP::kDecided},
        {"a result once decided", [](EncounterPvPTest& t) { t.result(kRival, kStranger, 3); },
         EncounterPvP::kDecided},
        {"time once decided", [](EncounterPvPTest& t) { t.check(100.0f); }, EncounterPvP::kDecided},
    };
    requestRival();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*this);
        EXPECT_EQ(m_pEncounter->getState(), step.state);
    }
}

TEST_F(EncounterPvPTest, AnAcceptedEntryGivesUpAfterTheConfiguredTimeout)
{
    requestRival();
    answer(kRival, 0);
    EXPECT_FLOAT_EQ(m_pEncounter->getWaitTime(), Setting::kDefaultPvPBattleEntryTimeout);
    // The two checks total 5.1 s, so the timeout has to fall between 4.9 s and that. Giving up
    // also clears the target, unlike the wait after a refusal.
    check(4.9f);
    EXPECT_EQ(m_pEncounter->getState(), EncounterPvP::kAccepted);
    check(0.2f);
    EXPECT_EQ(m_pEncounter->getState(), EncounterPvP::kIdle);
    EXPECT_EQ(m_pEncounter->getTargetCUID(), 0u);
}

TEST_F(EncounterPvPTest, AChallengeIsAcceptedWhileIdleAndWaitsUntimedForItsResult)
{
    EXPECT_EQ(confirm(kStranger), "");
    EXPECT_EQ(m_pEncounter->getState(), EncounterPvP::kAccepted);
    EXPECT_EQ(m_pEncounter->getTargetCUID(), kStranger);
    // Built before the check and the wait for the server, while the clock still shows the time of
    // the answer.
    const std::string expected = confirmAnswer(kStranger, EncounterPvP::kAccept);
    // An accepted challenge from the other side has no timeout: 100 s is far beyond the 5 s or so
    // after which an own accepted challenge gives up.
    check(100.0f);
    EXPECT_EQ(m_pEncounter->getState(), EncounterPvP::kAccepted);
    ASSERT_TRUE(sentCount(1));
    EXPECT_EQ(sent(), std::vector<std::string>{expected});
}

TEST_F(EncounterPvPTest, ARefusedChallengeLeavesTheOwnExchangeAsItWas)
{
    requestRival();
    // The stranger is refused because a challenge to the rival is already open, and neither state
    // nor target may change by it.
    EXPECT_EQ(confirm(kStranger), "");
    const std::string refused = confirmAnswer(kStranger, EncounterPvP::kRefuse);
    EXPECT_EQ(m_pEncounter->getState(), EncounterPvP::kRequested);
    EXPECT_EQ(m_pEncounter->getTargetCUID(), kRival);
    // Both sides asking at once is accepted.
    EXPECT_EQ(confirm(kRival), "");
    const std::string accepted = confirmAnswer(kRival, EncounterPvP::kAccept);
    EXPECT_EQ(m_pEncounter->getState(), EncounterPvP::kAccepted);
    ASSERT_TRUE(sentCount(3));
    // Entry 0 is the own challenge sent by requestRival(), so the two answers follow at 1 and 2.
    EXPECT_EQ(sent()[1], refused);
    EXPECT_EQ(sent()[2], accepted);
}

} // namespace
