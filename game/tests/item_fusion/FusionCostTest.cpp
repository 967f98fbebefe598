/*
 * Checks the price formulas for growing and extending an item against numbers worked out by hand,
 * and the comparison of an estimated price with the computed one. The coefficients are passed in
 * directly, so no campaign notice or shared state is involved. Two small builders fill them in.
 */
#include "item_fusion/FusionCost.h"

#include "../system/LogCapture.h"
#include "item_fusion/FusionRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using jqv::FusionBonusParam;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();

// The tangent multiplies the level and rality multiplies the rarity. The bonus tables stay empty
// because the price tests do not need them.
FusionBonusParam::GrowCofe grow(float tangent, float shift, float bonus, float rality)
{
    FusionBonusParam::GrowCofe coefficients;
    coefficients.cost_tangent = tangent;
    coefficients.cost_shift = shift;
    coefficients.cost_bonus = bonus;
    coefficients.rality_tangent = rality;
    return coefficients;
}

FusionBonusParam::ExtendCofe extend(float tangent, float shift, float bonus, float rality)
{
    FusionBonusParam::ExtendCofe coefficients;
    coefficients.cost_tangent = tangent;
    coefficients.cost_shift = shift;
    coefficients.cost_bonus = bonus;
    coefficients.rality_tangent = rality;
    return coefficients;
}

// (rarity × rality + level × tangent + shift) × bonus × n, rounded up and saturated.
TEST(FusionCostTest, GrowPriceFollowsTheSingleStepsAndSaturates)
{
    struct Case {
        const char* what;
        FusionBonusParam::GrowCofe coefficients;
        std::int32_t rarity;
        std::int32_t level;
        std::uint32_t materials;
        std::uint32_t expected;
    };
    // "four materials" is (3 × 100 + 20 × 2 + 10) × 1.5 × 4 = 2100. The "linear" case is 0.25 × 3
    // = 0.75, rounded up once to 1; rounding per material would give 3. "negative" comes to -100
    // and is held at 0.
    const Case cases[] = {
        {"no notice", FusionBonusParam::GrowCofe(), 5, 30, 3, 0U},
        {"no material", grow(1.0F, 2.0F, 1.0F, 1.0F), 5, 30, 0, 0U},
        {"exact", grow(1.0F, 0.0F, 1.0F, 0.0F), 0, 10, 1, 10U},
        {"above by a little", grow(1.0F, 0.0001F, 1.0F, 0.0F), 0, 10, 1, 11U},
        {"cost bonus 0", grow(3.0F, 7.0F, 0.0F, 4.0F), 6, 40, 4, 0U},
        {"negative", grow(-5.0F, -1.0F, 1.0F, 1.0F), 1, 10, 2, 0U},
        {"linear in n before the ceil", grow(0.25F, 0.0F, 1.0F, 0.0F), 0, 1, 3, 1U},
        {"four materials", grow(2.0F, 10.0F, 1.5F, 100.0F), 3, 20, 4, 2100U},
        {"NaN bonus", grow(1.0F, 1.0F, kNaN, 1.0F), 3, 20, 4, 0U},
        {"huge", grow(1.0e30F, 0.0F, 1.0F, 0.0F), 0, 10, 1, kMax},
        {"infinite", grow(std::numeric_limits<float>::infinity(), 0.0F, 1.0F, 0.0F), 0, 10, 1, kMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jqv::fusion::calcGrowCost(c.coefficients, c.rarity, c.level, c.materials), c.expected)
            << c.what;
    }
}

TEST(FusionCostTest, ExtendPriceLeavesTheMaterialCountOut)
{
    EXPECT_EQ(jqv::fusion::calcExtendCost(FusionBonusParam::ExtendCofe(), 7, 50), 0U);
    // The same inputs as "four materials" above without the count: 350 × 1.5 = 525.
    EXPECT_EQ(jqv::fusion::calcExtendCost(extend(2.0F, 10.0F, 1.5F, 100.0F), 3, 20), 525U);
    EXPECT_EQ(jqv::fusion::calcExtendCost(extend(1.0F, 0.0001F, 1.0F, 0.0F), 0, 10), 11U);
    // Negative and NaN prices have to be caught before the conversion, because turning such a
    // float into an unsigned integer is undefined in C++.
    EXPECT_EQ(jqv::fusion::calcExtendCost(extend(-1.0F, 0.0F, 1.0F, 0.0F), 0, 10), 0U);
    EXPECT_EQ(jqv::fusion::calcExtendCost(extend(1.0F, kNaN, 1.0F, 0.0F), 0, 10), 0U);
}

// A price that differs by one opens nothing and leaves one Warning for the developer.
TEST(FusionCostTest, AnEstimatedPriceIsTakenOnlyWhenItIsTheComputedOne)
{
    LogCapture log;
    // Capturing starts before the first call, so the empty log proves that a matching price is
    // accepted silently.
    log.captureEverySeverity();
    EXPECT_TRUE(jqv::fusion::acceptEstimatedPrice(150U, 150U));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(jqv::fusion::acceptEstimatedPrice(150U, 151U));
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_TRUE(log.contains("[Warning] [Fusion] the estimate's price 151 differs from the computed 150"));
}

} // namespace
