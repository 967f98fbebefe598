// A status starting on a character as the server announces it.
#include "EventFixture.h"

#include "battle/BoutEPManager.h"
#include "battle/BoutEnchantQueue.h"
#include "battle/BoutSequencer.h"
#include "battle/EnchantEffectManager.h"

#include <gtest/gtest.h>

namespace {

class BoutEventStartEnchantStatusTest : public battletest::EventFixture {
protected:
    // Both maxima are fixed at 100, so hp and ep read as percentages. A parent of 0 means that the
    // status depends on no other event. It has to be called inside sequence(), which opens and
    // closes the block around the message.
    void addEnchant(std::uint64_t eventUid, std::uint64_t parent, std::uint64_t who, std::uint64_t enchant,
                    const char* pName, int hp, int ep)
    {
        GmClProto::t_BoutCharStatus status;
        status.iNowHitPoint = hp;
        status.iMaxHitPoint = 100;
        status.iNowEnergyPoint = ep;
        status.iMaxEnergyPoint = 100;
        GmClProto::t_BattleEnchantInfo info;
        info.tEnchantUID = uid<GmClProto::t_EnchantUID>(enchant);
        info.strEnchantName = pName;
        processor().S_GMCL_BATTLE_BOUT_EVENT_ADD_ENCHANT(header(eventUid, parent), character(who), status,
                                                         info);
    }

    jqv::BoutEnchantQueue& queue() { return *hero().getEnchantQueue(); }
};

TEST_F(BoutEventStartEnchantStatusTest, AStatusWithoutAParentStartsAtOnceWithItsNameAndStatus)
{
    // These two calls leave 2 energy beads under way to the hero. The status then announces 30
    // points, and the current value must be 30 - 2 = 28, or the beads would be counted twice on
    // arrival.
    m_pBout->getBoutEPManager()->setEPinChargeSkill(100, 0, hero());
    m_pBout->getBoutEPManager()->calculateAdditionalEP(100, 2, hero());
    // Addresses a character other than the hero, so that the single name found later must come
    // from the second message. The event still has to finish, as the empty queue shows at the end.
    sequence([this] { addEnchant(1, 0, 99, 10, "Haste", 5, 30); });
    m_harness.step();
    sequence([this] { addEnchant(2, 0, kHero, 9, "Poison", 5, 30); });
    m_harness.step();
    ASSERT_EQ(queue().getNames().size(), 1u);
    EXPECT_EQ(queue().getNames()[0]->getText(), "Poison");
    EXPECT_TRUE(queue().getNames()[0]->isStarted());
    EXPECT_TRUE(hero().isPinch()) << "5 of 100 applied";
    EXPECT_EQ(hero().getCurrentEnergyPoint(), 28) << "30 less 2 beads on their way";
    // Once started, the status has moved from the pending ones to the name queue and the effect
    // manager.
    EXPECT_FALSE(hero().hasPendingEnchant(9));
    EXPECT_EQ(hero().getEnchantEffectManager()->getEntries().size(), 1u);
    EXPECT_EQ(queued(), 0u);
}

TEST_F(BoutEventStartEnchantStatusTest, AStatusWhoseParentIsGoneWaitsForTheNextStart)
{
    // No event with uid 555 was sent, so nothing starts this status and it is kept as pending,
    // without a name.
    sequence([this] { addEnchant(1, 555, kHero, 9, "Poison", 50, 30); });
    m_harness.step();
    EXPECT_TRUE(hero().hasPendingEnchant(9));
    EXPECT_TRUE(queue().getNames().empty());
    // A start without a parent takes the waiting status along. Status 9 comes before 10, so Poison
    // stands first although Haste caused the start.
    sequence([this] { addEnchant(2, 0, kHero, 10, "Haste", 50, 30); });
    m_harness.step();
    ASSERT_EQ(queue().getNames().size(), 2u) << "both start, in the order of their uids";
    EXPECT_EQ(queue().getNames()[0]->getText(), "Poison");
    EXPECT_EQ(queue().getNames()[1]->getText(), "Haste");
}

} // namespace
