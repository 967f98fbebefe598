// A character's entry, revival and disappearance as the server announces them.
#include "ProductionEventFixture.h"

#include "battle/BoutCharacter.h"

#include <gtest/gtest.h>

namespace {

using battletest::kNewcomer;
using battletest::kOwnEntry;

// Both tests send server packets inside sequence(), step the harness so that the bout handles
// them, and then look the character up by its CUID. The queued event and its effect on the
// character are checked apart, because an entry or a disappearance outlasts the event that started
// it.
class BoutEventEntryEffectTest : public battletest::ProductionEventFixture {};

TEST_F(BoutEventEntryEffectTest, AnEntryArrivesWhenItsProductionFinishesAndFallsBackToTheCommonOne)
{
    // The first id has a production of its own and 999 stands for one that does not. Adding the id
    // to kNewcomer gives each pass a fresh character, so the second pass cannot pass on the first
    // one's arrival.
    for (unsigned production : {unsigned{kOwnEntry}, 999u}) {
        const std::uint64_t who = kNewcomer + production;
        appear(who, 10, false, 300, 250, 1, 100, 100, false);
        m_harness.runUntil([&] { return characters().getCharacterByCUID(who)->isStandbyState(); }, 600);
        GmClProto::t_BattlePosition position;
        GmClProto::e_BattleDirection direction;
        sequence([&] {
            processor().S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT(
                header(production), production, uid<GmClProto::t_BoutCharUID>(who), position, direction);
        });
        m_harness.step();
        // One step empties the queue although the character has not arrived. The arrival therefore
        // hangs on the production that plays on the character, not on the queued event.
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
    // The hero is alive here, so this revival must change nothing. The later one follows a forced
    // death.
    sequence(
        [&] { processor().S_GMCL_BATTLE_BOUT_EVENT_REVIVE(header(1), uid<GmClProto::t_BoutCharUID>(1), 0); });
    m_harness.step();
    EXPECT_FALSE(pHero->isDead());
    pHero->changeDeadState();
    sequence(
        [&] { processor().S_GMCL_BATTLE_BOUT_EVENT_REVIVE(header(2), uid<GmClProto::t_BoutCharUID>(1), 0); });
    m_harness.step();
    EXPECT_FALSE(pHero->isDead()) << "revived even without its production";

    // This reference keeps the character object alive after the bout drops it.
    const engine::RefPtr<jqv::BoutCharacter> pKeep = pHero;
    sequence([&] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR(header(3), 0, uid<GmClProto::t_BoutCharUID>(1));
    });
    // No character has CUID 99; its event must still leave the queue instead of blocking it.
    sequence([&] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR(header(4), 0, uid<GmClProto::t_BoutCharUID>(99));
    });
    m_harness.step();
    EXPECT_EQ(m_pBout->getBoutSequencer()->getQueuedEventCount(), 0u);
    EXPECT_TRUE(m_harness.runUntil([this] { return characters().getCharacterByCUID(1) == nullptr; }, 120))
        << "it leaves the bout once no production plays";
}

} // namespace
