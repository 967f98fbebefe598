/*
 * Checks the two passive skill steps. The item step rewrites the first fifteen fields of the
 * current status, either with a fixed value or with the additional value plus the scaled current
 * one, and passes the six resistances through. The core step returns only an addition computed
 * from the base.
 */
#include "item/status/PassiveSkillStatusCalculator.h"

#include <gtest/gtest.h>

namespace common {
namespace gmcl {
namespace {

BasicStatus passiveFilled(std::int32_t value)
{
    std::array<std::int32_t, BasicStatus::kFieldCount> fields{};
    fields.fill(value);
    BasicStatus status;
    status.setFields(fields);
    return status;
}

TEST(PassiveSkillStatusCalculatorTest, TransformsOnlyTheFirstFifteenFields)
{
    PassiveSkillStatusEnhancement enhancement;
    // Zero counts as a real fixed value; it does not mean that the field is left alone.
    enhancement.transformStatus = passiveFilled(0);
    const BasicStatus result =
        PassiveSkillStatusCalculator::calcItemStatus(passiveFilled(50), passiveFilled(9), enhancement);
    const auto fields = result.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i], i < 15 ? 0 : 50) << i;
    }
}

TEST(PassiveSkillStatusCalculatorTest, FieldsWithoutFixedValueTakeAdditionalPlusRatio)
{
    PassiveSkillStatusEnhancement enhancement;
    enhancement.additionalStatus = passiveFilled(3);
    enhancement.statusRatio.attack = 1.25F;
    // If resistances were transformed, this ratio and the 1000 below would give 1090 instead of
    // 10.
    enhancement.statusRatio.fireResistance = 9.0F;
    enhancement.additionalStatus.fireResistance = 1000;
    // A fixed value replaces the whole formula, so neither the additional 3 nor the ratio is added
    // to 77.
    enhancement.transformStatus.defense = 77;
    enhancement.transformStatus.darkResistance = 5;
    const BasicStatus result =
        PassiveSkillStatusCalculator::calcItemStatus(passiveFilled(10), passiveFilled(1), enhancement);
    EXPECT_EQ(result.attack, 15);         // 3 + 10 x 1.25, truncated from 15.5
    EXPECT_EQ(result.hitPoint, 13);       // 3 + 10 x 1.0
    EXPECT_EQ(result.defense, 77);        // the fixed value
    EXPECT_EQ(result.fireResistance, 10); // resistances keep the current value
    EXPECT_EQ(result.darkResistance, 10);
}

TEST(PassiveSkillStatusCalculatorTest, NeutralEnhancementLeavesTheStatus)
{
    BasicStatus current = passiveFilled(-321);
    current.hitPoint = 4;
    EXPECT_EQ(
        PassiveSkillStatusCalculator::calcItemStatus(current, BasicStatus(), PassiveSkillStatusEnhancement()),
        current);
}

TEST(PassiveSkillStatusCalculatorTest, CoreAdditionalIsBaseTimesRatioMinusOnePlusAdditional)
{
    CorePassiveSkillStatusEnhancement core;
    core.statusRatio.attack = 1.1F;
    core.statusRatio.defense = 0.9F;
    core.additionalStatus.hitPoint = 4;
    BasicStatus base;
    base.attack = 100;
    base.defense = 7;
    const BasicStatus result =
        PassiveSkillStatusCalculator::calcItemStatusAdditional(base, passiveFilled(999), core);
    EXPECT_EQ(result.attack, static_cast<int>(100.0F * (1.1F - 1.0F)));
    EXPECT_EQ(result.defense, 0);
    EXPECT_EQ(result.hitPoint, 4);
}

} // namespace
} // namespace gmcl
} // namespace common
