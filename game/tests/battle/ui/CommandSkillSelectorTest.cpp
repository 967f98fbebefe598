// The command menu's request bookkeeping and its command and exclusive entries.
#include "../CommandFixture.h"

#include "battle/BoutCharacter.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "battle/ui/ItemSelectorView.h"

#include <gtest/gtest.h>

namespace {

// Drives the command menu in a bout where the party has appeared, and checks when it may ask for a
// skill and what its skill lists hold. Most tests turn on one piece of state, the pending request
// index: setting an index claims it, the answer with the same index frees it, and -1 means that
// none is pending. The constructor waits for the bout and then gives item 0x10 the exclusive skill
// 11 and the command skill 12, which the tests count on.
class CommandSkillSelectorTest : public battletest::CommandFixture {
protected:
    CommandSkillSelectorTest()
    {
        appearParty();
        EXPECT_TRUE(waitForBout());
        addItem(0x10, 0, 2, {skill(11, 1, 0, 0), skill(12, 2, 0, 0)});
    }
};

TEST_F(CommandSkillSelectorTest, OnlyTheAnswerOfThePendingRequestFreesTheNext)
{
    struct Step {
        int index;
        bool allowed;
        int pending;
    };
    jqv::CommandSkillSelector& menu = selector();
    // Setting 4 claims it and returns false; setting 4 again matches the pending index and frees
    // it. Setting 6 while 5 is pending replaces 5, so the late answer to 5 below must change
    // nothing.
    const Step steps[] = {{-1, true, -1}, {4, false, 4}, {4, true, -1}, {5, false, 5}, {6, false, 6}};
    for (const Step& step : steps) {
        EXPECT_EQ(menu.setRespondingSkillRequestIndex(step.index), step.allowed) << step.index;
        EXPECT_EQ(menu.getRespondingRequestIndex(), step.pending) << step.index;
    }
    menu.receiveBattleBoutEventUseSkill(5, 0);
    EXPECT_EQ(menu.getRespondingRequestIndex(), 6) << "an answer for another request is ignored";
    menu.receiveBattleBoutEventUseSkill(6, 0);
    EXPECT_EQ(menu.getRespondingRequestIndex(), -1);
    EXPECT_TRUE(menu.isRequestAllowed());
}

TEST_F(CommandSkillSelectorTest, ASecondCommandSkillOfAnItemReplacesTheFirstAtTheEnd)
{
    jqv::CommandSkillSelector& menu = selector();
    menu.addCommandSkill(0x20, skillUid(21));
    // Item 0x10 already holds command skill 12 from the fixture. Skill 13 removes that entry and
    // goes to the end, so the list stays at two and 0x20 moves to the front.
    menu.addSkill(0x10, skillUid(13), jqv::CommandSkillSelector::kSlotCommand, 1, 2);
    ASSERT_EQ(menu.getCommandSkills().size(), 2u);
    EXPECT_EQ(menu.getCommandSkills()[0].item, 0x20u);
    EXPECT_EQ(menu.getCommandSkills()[1].item, 0x10u);
    EXPECT_EQ(menu.getCommandSkills()[1].skill.value4, 13u);
    // Slot type 7 adds to neither list; the one exclusive entry counted next is the fixture's
    // skill 11.
    menu.addSkill(0x10, skillUid(14), 7, 0, 0);
    EXPECT_EQ(menu.getExclusiveSkills().size(), 1u) << "other slot types are ignored";
}

TEST_F(CommandSkillSelectorTest, NoExclusiveSkillIsAskedWithoutATargetOrWhileDeadOrCharging)
{
    // Without a game server the request counter stays at 0, so a sent request leaves index 0 pending.
    jqv::CommandSkillSelector& menu = selector();
    m_harness.step(3);
    EXPECT_TRUE(menu.isRequestAllowed()) << "no target yet";
    // Charging is set before the target selector is activated, so no frame runs with a target and
    // a free hero, which would send the request too early.
    menu.setCharging(true);
    menu.getTargetSelector()->activate();
    m_harness.step(3);
    ASSERT_NE(menu.getCurrentTargetCUID(), 0u) << "the free target selector picked one";
    EXPECT_TRUE(menu.isRequestAllowed());
    menu.setCharging(false);
    // The hero dies before the next step, so clearing the charging flag does not let a request out
    // in between. Each stage thus leaves one obstacle in place.
    characters().getCharacterByCUID(kHero)->changeDeadState();
    m_harness.step(3);
    EXPECT_TRUE(menu.isRequestAllowed());
    characters().getCharacterByCUID(kHero)->revive();
    m_harness.step(3);
    EXPECT_FALSE(menu.isRequestAllowed()) << "alive, free and with a target it is asked";
    EXPECT_EQ(menu.getRespondingRequestIndex(), 0);
}

TEST_F(CommandSkillSelectorTest, WithARequestPendingACommandSkillSendsNothingButMarksItsIcon)
{
    jqv::CommandSkillSelector& menu = selector();
    manager().setTapCharacter(kFront);
    menu.useCommandSkill(0x10);
    ASSERT_FALSE(menu.isRequestAllowed());
    // Index 3 is not the pending one, which is 0, so this answer frees nothing and the second use
    // still meets a pending request.
    menu.receiveBattleBoutEventUseSkill(3, 0);
    menu.useCommandSkill(0x10);
    EXPECT_FALSE(menu.isRequestAllowed());
    EXPECT_EQ(menu.getRespondingRequestIndex(), 0) << "the second use asked nothing";
    EXPECT_TRUE(menu.getItemSelectorView()->getIconByItemUID(0x10)->isSkillRequestSent());
    menu.resetSkillRequestSent();
    EXPECT_FALSE(menu.getItemSelectorView()->getIconByItemUID(0x10)->isSkillRequestSent());
}

TEST_F(CommandSkillSelectorTest, ATouchOnTheBoutOrASealOfTheShownSkillClosesThePlate)
{
    jqv::CommandSkillSelector& menu = selector();
    // The touch round runs first because the seals of the second round last 5000 past the present
    // time and would still be in force in a round after it.
    for (const bool bySeal : {false, true}) {
        menu.displayConfirmUI(0x10);
        ASSERT_TRUE(menu.isConfirmShown());
        if (bySeal) {
            manager().setSkillSealed(kHero, skillUid(11), now() + 5000);
            EXPECT_TRUE(menu.isConfirmShown()) << "the exclusive skill is not on the plate";
            manager().setSkillSealed(kHero, skillUid(12), now() + 5000);
        } else {
            // The handler gets neither a touch nor an event, so closing the plate must not depend
            // on where the touch ended.
            m_pBout->onTouchEnded(nullptr, nullptr);
        }
        EXPECT_FALSE(menu.isConfirmShown()) << (bySeal ? "seal" : "touch");
        EXPECT_FALSE(menu.getItemSelectorView()->isSkillSelectorShown());
    }
}

} // namespace
