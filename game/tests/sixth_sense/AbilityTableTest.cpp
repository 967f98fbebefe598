/*
 * Exercises the table that keeps a sixth sense's abilities by level and derives skill counts from
 * them. Server ids are first mapped to ability types, and add then places each record by its
 * level. The skill count starts from the caller's base and adds the count abilities reached, but
 * only once an activation ability is reached as well.
 */
#include "sixth_sense/AbilityTable.h"

#include "ModelRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace jqv::sixth_sense {
namespace {

using sixthsensetest::ability;

TEST(AbilityTableTest, ServerIdsMapOntoTheAbilityTypes)
{
    // The known ids have gaps between them, so the neighbours 9, 11, 21 and 23 are tried to show
    // that the mapping goes by exact id and not by range.
    const std::vector<std::pair<AbilityID, AbilityType>> cases{
        {10, AbilityType::ReduceDistributableSkillReloadingTime},
        {13, AbilityType::DistributableSkillCount},
        {16, AbilityType::ItemLevel},
        {18, AbilityType::ReduceDistributableSkillRequiredEp},
        {20, AbilityType::JobAbility},
        {22, AbilityType::ActivateDistributableSkill},
        {0, AbilityType::None},
        {9, AbilityType::None},
        {11, AbilityType::None},
        {21, AbilityType::None},
        {23, AbilityType::None},
        {4000, AbilityType::None},
    };
    for (const auto& [id, type] : cases) {
        EXPECT_EQ(AbilityTable::toAbilityType(id), type) << id;
    }
}

TEST(AbilityTableTest, AbilitiesKeepAscendingLevelsAndTheServerOrderAmongEquals)
{
    AbilityTable table;
    table.add(ability(5, 16, 0.0F, "first five"));
    table.add(ability(1, 20, 0.0F, "one"));
    // The record holds a backslash followed by an n, and the stored name must hold a real line
    // break.
    table.add(ability(5, 22, 0.0F, "second\\nfive"));
    const auto& abilities = table.getAbilities();
    ASSERT_EQ(abilities.size(), 3U);
    EXPECT_EQ(abilities[0]->getName(), "one");
    EXPECT_EQ(abilities[1]->getName(), "first five");
    EXPECT_EQ(abilities[2]->getName(), "second\nfive");
    EXPECT_EQ(abilities[2]->getType(), AbilityType::ActivateDistributableSkill);
    EXPECT_EQ(abilities[2]->getIcon().getValue(), 7U);
}

TEST(AbilityTableTest, SkillCountsNeedTheActivationAtTheLevel)
{
    // Without an activation ability even the base of 5 is lost and the result is 0.
    AbilityTable countsOnly;
    countsOnly.add(ability(1, 13, 4.0F));
    EXPECT_EQ(countsOnly.calculateAvailableSkillCount(5, 10), 0U);
    EXPECT_FALSE(countsOnly.isAvailableSkill(10));

    AbilityTable table;
    table.add(ability(3, 22, 0.0F));
    // The fraction is cut off: base 1 plus 2 gives 3 at level 3. At level 2 this ability is
    // reached but the activation is not, so the count is 0.
    table.add(ability(2, 13, 2.9F));
    EXPECT_EQ(table.calculateAvailableSkillCount(1, 3), 3U);
    EXPECT_EQ(table.calculateAvailableSkillCount(1, 2), 0U);
    EXPECT_TRUE(table.isAvailableSkill(3));
    EXPECT_FALSE(table.isAvailableSkill(2));
}

TEST(AbilityTableTest, OutOfRangeCountsAddNothingOrSaturate)
{
    // Converting NaN, a negative or a too large float straight to unsigned is undefined in C++, so
    // the table must sort these out first. 4294967296 is 2^32, one above the largest 32-bit value.
    const std::vector<std::pair<float, unsigned>> cases{
        {std::nanf(""), 1U},
        {-3.0F, 1U},
        {1e20F, std::numeric_limits<unsigned>::max()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<unsigned>::max()},
        {4294967296.0F, std::numeric_limits<unsigned>::max()}};
    for (const auto& [value, expected] : cases) {
        AbilityTable table;
        table.add(ability(0, 22, 0.0F));
        table.add(ability(0, 13, value));
        EXPECT_EQ(table.calculateAvailableSkillCount(1, 0), expected) << value;
    }
}

} // namespace
} // namespace jqv::sixth_sense
