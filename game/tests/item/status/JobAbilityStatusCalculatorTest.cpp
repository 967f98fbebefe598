/*
 * Checks how job ability, uniform and sixth sense bonuses turn into status values. Enhancements
 * are first combined into one, which then feeds either a character step or an item step. The two
 * steps use the flat bonus and the ratio differently, and some calculators return only the part to
 * be added rather than a full status, so their results are not interchangeable.
 */
#include "item/status/JobAbilityStatusCalculator.h"

#include "item/status/SixthSenseAbilityStatusCalculator.h"
#include "item/status/SixthSenseJobAbilityStatusCalculator.h"
#include "item/status/UniformBonusStatusCalculator.h"

#include <gtest/gtest.h>

namespace common {
namespace gmcl {
namespace {

TEST(JobAbilityStatusCalculatorTest, RatiosCombineAdditivelyAroundOne)
{
    JobAbilityStatusEnhancement first;
    first.statusRatio.attack = 1.1F;
    first.additionalStatus.attack = 5;
    JobAbilityStatusEnhancement second;
    second.statusRatio.attack = 1.2F;
    second.additionalStatus.attack = 7;
    const JobAbilityStatusEnhancement sum = JobAbilityStatusCalculator::calcEnhancement(first, second);
    // Bonuses add up instead of multiplying: 10% and 20% give 1.3, not 1.32. The exact check also
    // fixes the order, the sum first and then minus one.
    EXPECT_EQ(sum.statusRatio.attack, (1.1F + 1.2F) - 1.0F);
    EXPECT_NEAR(sum.statusRatio.attack, 1.3F, 1e-6F);
    EXPECT_EQ(sum.additionalStatus.attack, 12);
    EXPECT_EQ(JobAbilityStatusCalculator::calcRatio(BasicStatusRatio(), BasicStatusRatio()),
              BasicStatusRatio());

    SixthSenseJobAbilityStatusEnhancement a;
    a.statusRatio.hitRate = 1.1F;
    SixthSenseJobAbilityStatusEnhancement b;
    b.statusRatio.hitRate = 1.2F;
    EXPECT_EQ(SixthSenseJobAbilityStatusCalculator::calcEnhancement(a, b).statusRatio.hitRate,
              (1.1F + 1.2F) - 1.0F);
}

TEST(JobAbilityStatusCalculatorTest, CharacterAndItemSteps)
{
    BasicStatus base;
    base.attack = 100;
    base.defense = 7;
    JobAbilityStatusEnhancement enhancement;
    enhancement.additionalStatus.attack = 10;
    enhancement.statusRatio.attack = 1.5F;
    enhancement.statusRatio.defense = 0.9F;
    const BasicStatus character = JobAbilityStatusCalculator::calcCharacterStatus(base, enhancement);
    // The flat bonus is added before scaling: (100 + 10) x 1.5 = 165. Defense is 7 x 0.9 = 6.3,
    // cut to 6.
    EXPECT_EQ(character.attack, 165);
    EXPECT_EQ(character.defense, 6);
    BasicStatus current;
    current.attack = 1;
    const BasicStatus item = JobAbilityStatusCalculator::calcItemStatus(current, base, enhancement);
    // Here the ratio adds only its part above one, taken from the base, and the flat bonus stays
    // unscaled: 1 + 100 x 0.5 + 10 = 61.
    EXPECT_EQ(item.attack, 1 + 50 + 10);
    EXPECT_EQ(item.defense, 0); // 7 x (0.9 - 1.0) truncates to 0
}

TEST(JobAbilityStatusCalculatorTest, UniformBonusAndSixthSense)
{
    BasicStatus base;
    base.attack = 200;
    base.hitPoint = 3;
    const BasicStatus current = base;
    EXPECT_EQ(UniformBonusStatusCalculator::calcItemStatus(current, base, 1.0F), current);
    EXPECT_EQ(UniformBonusStatusCalculator::calcItemStatusAdditional(current, base, 0.95F).attack,
              static_cast<int>(200.0F * (0.95F - 1.0F)));
    // 3 x 0.05 is 0.15, which truncates to nothing, so small values gain no bonus.
    EXPECT_EQ(UniformBonusStatusCalculator::calcItemStatusAdditional(current, base, 1.05F).hitPoint, 0);

    BasicStatus ability;
    ability.attack = 4;
    BasicStatusRatio ratio;
    ratio.attack = 1.5F;
    // The additional form takes the base away again: 4 + 200 x 1.5 - 200 = 104.
    EXPECT_EQ(
        SixthSenseAbilityStatusCalculator::calcItemStatusAdditional(current, base, ability, ratio).attack,
        104);
    // The full form keeps the whole product on top of the current value, giving 504 and not 200 +
    // 104.
    EXPECT_EQ(SixthSenseAbilityStatusCalculator::calcItemStatus(current, base, ability, ratio).attack,
              200 + 4 + 300);
    // A neutral enhancement gives zeros: the result is an addition to the character's status, not
    // the status itself.
    EXPECT_EQ(SixthSenseJobAbilityStatusCalculator::calcCharacterStatus(
                  base, SixthSenseJobAbilityStatusEnhancement()),
              BasicStatus());
}

} // namespace
} // namespace gmcl
} // namespace common
