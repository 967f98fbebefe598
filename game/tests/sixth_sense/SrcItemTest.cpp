/*
 * Checks how a server record turns into the source item the game reads. A record built by source()
 * goes through makeSrcItem, and the tests look at the result from three sides: which associated
 * item a rarity and element select, how float job abilities become integer statuses, and which
 * plain fields are carried over. No state is shared, as each test builds its own item.
 */
#include "sixth_sense/SrcItem.h"

#include "ModelRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace jqv::sixth_sense {
namespace {

using sixthsensetest::source;

constexpr int kFire = 4;
constexpr int kWater = 5;

TEST(SrcItemTest, TheAssociatedItemIsTheExactMatchThenADefault)
{
    // Item 11 is the only one that is not a default. Rarity 4 with fire hits it exactly, while 6
    // and 3 with fire match nothing and fall back to a default, where rarity still decides: 6
    // gives item 12 and 3 gives item 13.
    const auto pItem =
        makeSrcItem(source(1, {{11, 4, kFire, false}, {12, 5, kWater, true}, {13, 3, kWater, true}}));
    const std::vector<std::tuple<Rarity, Element, std::uint32_t>> cases{
        {5, kWater, 12}, {6, kFire, 12}, {4, kFire, 11}, {3, kFire, 13}};
    for (const auto& [rarity, element, expected] : cases) {
        const auto found = pItem->findAssociatedItem(rarity, element);
        ASSERT_TRUE(found) << rarity << " " << element;
        EXPECT_EQ(found->itemId.getValue(), expected) << rarity << " " << element;
    }
    // Without a default there is no fallback, so a request that misses gives an empty result.
    const auto pNoDefault = makeSrcItem(source(2, {{11, 4, kFire, false}}));
    EXPECT_FALSE(pNoDefault->findAssociatedItem(5, kFire));
    EXPECT_EQ(pItem->getAssociatedItems()[1].element, kWater);
    EXPECT_EQ(pItem->getAssociatedItems()[1].backgroundId.getValue(), 9U);
}

TEST(SrcItemTest, JobAbilitiesBecomeTruncatedStatusesOfTheirKind)
{
    // The fraction is cut towards zero (12.9 to 12, -3.7 to -3), NaN becomes 0, and values beyond
    // the int range stop at its ends.
    const auto pItem = makeSrcItem(
        source(1, {}, {{4, 12.9F}, {5, -3.7F}, {19, std::nanf("")}, {0, 3e9F}, {8, -3e9F}, {4, 20.0F}}));
    const auto& statuses = pItem->getAbilityStatuses();
    ASSERT_EQ(statuses.size(), 6U);
    EXPECT_EQ(statuses[0].getValue(), 12);
    EXPECT_EQ(statuses[1].getValue(), -3);
    EXPECT_EQ(statuses[2].getValue(), 0);
    EXPECT_EQ(statuses[3].getValue(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(statuses[4].getValue(), -2147483647 - 1);
    const auto& enhancement = pItem->getStatusEnhancement();
    // Kind 4 occurs twice, with 12.9 and 20.0; the later one replaces the earlier, so the attack
    // is 20 and not 32.
    EXPECT_EQ(enhancement.additionalStatus.attack, 20);
    EXPECT_EQ(enhancement.additionalStatus.defense, -3);
    EXPECT_EQ(enhancement.additionalStatus.hitRate, 2147483647);
    EXPECT_EQ(enhancement.additionalStatus.fireAttack, -2147483647 - 1);
    EXPECT_EQ(enhancement.additionalStatus.energyPoint, 0);
    EXPECT_EQ(enhancement.statusRatio.attack, 1.0F);
}

TEST(SrcItemTest, KeepsTheRecordsFieldsWithTheUpperTimeWordFirst)
{
    const auto pItem = makeSrcItem(source(3, {}, {}, {sixthsensetest::ability(2, 20, 1.0F)}));
    EXPECT_EQ(pItem->getId(), 3U);
    EXPECT_EQ(pItem->getName(), "Sense 3");
    EXPECT_EQ(pItem->getGroupId().getValue(), 103U);
    // The upper word 1 and lower word 2 make 4294967298.
    EXPECT_EQ(pItem->getUnveiledSince(), (1ULL << 32U) | 2U);
    EXPECT_EQ(pItem->getUnveiledUntil(), 0U);
    EXPECT_EQ(pItem->getIconId(), 12345678U);
    EXPECT_EQ(pItem->getAbilityTable().getAbilities().size(), 1U);
}

} // namespace
} // namespace jqv::sixth_sense
