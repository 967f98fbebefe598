// The bout's effects reach their characters through the character manager: a bound effect stands
// on its character and an enchantment effect joins the character's enchantment effects.
#include "CharacterFixture.h"

#include "battle/BoutCharactersLink.h"
#include "battle/BoutEffect.h"
#include "battle/BoutEffectQueue.h"
#include "battle/EnchantEffectManager.h"

#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

namespace {

class BoutCharactersLinkTest : public battletest::CharacterFixture {
protected:
    // As a member, the port is in place after the base fixture is built and before the test body
    // runs, and it is withdrawn before the base fixture is torn down.
    testkit::ScopedPort<jqv::BoutCharactersPort> m_link{std::make_unique<jqv::BoutCharactersLink>()};
};

// Two effects go through the queue: 77 for the hero and 78 for uid 9, who is not in the bout. Only
// the first may end up among the hero's effects.
TEST_F(BoutCharactersLinkTest, AnEnchantmentEffectFromTheQueueStandsOnItsCharacterAndJoinsItsEffects)
{
    jqv::BoutCharacter* pHero = appear(1, 10, false, 300, 200, 1);
    ASSERT_TRUE(m_harness.runUntil([this] { return m_pBout->isInitialized(); }, 600));
    // Announces the effect's id to the hero before the effect itself exists. The entry for 77 is
    // paired with the real effect once the queue has made it.
    pHero->registerEnchantEffect(77);
    m_pBout->getBoutEffectQueue()->addBoutEffect("efc_spark", 77, 1, engine::Vec2(), 0.0f,
                                                 engine::Vec2(1.0f, 1.0f), 1.0f, true, false, true,
                                                 battleProduction::kBPEffectType0, "", false);
    m_pBout->getBoutEffectQueue()->addBoutEffect("efc_spark", 78, 9, engine::Vec2(), 0.0f,
                                                 engine::Vec2(1.0f, 1.0f), 1.0f, true, false, true,
                                                 battleProduction::kBPEffectType0, "", false);
    m_harness.step(3);

    // A reference to the live list, so the wait below sees the entry's effect as it changes.
    const auto& entries = pHero->getEnchantEffectManager()->getEntries();
    ASSERT_EQ(entries.size(), 1u) << "the effect of a character not in the bout joins no one";
    EXPECT_EQ(entries[0].first, 77u);
    ASSERT_NE(entries[0].second, nullptr);
    ASSERT_TRUE(m_harness.runUntil([&entries] { return entries[0].second->isActive(); }, 600));
    // One more frame after the effect turns active, so that it has been moved to its character.
    m_harness.step();
    EXPECT_FLOAT_EQ(entries[0].second->getPositionX(), pHero->getPositionX()) << "bound to the character";
    EXPECT_FLOAT_EQ(entries[0].second->getPositionY(), pHero->getPositionY());
}

} // namespace
