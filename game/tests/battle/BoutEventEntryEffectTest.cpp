// A character's entry, revival and disappearance as the server announces them.
#include "CharacterFixture.h"

#include "game/testing/battle/ProductionFixtures.h"

#include "battle/BattleProtocolReceiver.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutEventEntryEffect.h"
#include "battle/BoutSequencer.h"
#include "system/time/SteadyTime.h"
#include "system/utility/MultiID.h"

#include "protocol/battle_quest.h"
#include "protocol/runtime/PairValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

namespace data = battleProduction::data;

constexpr int kOwnEntry = 7;
constexpr std::uint64_t kNewcomer = 4;
constexpr std::uint64_t kSequence = 5;

// The character's own entry (7) and the common one, each 10 frames.
const data::Root& productions()
{
    static const data::Root s_root = [] {
        data::Root root = testkit::productionRoot(100, 30);
        testkit::addProduction(root, kOwnEntry, 10);
        testkit::addProduction(
            root, jqv::MultiID(std::string(jqv::BoutEventEntryEffect::kFallbackProduction)).getValue(), 10);
        return root;
    }();
    return s_root;
}

class BoutEventEntryEffectTest : public battletest::CharacterFixture {
protected:
    BoutEventEntryEffectTest() : battletest::CharacterFixture(&productions())
    {
        m_pBout->setupBoutSequencer(0, 0, 0, jqv::steadyMilliseconds(), 1);
        appear(1, 10, false, 200, 250, 1);
        EXPECT_TRUE(m_harness.runUntil(
            [this] { return m_pBout->isInitialized() && m_pBout->getBoutSequencer()->isRunning(); }, 600));
    }

    template <class Pair> static Pair uid(std::uint64_t value)
    {
        return GmClProto::pairFromUInt64<Pair>(value);
    }

    void sequence(const std::function<void()>& send)
    {
        m_receiver.S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(uid<GmClProto::t_BoutEventSequenceUID>(kSequence),
                                                           uid<GmClProto::t_BoutSystemUID>(kBoutUid));
        send();
        m_receiver.S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(uid<GmClProto::t_BoutEventSequenceUID>(kSequence));
    }

    static GmClProto::t_BoutEventHeader header(std::uint64_t eventUid)
    {
        GmClProto::t_BoutEventHeader result;
        result.tBoutEventSequenceUID = uid<GmClProto::t_BoutEventSequenceUID>(kSequence);
        result.tBoutEventUID = uid<GmClProto::t_BoutEventUID>(eventUid);
        return result;
    }

    jqv::BattleProtocolReceiver m_receiver;
};

TEST_F(BoutEventEntryEffectTest, AnEntryArrivesWhenItsProductionFinishesAndFallsBackToTheCommonOne)
{
    for (unsigned production : {unsigned{kOwnEntry}, 999u}) {
        const std::uint64_t who = kNewcomer + production;
        appear(who, 10, false, 300, 250, 1, 100, 100, false);
        m_harness.runUntil([&] { return characters().getCharacterByCUID(who)->isStandbyState(); }, 600);
        GmClProto::t_BattlePosition position;
        GmClProto::e_BattleDirection direction;
        sequence([&] {
            m_receiver.S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT(
                header(production), production, uid<GmClProto::t_BoutCharUID>(who), position, direction);
        });
        m_harness.step();
        EXPECT_EQ(m_pBout->getBoutSequencer()->getQueuedEventCount(), 0u) << "an entry finishes at once";
        EXPECT_FALSE(characters().getCharacterByCUID(who)->isArrived()) << production;
        EXPECT_TRUE(
            m_harness.runUntil([&] { return characters().getCharacterByCUID(who)->isArrived(); }, 120))
            << production;
    }
}

TEST_F(BoutEventEntryEffectTest, ARevivalRaisesOnlyTheDeadAndADisappearanceEndsTheCharacter)
{
    jqv::BoutCharacter* pHero = characters().getCharacterByCUID(1);
    sequence(
        [&] { m_receiver.S_GMCL_BATTLE_BOUT_EVENT_REVIVE(header(1), uid<GmClProto::t_BoutCharUID>(1), 0); });
    m_harness.step();
    EXPECT_FALSE(pHero->isDead());
    pHero->changeDeadState();
    sequence(
        [&] { m_receiver.S_GMCL_BATTLE_BOUT_EVENT_REVIVE(header(2), uid<GmClProto::t_BoutCharUID>(1), 0); });
    m_harness.step();
    EXPECT_FALSE(pHero->isDead()) << "revived even without its production";

    const engine::RefPtr<jqv::BoutCharacter> pKeep = pHero;
    sequence([&] {
        m_receiver.S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR(header(3), 0, uid<GmClProto::t_BoutCharUID>(1));
    });
    sequence([&] {
        m_receiver.S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR(header(4), 0, uid<GmClProto::t_BoutCharUID>(99));
    });
    m_harness.step();
    EXPECT_EQ(m_pBout->getBoutSequencer()->getQueuedEventCount(), 0u);
    EXPECT_TRUE(m_harness.runUntil([this] { return characters().getCharacterByCUID(1) == nullptr; }, 120))
        << "it leaves the bout once no production plays";
}

} // namespace
