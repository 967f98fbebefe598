// The skill selector manager's skill times, seals, target picks and the first-target countdown.
#include "../CommandFixture.h"

#include "../../system/LogCapture.h"

#include "battle/BoutCharacter.h"
#include "battle/BoutLockonEffect.h"
#include "battle/BoutSkillOne.h"
#include "battle/ui/BoutAutoStartCounter.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/ItemSelectorAntiEffect.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "battle/ui/ItemSelectorView.h"
#include "battle/ui/TargetSelector.h"

#include <gtest/gtest.h>

namespace {

// These ids tell the two items apart in lookups; the tests use 0x99 as an id that belongs to
// neither.
constexpr std::uint64_t kSword = 0x10;
constexpr std::uint64_t kStaff = 0x20;

// Starts each test with a running bout and two items whose skills have known times. The expected
// numbers below are all worked out from the values given in the constructor.
class SkillSelectorManagerTest : public battletest::CommandFixture {
protected:
    SkillSelectorManagerTest()
    {
        appearParty();
        // EXPECT is used because the fatal ASSERT macros cannot be used in a constructor. The
        // items are added after the wait, once there is a bout to receive them.
        EXPECT_TRUE(waitForBout());
        // The sword has an exclusive (11) and a command skill (12), the staff only an exclusive one (21).
        addItem(kSword, 0, 2, {skill(11, 1, 0, 5000, 1000), skill(12, 2, 0, 5000, 2000)});
        addItem(kStaff, 1, 2, {skill(21, 1, 0, 5000, 1000)});
    }

