// A status ending on a character as the server announces it.
#include "EventFixture.h"

#include "battle/BoutSequencer.h"
#include "battle/EnchantEffectManager.h"

#include <gtest/gtest.h>

namespace {

// Announces the end of an enchant together with the hit points the character has after it, then
// runs one frame so that the event takes effect.
class BoutEventEndEnchantStatusTest : public battletest::EventFixture {
protected:
    void endEnchant(std::uint64_t eventUid, std::uint64_t who, std::uint64_t enchant, int hp)
    {
        GmClProto::t_BoutCharStatus status;
        status.iNowHitPoint = hp;
        status.iMaxHitPoint = 100;
        sequence([&] {
            processor().S_GMCL_BATTLE_BOUT_EVENT_REMOVE_ENCHANT(header(eventUid), character(who), status,
                                                                uid<GmClProto::t_EnchantUID>(enchant));
        });
        m_harness.step();
    }
};

TEST_F(BoutEventEndEnchantStatusTest, StopsTheEnchantAndAppliesTheStatusAfterIt)
{
    // Two enchants are registered so that the one left over, 8, shows that the right one was
    // stopped.
    hero().registerEnchantEffect(9);
    hero().registerEnchantEffect(8);
    // Enchant 9 exists on the player, but the event is addressed to 99, so neither entry may go.
    endEnchant(1, 99, 9, 5);
    ASSERT_EQ(hero().getEnchantEffectManager()->getEntries().size(), 2u) << "someone outside the bout";

    endEnchant(2, kHero, 9, 5);
    ASSERT_EQ(hero().getEnchantEffectManager()->getEntries().size(), 1u);
    EXPECT_EQ(hero().getEnchantEffectManager()->getEntries()[0].first, 8u);
    EXPECT_TRUE(hero().isPinch()) << "5 of 100 applied";
    EXPECT_EQ(queued(), 0u);
}

} // namespace
