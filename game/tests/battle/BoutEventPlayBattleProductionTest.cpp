// Productions the server plays by themselves on the bout's characters.
#include "ProductionEventFixture.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BoutCharacter.h"

#include <gtest/gtest.h>

namespace {

// One packet can name several characters, so the test mixes one that is missing with one that is
// present.
class BoutEventPlayBattleProductionTest : public battletest::ProductionEventFixture {};

TEST_F(BoutEventPlayBattleProductionTest, PlaysOnEachCharacterThatIsThereAndSkipsTheRest)
{
    m_harness.runUntil([this] { return characters().getCharacterByCUID(1)->isStandbyState(); }, 600);
    GmClProto::t_arrBattleProductionPlayInfo plays;
    // The missing character comes first in the list. If the handler stopped there, the hero after
    // it would get no production and the last check would fail.
    plays.get().push_back({uid<GmClProto::t_BoutCharUID>(99), battletest::kOwnEntry});
    plays.get().push_back({uid<GmClProto::t_BoutCharUID>(1), battletest::kOwnEntry});
    sequence([&] { processor().S_GMCL_BATTLE_BOUT_PLAY_BATTLEPRODUCTION_EVENT(header(1), plays); });
    m_harness.step();
    EXPECT_EQ(m_pBout->getBoutSequencer()->getQueuedEventCount(), 0u);
    // The production must run as the hero's main one, and it goes on after the event has left the
    // queue.
    EXPECT_NE(characters().getCharacterByCUID(1)->getMainBattleProductionPlayer(), nullptr);
}

} // namespace
