/*
 * Checks how a numeric job ability id becomes a status type, and how that type selects both a name
 * and one field of BasicStatus. An id first passes through fromJobAbilityId, the type is paired
 * with a value, and toStatusEnhancement writes that value into the field. Ids outside the table
 * are refused, and a type forced past its end yields an empty name and an untouched status.
 */
#include "sixth_sense/AbilityStatus.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense {
namespace {

using common::gmcl::BasicStatus;

TEST(AbilityStatusTest, EveryKindHasItsNameAndField)
{
    // The position in this list is the id, so the order matters: index 0 must be hit_rate and
    // index 19 dark_resistance.
    const std::vector<std::pair<const char*, std::int32_t BasicStatus::*>> kinds{
        {"hit_rate", &BasicStatus::hitRate},
        {"critical_rate", &BasicStatus::criticalRate},
        {"avoid_rate", &BasicStatus::avoidRate},
        {"hit_point", &BasicStatus::hitPoint},
        {"attack", &BasicStatus::attack},
        {"defense", &BasicStatus::defense},
        {"magic_attack", &BasicStatus::magicAttack},
        {"magic_defense", &BasicStatus::magicDefense},
        {"fire_attack", &BasicStatus::fireAttack},
        {"water_attack", &BasicStatus::waterAttack},
        {"wind_attack", &BasicStatus::windAttack},
        {"earth_attack", &BasicStatus::earthAttack},
        {"light_attack", &BasicStatus::lightAttack},
        {"dark_attack", &BasicStatus::darkAttack},
        {"fire_resistance", &BasicStatus::fireResistance},
        {"water_resistance", &BasicStatus::waterResistance},
        {"wind_resistance", &BasicStatus::windResistance},
        {"earth_resistance", &BasicStatus::earthResistance},
        {"light_resistance", &BasicStatus::lightResistance},
        {"dark_resistance", &BasicStatus::darkResistance},
    };
    // Must stop the test on a mismatch, because the loop indexes the list up to the type count.
    ASSERT_EQ(kinds.size(), static_cast<std::size_t>(kAbilityStatusTypeCount));
    for (int kind = 0; kind < kAbilityStatusTypeCount; ++kind) {
        AbilityStatusType type{};
        ASSERT_TRUE(AbilityStatus::fromJobAbilityId(kind, type));
        // Adding one keeps the value of id 0 from being zero, which would look like an unset
        // field.
        const AbilityStatus status(type, kind + 1);
        EXPECT_EQ(status.toString(), kinds[kind].first);
        const auto enhancement = AbilityStatus::toStatusEnhancement({status});
        EXPECT_EQ(enhancement.additionalStatus.*(kinds[kind].second), kind + 1) << kinds[kind].first;
        // With the expected field cleared, equality with a default status proves that nothing
        // spilled into another field.
        BasicStatus others = enhancement.additionalStatus;
        others.*(kinds[kind].second) = 0;
        EXPECT_EQ(others, BasicStatus()) << kinds[kind].first;
    }
}

TEST(AbilityStatusTest, KindsOutsideTheTableHaveNoNameAndFillNothing)
{
    AbilityStatusType type{};
    EXPECT_FALSE(AbilityStatus::fromJobAbilityId(20, type));
    EXPECT_FALSE(AbilityStatus::fromJobAbilityId(-1, type));
    // The cast gets past the refusal above, so the name lookup and the fill must check the range
    // themselves.
    const AbilityStatus outside(static_cast<AbilityStatusType>(20), 5);
    EXPECT_EQ(outside.toString(), "");
    EXPECT_EQ(AbilityStatus::toStatusEnhancement({outside}).additionalStatus, BasicStatus());
}

} // namespace
} // namespace jqv::sixth_sense
