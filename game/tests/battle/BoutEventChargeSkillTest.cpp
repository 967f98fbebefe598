// A charge and its cancellation as the server announces them.
#include "EventFixture.h"

#include "battle/BoutEventChargeSkill.h"
#include "battle/BoutSequencer.h"

#include <gtest/gtest.h>

namespace {

// Events are fed in through the server message processor. The tests then watch the character's
// state, the command selector's charging flag and the number of events still queued.
class BoutEventChargeSkillTest : public battletest::EventFixture {};

TEST_F(BoutEventChargeSkillTest, AChargeHoldsThePlayersCommandsUntilItsCancellationEndsIt)
{
    // Set beforehand so that the charge has a pending escape to drop.
    selector().setEscapeRequested(true);
    sequence([this] { charge(100, kHero); });
    m_harness.step();
    EXPECT_TRUE(hero().isChargeState());
    EXPECT_TRUE(selector().isCharging());
    EXPECT_FALSE(selector().isEscapeRequested()) << "a charge drops the pending escape";
    m_harness.step();
    EXPECT_EQ(queued(), 1u) << "the charge stays queued while it stands";

    // The cancellation is event 101 and names the charge by its event number, 100.
    sequence([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_CANCEL_CHARGE(header(101), uid<GmClProto::t_BoutEventUID>(100));
    });
    m_harness.step();
    EXPECT_TRUE(hero().isStandbyState());
    EXPECT_FALSE(selector().isCharging());
    // The charge leaves the queue a frame after the cancellation has taken effect.
    m_harness.step();
    EXPECT_EQ(queued(), 0u);
}

TEST_F(BoutEventChargeSkillTest, AChargeWaitsForItsCharacterToStandByAndNeverForAMissingOrDeadOne)
{
    // A character busy with a skill is not in standby, so its charge has to wait.
    hero().changeExecuteSkillState("other");
    m_harness.step();
    sequence([this] {
        charge(100, kHero);
        // Nobody has the number 99, so this charge finishes without waiting.
        charge(101, 99);
    });
    for (int frame = 0; frame < 3; ++frame) {
        m_harness.step();
        EXPECT_TRUE(hero().isExecuteSkillState()) << frame;
    }
    EXPECT_EQ(queued(), 1u) << "the missing character's charge is gone";
    hero().changeStandbyState();
    m_harness.step();
    m_harness.step();
    EXPECT_TRUE(hero().isChargeState());

    characters().getCharacterByCUID(kFront)->changeExecuteSkillState("other");
    characters().getCharacterByCUID(kFront)->changeDeadState();
    m_harness.step();
    sequence([this] { charge(102, kFront); });
    m_harness.step();
    // The one event left is the player's own charge, number 100, which still stands.
    EXPECT_EQ(queued(), 1u) << "a dead character's charge finishes at once";
}

TEST_F(BoutEventChargeSkillTest, ACancellationOfAChargeThatLeftTheQueueOnlyFreesNothing)
{
    // Sets the charging flag without any charge event, so event 77 cannot be found in the queue
    // and the flag must survive.
    selector().onChargeSkill();
    sequence([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_CANCEL_CHARGE(header(101), uid<GmClProto::t_BoutEventUID>(77));
    });
    m_harness.step();
    EXPECT_EQ(queued(), 0u);
    EXPECT_TRUE(selector().isCharging()) << "no charge, nothing to free";
}

} // namespace
