// The server's skill times and target locks reaching the player's command menu.
#include "EventFixture.h"

#include "battle/BoutSequencer.h"
#include "battle/BoutSkillOne.h"
#include "game/testing/port/ScopedPort.h"
#include "network/port/OwnPort.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Reports the hero as logged in without needing a call to set the login.
class HeroLoggedIn : public jqv::OwnPort {
public:
    // The fixture's hero.
    std::uint64_t getLoginCUID() const override { return 1; }
};

// The tests send one event at a time and read the result from the skill manager, after a single
// frame.
class BoutEventRecastSkillTest : public battletest::EventFixture {
protected:
    // The result is dereferenced unchecked, so the number must belong to a skill the fixture has
    // set up.
    const jqv::BoutSkillOne& skillOf(unsigned int low) { return *manager().getSkill(skillUid(low)); }
    // Sends and steps exactly one frame, so an event that needed longer would fail the checks that
    // follow.
    void deliver(const std::function<void()>& send)
    {
        sequence(send);
        m_harness.step();
    }
};

TEST_F(BoutEventRecastSkillTest, EachTimeEventSetsItsSkillsAndLeavesTheQueueAtOnce)
{
    // A recast gives the castable time itself: 9000 is sent and 9000 is stored.
    deliver([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL(header(1), character(kHero), skillUid(11),
                                                          uid<GmClProto::t_SequenceTime>(9000));
    });
    EXPECT_EQ(skillOf(11).getCastableTime(), 9000u);
    EXPECT_EQ(queued(), 0u);

    // A wait gives a duration and names no skill. The 500 is added to a time of 5000, so skill 12
    // becomes castable at 5500.
    deliver([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_WAIT_SKILL(header(2), character(kHero),
                                                        uid<GmClProto::t_SequenceTime>(500));
    });
    EXPECT_EQ(skillOf(12).getCastableTime(), 5500u);

    GmClProto::t_arrSealSkillInfo seals;
    // The seal names its skill and its own time, and 12000 replaces the 5500 left by the wait.
    seals.get().push_back({skillUid(12), uid<GmClProto::t_SequenceTime>(12000)});
    deliver([&] { processor().S_GMCL_BATTLE_BOUT_EVENT_SEAL_SKILL(header(3), character(kHero), seals); });
    EXPECT_EQ(skillOf(12).getCastableTime(), 12000u);
    EXPECT_EQ(queued(), 0u);
}

TEST_F(BoutEventRecastSkillTest, ARecastResetCountsOnlyForThePlayersCharacter)
{
    // Kept to compare with, as another character's reset must leave the start time untouched.
    const auto before = skillOf(11).getCastStartTime();
    deliver([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_RESET_RECAST_SKILL(header(1), character(kFront), 0, 1);
    });
    EXPECT_EQ(skillOf(11).getCastStartTime(), before) << "another character's reset";
    deliver([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_RESET_RECAST_SKILL(header(2), character(kHero), 0, 1);
    });
    EXPECT_GE(skillOf(11).getCastStartTime(), static_cast<std::int64_t>(now())) << "the gauge starts anew";
    EXPECT_EQ(queued(), 0u);
}

TEST_F(BoutEventRecastSkillTest, OnlyTheLoggedInCharactersLockAndUnlockMoveTheTarget)
{
    // The lock events compare their character with the login, so the hero is logged in for the
    // length of this test.
    testkit::ScopedPort<jqv::OwnPort> owner{std::make_unique<HeroLoggedIn>()};
    // A tap sets the target while nothing is locked, which gives the later checks a known start.
    manager().setTapCharacter(kFront);
    deliver([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_LOCK(header(1), character(kFront), character(kBack));
    });
    EXPECT_EQ(manager().getCurrentTargetCUID(), kFront) << "someone else's lock";
    deliver([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_LOCK(header(2), character(kHero), character(kBack));
    });
    EXPECT_EQ(manager().getCurrentTargetCUID(), kBack);
    // The same tap as before, now without effect: the target must stay on the locked character.
    manager().setTapCharacter(kFront);
    EXPECT_EQ(manager().getCurrentTargetCUID(), kBack) << "locked";

    deliver(
        [this] { processor().S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_UNLOCK(header(3), character(kFront)); });
    // Tapping again is what tests the unlock, since the target itself does not show whether the
    // lock still holds. After the hero's own unlock the same tap succeeds.
    manager().setTapCharacter(kFront);
    EXPECT_EQ(manager().getCurrentTargetCUID(), kBack) << "someone else's unlock";
    deliver([this] { processor().S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_UNLOCK(header(4), character(kHero)); });
    manager().setTapCharacter(kFront);
    EXPECT_EQ(manager().getCurrentTargetCUID(), kFront);
    EXPECT_EQ(queued(), 0u);
}

} // namespace
