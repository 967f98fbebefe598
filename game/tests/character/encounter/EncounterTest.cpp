/*
 * Checks how an encounter with a symbol on the field asks the server for a battle: when it asks,
 * when it repeats the request and what stops it. Each check() passes time and tests the distance
 * between the encounter's shape and the own character, and answer() plays the server's reply. A
 * request stays open until a reply permits another, so isRequesting() alone does not show how
 * often the server was asked. The tests count and compare the requests the scripted server
 * recorded.
 */
#include "EncounterWireFixture.h"

#include "character/encounter/Encounter.h"
#include "character/encounter/Setting.h"
#include "character/encounter/shape/Circle.h"
#include "network/battle/BattleEntry_Response.h"

#include "protocol/battle_quest.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/PairValue.h"

#include <gtest/gtest.h>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::character::Type;
using jqv::character::encounter::Encounter;
using jqv::character::encounter::EncounterInitializeParam;
using jqv::character::encounter::EncounterType;
using jqv::character::encounter::Setting;
using jqv::character::encounter::shape::Circle;

constexpr std::uint64_t kSymbolUID = 0x0000000300000004ull;
constexpr std::uint32_t kSymbolID = 77;

std::shared_ptr<Circle> encounterCircleAt(float x, float y, float radius)
{
    auto pCircle = std::make_shared<Circle>(radius);
    pCircle->setPosition(x, y);
    return pCircle;
}

class EncounterTest : public charactertest::EncounterWireFixture {
protected:
    EncounterTest()
    {
        // The own character's circle of 28 and the encounter's of 25 touch below a distance of 53,
        // and m_pShape lies at 30.
        add(Type::SelfPlayer, charactertest::kSelfCUID)->useShape(encounterCircleAt(0, 0, 28));
        EncounterInitializeParam param;
        param.objectUID = kSymbolUID;
        m_pEncounter = std::make_unique<Encounter>(param, kSymbolID);
    }
    // The permission is static, so a test that forbids encounters would otherwise affect the tests
    // run after it.
    ~EncounterTest() override { Setting::setAllowEncount(true); }

    void check(float dt) { m_pEncounter->checkBattleEntry(dt, engine::Vec2(10, 20), 90, m_pShape); }

    void answer(int result)
    {
        engine::RefPtr<jqv::BattleEntry_Response> pAnswer(jqv::BattleEntry_Response::create());
        pAnswer->symbolUid = kSymbolUID;
        pAnswer->result = result;
        m_pEncounter->receiveBattleEntryResponse(pAnswer.get());
    }

    static std::string request()
    {
        // The area stays at its default because the constructor sets none, and the field after the
        // position is 0 although check() passes 90.
        return charactertest::procedure(
            Ids::FUNCTION_ID_C_GMCL_BATTLE_ENTRY_REQ, GmClProto::t_AreaUID(), GmClProto::t_MapPos(10, 20), 0,
            GmClProto::pairFromUInt64<GmClProto::t_SymbolUID>(kSymbolUID), kSymbolID);
    }

    std::unique_ptr<Encounter> m_pEncounter;
    std::shared_ptr<Circle> m_pShape = encounterCircleAt(30, 0, 25);
};

TEST_F(EncounterTest, ASymbolIsAskedForOnlyOnceItsEntryStateAllowsIt)
{
    m_pEncounter->setEntryState(1);
    // Checks while the state forbids entry must leave nothing behind: the list compared below
    // holds a single request.
    check(0.016f);
    check(0.016f);
    EXPECT_FALSE(m_pEncounter->isRequesting());
    m_pEncounter->setEntryState(0);
    check(0.016f);
    ASSERT_TRUE(sentCount(1));
    EXPECT_EQ(sent(), std::vector<std::string>{request()});
    EXPECT_TRUE(m_pEncounter->isRequesting());
    EXPECT_TRUE(log.contains("Encounter::requestBattleEntry"));
}

TEST_F(EncounterTest, ARetryableAnswerAsksExactlyOnceMoreASecondLater)
{
    check(0.016f);
    // Result 2 may be retried. After 0.5 s the encounter still waits, at 1.0 s it asks again, and
    // the third check sends nothing because the second request is unanswered. The comparison of
    // all three requests at the end would reveal an extra one.
    answer(2);
    check(0.5f);
    EXPECT_TRUE(m_pEncounter->isRequesting());
    check(0.5f);
    check(0.5f);
    ASSERT_TRUE(sentCount(2));
    // An error stops the encounter until the symbol's state is set again.
    answer(1);
    EXPECT_TRUE(m_pEncounter->hasError());
    // This check follows the error and has to send nothing. Setting the state to 0 again clears
    // the error, and the check after that sends the third request.
    check(0.016f);
    m_pEncounter->setEntryState(0);
    check(0.016f);
    ASSERT_TRUE(sentCount(3));
    EXPECT_EQ(sent(), (std::vector<std::string>{request(), request(), request()}));
    EXPECT_TRUE(log.contains("Encounter wait end"));
}

TEST_F(EncounterTest, ASuccessfulEntryAsksNoMore)
{
    check(0.016f);
    answer(0);
    // After success the request stays marked as open, which keeps later checks from asking again.
    check(5.0f);
    EXPECT_TRUE(m_pEncounter->isRequesting());
    answer(9);
    EXPECT_TRUE(log.contains("Encounter entry unknown result"));
}

TEST_F(EncounterTest, ForbiddenEncountersStopTheRetryTimerToo)
{
    check(0.016f);
    answer(2);
    Setting::setAllowEncount(false);
    EXPECT_TRUE(log.contains("set encount allow : false"));
    // These 2 s do not count towards the retry second. After encounters are allowed again it takes
    // the full 0.5 s + 0.5 s before the second request goes out.
    check(2.0f);
    Setting::setAllowEncount(true);
    check(0.5f);
    EXPECT_TRUE(m_pEncounter->isRequesting());
    check(0.5f);
    ASSERT_TRUE(sentCount(2));
}

TEST_F(EncounterTest, AnEncounterOutOfReachOrWithoutObjectAsksNothing)
{
    // At 60 the circles are 7 further apart than their radii of 25 and 28 reach.
    m_pShape = encounterCircleAt(60, 0, 25);
    check(0.016f);
    EXPECT_FALSE(m_pEncounter->isRequesting());
    // Without an object identifier the encounter is disabled, so even a shape on top of the own
    // character asks for nothing.
    EncounterInitializeParam none;
    Encounter disabled(none, kSymbolID);
    EXPECT_FALSE(disabled.isEnabled());
    disabled.checkBattleEntry(0.016f, engine::Vec2(), 0, encounterCircleAt(0, 0, 25));
    EXPECT_FALSE(disabled.isRequesting());
}

TEST_F(EncounterTest, APartyMembersEncounterPullsTheOwnCharacterInByItsCoordinate)
{
    EncounterInitializeParam param;
    param.type = EncounterType::PartyMember;
    param.objectUID = kSymbolUID;
    Encounter party(param, kSymbolID);
    // For a party member the own character's map coordinate (0, 0) is tested instead of its shape.
    // The circle's centre is about 1.41 away, inside its radius of 2, and a time step of 0 is
    // enough to send.
    party.checkBattleEntry(0, engine::Vec2(10, 20), 0, encounterCircleAt(1, 1, 2));
    ASSERT_TRUE(sentCount(1));
    EXPECT_EQ(sent(), std::vector<std::string>{request()});
}

} // namespace
