/*
 * Checks how queued effects become nodes on the bout's field. Tests put effects in through one
 * helper, have the queue popped, and count the children of the layer that the effect type selects.
 * A pop creates up to four effects, so a longer queue needs further calls. The port to the bout's
 * characters is replaced by one that knows two ids and notes accepted effects in a vector of the
 * fixture. One test calls no pop itself and leaves that to the running bout.
 */
#include "BattleFixture.h"

#include "battle/BattleSystem.h"
#include "battle/BoutEffect.h"
#include "battle/BoutEffectQueue.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "battle/port/BoutCharactersPort.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using battleProduction::BPEffectType;
using jqv::BoutEffectQueue;
using jqv::BoutSystem;

struct Registration {
    std::uint64_t character;
    std::uint64_t enchant;
};

// Characters 5 and 6 are in the bout; every enchantment effect handed over is noted.
class Characters : public jqv::BoutCharactersPort {
public:
    // Keeps a reference, so the vector must outlive this port.
    explicit Characters(std::vector<Registration>& registrations) : m_registrations(registrations) {}
    bool addEnchantEffect(jqv::IBoutSystem&, std::uint64_t character, std::uint64_t enchant,
                          jqv::BoutEffect&) override
    {
        // False tells the queue that the character is not in the bout. Nothing is noted then, and
        // the effect itself is left alone.
        if (character != 5 && character != 6) {
            return false;
        }
        m_registrations.push_back({character, enchant});
        return true;
    }

private:
    std::vector<Registration>& m_registrations;
};

class BoutEffectQueueTest : public battletest::BattleFixture {
protected:
    BoutEffectQueueTest()
    {
        jqv::BattleSystem::initialize(*m_pBout);
        m_pBout->activate();
        // Fetched once the bout is initialized and active; until then the pointer is null.
        m_pQueue = m_pBout->getBoutEffectQueue();
    }

    void queue(const std::string& key, bool unique = false,
               BPEffectType type = battleProduction::kBPEffectType0, std::uint64_t enchant = 0,
               std::uint64_t character = 0)
    {
        // The enchant goes before the character here. Both are 64-bit numbers, so swapping them
        // would still compile.
        m_pQueue->addBoutEffect("efc_none", enchant, character, engine::Vec2(), 0.0f,
                                engine::Vec2(1.0f, 1.0f), 1.0f, false, false, false, type, key, unique);
    }

    std::size_t effectsIn(int priority) const
    {
        return m_pBout->getField()->getLayer(priority)->getChildrenCount();
    }

    BoutSystem* m_pBout = BoutSystem::create(0x100000002ull, 1, 2, 0);
    BoutEffectQueue* m_pQueue = nullptr;
    // Declared ahead of the port that refers to it, so it is built first and destroyed last.
    std::vector<Registration> m_registrations;
    testkit::ScopedPort<jqv::BoutCharactersPort> m_characters{std::make_unique<Characters>(m_registrations)};
};

TEST_F(BoutEffectQueueTest, FiveQueuedEffectsAreCreatedFourThenOne)
{
    // Five is one more than a single pop creates: the first call leaves one queued, the second
    // takes it.
    for (int i = 0; i < 5; ++i) {
        queue("efc_" + std::to_string(i));
    }
    m_pQueue->popBoutEffect();
    EXPECT_EQ(effectsIn(6), 4u);
    EXPECT_EQ(m_pQueue->getQueuedCount(), 1u);
    m_pQueue->popBoutEffect();
    EXPECT_EQ(effectsIn(6), 5u);
    EXPECT_EQ(m_pQueue->getQueuedCount(), 0u);
    // The node carries its key as its name, which shows that the fifth effect was the one left
    // over and was not lost.
    EXPECT_NE(m_pBout->getField()->getLayer(6)->getChildByName("efc_4"), nullptr);
}

TEST_F(BoutEffectQueueTest, UniqueEffectIsDroppedWhileItsLayerHoldsItsKey)
{
    // The first effect takes the key, the second is unique and finds it in the layer, and the
    // third does not ask to be unique. Two are created, and the dropped one does not stay queued.
    queue("efc_aura", true);
    queue("efc_aura", true);
    queue("efc_aura", false);
    m_pQueue->popBoutEffect();
    EXPECT_EQ(effectsIn(6), 2u);
    EXPECT_EQ(m_pQueue->getQueuedCount(), 0u);
}

TEST_F(BoutEffectQueueTest, EffectTypeChoosesTheLayer)
{
    const std::vector<std::pair<BPEffectType, int>> layers{{battleProduction::kBPEffectType0, 6},
                                                           {battleProduction::kBPEffectType1, 5},
                                                           {battleProduction::kBPEffectType2, 5},
                                                           {battleProduction::kBPEffectType3, 4},
                                                           {battleProduction::kBPEffectType4, 5}};
    for (const auto& [type, priority] : layers) {
        EXPECT_EQ(BoutEffectQueue::generateDisplayPriority(type), priority) << type;
    }
    queue("efc_back", false, battleProduction::kBPEffectType3);
    m_pQueue->popBoutEffect();
    EXPECT_EQ(effectsIn(4), 1u);
}

TEST_F(BoutEffectQueueTest, EnchantmentEffectIsHandedToItsCharacterWhenItIsThere)
{
    // Enchant 11 has a character that is there, the character of enchant 12 is unknown to the
    // port, and the third effect has enchant 0. Just the first is registered, although character 6
    // is present too.
    queue("efc_a", false, battleProduction::kBPEffectType0, 11, 5);
    queue("efc_b", false, battleProduction::kBPEffectType0, 12, 9);
    queue("efc_c", false, battleProduction::kBPEffectType0, 0, 6);
    m_pQueue->popBoutEffect();
    ASSERT_EQ(m_registrations.size(), 1u);
    EXPECT_EQ(m_registrations[0].character, 5u);
    EXPECT_EQ(m_registrations[0].enchant, 11u);
    // The departed character's effect plays on unregistered.
    EXPECT_EQ(effectsIn(6), 3u);
}

TEST_F(BoutEffectQueueTest, NothingIsCreatedWithoutAFieldAndCleaningEmptiesTheQueue)
{
    // Without a field the answer is no, whatever the key. With one, a unique key passes as long as
    // the layer does not hold it, as here in layer 30.
    EXPECT_FALSE(BoutEffectQueue::creatable(nullptr, false, "efc", 6));
    EXPECT_TRUE(BoutEffectQueue::creatable(m_pBout->getField(), true, "efc", 30));
    queue("efc_a");
    m_pQueue->cleanBoutEffects();
    m_pQueue->popBoutEffect();
    EXPECT_EQ(effectsIn(6), 0u);
}

TEST_F(BoutEffectQueueTest, BoutCreatesItsQueuedEffectsInStandby)
{
    queue("efc_a");
    // Nothing here calls the pop: the bout has to reach standby and then empty the queue by itself
    // during its frames.
    m_harness.runUntil([this] { return m_pBout->isStateOf(&BoutSystem::stateStandby); }, 200);
    m_harness.step();
    EXPECT_EQ(m_pQueue->getQueuedCount(), 0u);
}

} // namespace