    // Looks the skill up again on each call, so a test sees the current times after a change. The
    // uid must belong to a skill added above, as the result is dereferenced unchecked.
    const jqv::BoutSkillOne& skillOf(unsigned int uid) { return *manager().getSkill(skillUid(uid)); }
};

TEST_F(SkillSelectorManagerTest, TheItemListGivesEachSkillItsGaugeStartAndCastableTime)
{
    // The gauge start is the castable time less the recast length: 5000 - 1000 = 4000 for skill 11
    // and 5000 - 2000 = 3000 for skill 12.
    EXPECT_EQ(skillOf(11).getCastStartTime(), 4000);
    EXPECT_EQ(skillOf(11).getCastableTime(), 5000);
    EXPECT_EQ(skillOf(12).getCastStartTime(), 3000);
    EXPECT_EQ(manager().getItem(kSword)->getItemUID(), kSword);
    EXPECT_EQ(manager().getItem(0x99), nullptr);
    EXPECT_TRUE(selector().isCommandSkill(skillUid(12)));
    EXPECT_EQ(selector().getItemUIDBySkillUID(skillUid(21)).item, kStaff);
}

TEST_F(SkillSelectorManagerTest, ARecastNeverMovesTheCastableTimeEarlier)
{
    // 3000 lies before the 5000 already held and is dropped, while 9000 lies after it and is
    // taken. The third call has a later time still, so only its different character can be the
    // reason it is refused.
    manager().setCastableTime(kHero, skillUid(11), 3000, false);
    EXPECT_EQ(skillOf(11).getCastableTime(), 5000);
    manager().setCastableTime(kHero, skillUid(11), 9000, false);
    EXPECT_EQ(skillOf(11).getCastableTime(), 9000);
    manager().setCastableTime(kFront, skillUid(11), 20000, false);
    EXPECT_EQ(skillOf(11).getCastableTime(), 9000) << "another character's skill time is not ours";
}

TEST_F(SkillSelectorManagerTest, ARecastResetMovesOnlyTheExclusiveGaugesAndRefusesAZeroDenominator)
{
    // Read before the reset, so it is a lower bound for the new gauge start whatever the clock
    // does in between.
    const auto start = static_cast<std::int64_t>(now());
    manager().resetCastableTime(0, 2);
    EXPECT_GE(skillOf(11).getCastStartTime(), start) << "ratio 0: the gauge starts now";
    EXPECT_EQ(skillOf(11).getCastableTime(), 5000) << "and the later castable time stays";
    EXPECT_EQ(skillOf(12).getCastStartTime(), 3000) << "command skills are not touched";

    // Created after the valid reset, so the log holds only what the refused calls write.
    LogCapture log;
    // Zero would divide by zero and a negative value would turn the ratio round. Both are refused
    // with a message that carries the value.
    for (int denominator : {0, -3}) {
        manager().resetCastableTime(1, denominator);
    }
    EXPECT_TRUE(log.contains("a recast reset over 0 is ignored"));
    EXPECT_TRUE(log.contains("a recast reset over -3 is ignored"));
    // Here the denominator is valid and the numerator is not. It is raised to 0 instead of being
    // refused, so castable times are not pulled back below 5000.
    manager().resetCastableTime(-5, 1);
    EXPECT_EQ(skillOf(11).getCastableTime(), 5000) << "a negative ratio counts as 0";
}

TEST_F(SkillSelectorManagerTest, SealingAnExclusiveSkillSealsItsItemsCommandSkillToo)
{
    // The seal is given for skill 11, yet it reaches skill 12 through the item they share. It also
    // pushes the castable time of skill 12 from 5000 to 8000, so the skill cannot be cast before
    // the seal ends.
    manager().setSkillSealed(kHero, skillUid(11), 8000);
    EXPECT_EQ(skillOf(11).getSealReleaseTime(), 8000);
    EXPECT_EQ(skillOf(12).getSealReleaseTime(), 8000);
    EXPECT_EQ(skillOf(12).getCastableTime(), 8000);

    // Skill 21 is exclusive too, but its item has no command skill to pass the seal to. Its own
    // release time then also stays at 0.
    manager().setSkillSealed(kHero, skillUid(21), 8000);
    EXPECT_EQ(skillOf(21).getSealReleaseTime(), 0) << "an item without a command skill records nothing";
}

TEST_F(SkillSelectorManagerTest, AHitWithoutPictureMarksTheIconOfTheSkillsItem)
{
    jqv::ItemSelectorView* pView = manager().getCommandSkillSelector()->getItemSelectorView();
    ASSERT_NE(pView, nullptr);
    // Searches the children afresh on each call, because a mark leaves the view by itself.
    // Pointers from an earlier call must not be used once frames have run.
    const auto marks = [pView] {
        std::vector<jqv::ItemSelectorAntiEffect*> found;
        for (engine::Node* pChild : pView->getChildren()) {
            if (auto* pMark = dynamic_cast<jqv::ItemSelectorAntiEffect*>(pChild)) {
                found.push_back(pMark);
            }
        }
        return found;
    };
    // The two calls fail for different reasons: the first has a valid kind with an unknown skill,
    // the second a known skill with a kind that has no mark.
    manager().setAntiEffect(skillUid(99), 1, 0);
    manager().setAntiEffect(skillUid(21), 3, 0);
    EXPECT_TRUE(marks().empty()) << "an unknown skill or a kind without a mark shows nothing";
    manager().setAntiEffect(skillUid(21), 1, 0);
    ASSERT_EQ(marks().size(), 1u);
    jqv::ItemSelectorAntiEffect* pMark = marks().front();
    // The mark is a child of the view and not of the icon, so it has to copy the icon's position
    // and size to cover it.
    const jqv::ItemSelectorIcon* pStaff = pView->getIconByItemUID(kStaff);
    EXPECT_EQ(pMark->getPosition(), pStaff->getPosition());
    EXPECT_EQ(pMark->getContentSize(), pStaff->getContentSize());
    EXPECT_EQ(pMark->getLocalZOrder(), jqv::ItemSelectorView::kAntiEffectZOrder);
    EXPECT_TRUE(m_harness.runUntil([&] { return marks().empty(); }, 300)) << "the mark goes when it is done";
}

TEST_F(SkillSelectorManagerTest, AWaitMovesEveryOneOfTheCharactersSkills)
{
    // One wait is added to the skills of both items: 5000 + 500 = 5500.
    manager().setWaitTime(kHero, 500);
    EXPECT_EQ(skillOf(11).getCastableTime(), 5500);
    EXPECT_EQ(skillOf(21).getCastableTime(), 5500);
    manager().setWaitTime(99, 500);
    EXPECT_EQ(skillOf(11).getCastableTime(), 5500) << "a character not in the bout";
}

TEST_F(SkillSelectorManagerTest, TheCountdownPicksTheHighestLivingEnemyAfterFiveSeconds)
{
    manager().startEstimateTargetCountDown();
    ASSERT_EQ(manager().getEstimateTargetCounter()->getStatus(), jqv::BoutAutoStartCounter::kStatusCounting);
    // Both enemies die while the counter is still running, so its end finds nobody to pick.
    characters().getCharacterByCUID(kBack)->changeDeadState();
    characters().getCharacterByCUID(kFront)->changeDeadState();
    // The clock jumps past the five seconds in one go, and the frames after it let the counter
    // notice that its time is up.
    m_harness.clock().advance(5.1);
    m_harness.step(3);
    ASSERT_NE(manager().getEstimateTargetCounter(), nullptr) << "no living enemy: the pick waits";
    // The counter has finished but is kept. That is what makes the pick happen later, as soon as
    // an enemy lives again.
    EXPECT_TRUE(manager().getEstimateTargetCounter()->isFinished());
    EXPECT_EQ(manager().getCurrentTargetCUID(), 0u);
    EXPECT_FALSE(selector().getTargetSelector()->isActive());

    characters().getCharacterByCUID(kBack)->revive();
    characters().getCharacterByCUID(kFront)->revive();
    // One frame is enough for the waiting pick. It takes kBack although kFront is alive again as
    // well, and then the counter is released.
    m_harness.step();
    EXPECT_EQ(manager().getCurrentTargetCUID(), kBack);
    EXPECT_EQ(manager().getEstimateTargetCounter(), nullptr);
    EXPECT_TRUE(selector().getTargetSelector()->isActive());

    manager().setTapCharacter(kFront);
    EXPECT_EQ(manager().getCurrentTargetCUID(), kFront) << "a later tap only changes the target";
}

TEST_F(SkillSelectorManagerTest, ALockKeepsTheTargetAndRefusesOtherTapsWithOneEffectAtATime)
{
    manager().setTapCharacter(kFront);
    jqv::BoutEffectQueue& effects = *m_pBout->getBoutEffectQueue();
    // The first tap may have queued effects of its own. Clearing them lets the counts and indices
    // below start from zero.
    effects.cleanBoutEffects();
    // A lock also moves the target: the tap had chosen kFront, and the lock replaces it with
    // kBack.
    manager().lockCharacter(kBack);
    EXPECT_EQ(manager().getCurrentTargetCUID(), kBack);
    ASSERT_EQ(effects.getQueuedCount(), 1u);
    EXPECT_EQ(effects.getQueuedEffects()[0].path, "battle/pvp_lock_on/efc_100_pvplockon_000");
    EXPECT_FALSE(effects.getQueuedEffects()[0].unique) << "the lock effect always plays";

    // kFront is alive and could be targeted a moment ago, so only the lock can refuse it. The
    // refusal effect is placed on the tapped character, not on the locked one.
    manager().setTapCharacter(kFront);
    EXPECT_EQ(manager().getCurrentTargetCUID(), kBack);
    ASSERT_EQ(effects.getQueuedCount(), 2u);
    const jqv::BoutEffectData& refusal = effects.getQueuedEffects()[1];
    EXPECT_EQ(refusal.path, "battle/pvp_lock_on/efc_100_pvplockon_001");
    EXPECT_EQ(refusal.key, "BoutCharUID{ high: 0, low: 2 }");
    EXPECT_EQ(refusal.characterUid, kFront);
    EXPECT_TRUE(refusal.unique) << "not made again while one is shown";
    EXPECT_EQ(refusal.position, engine::Vec2(0.0f, 100.0f));

    // kFront still lives, so a free selector would move on to it. Under a lock the dead target's
    // id stays and only the lock-on effect is hidden.
    characters().getCharacterByCUID(kBack)->changeDeadState();
    m_harness.step();
    EXPECT_EQ(manager().getCurrentTargetCUID(), kBack) << "a lost locked target is not replaced";
    EXPECT_FALSE(selector().getTargetSelector()->getLockonEffect()->isVisible());

    manager().unlockCharacter();
    m_harness.step();
    EXPECT_EQ(manager().getCurrentTargetCUID(), kFront) << "free again, the living enemy is picked";
    // Now no enemy is left, so the target falls back to 0 instead of keeping the dead one's id as
    // it did under the lock.
    characters().getCharacterByCUID(kFront)->changeDeadState();
    m_harness.step();
    EXPECT_EQ(manager().getCurrentTargetCUID(), 0u);
    EXPECT_FALSE(selector().getTargetSelector()->getLockonEffect()->isVisible());
}

TEST_F(SkillSelectorManagerTest, TheRingsRecastRateIsClampedToTheGauge)
{
    struct Case {
        std::uint64_t now, start, castable;
        float rate;
    };
    // Halfway through the gauge gives (1500 - 1000) / (2000 - 1000) = 0.5. The times are unsigned,
    // so a moment before the start must be caught before subtracting: 500 - 1000 would wrap to a
    // huge number. The fourth case has a gauge of length 0, which counts as full instead of
    // dividing by zero, and in the last the start lies after both other times.
    const Case cases[] = {{1500, 1000, 2000, 0.5f},
                          {500, 1000, 2000, 0.0f},
                          {2500, 1000, 2000, 1.0f},
                          {1000, 1000, 1000, 1.0f},
                          {1000, 2000, 1000, 0.0f}};
    jqv::TargetSelector& target = *selector().getTargetSelector();
    for (const Case& one : cases) {
        // The same selector is used throughout, so a rate left over from the previous case would
        // show up as a wrong value.
        target.setRecastRate(one.now, one.start, one.castable);
        EXPECT_FLOAT_EQ(target.getLockonEffect()->getRecastRate(), one.rate)
            << one.now << " in " << one.start << " to " << one.castable;
    }
}

} // namespace
