/*
 * Checks the float multipliers that scale a BasicStatus. A default object is neutral, arithmetic
 * runs field by field, and the protocol struct and the text form keep the same field order.
 * Expected values repeat the float steps, so the exact comparisons hold only while the class also
 * works in single precision.
 */
#include "item/status/BasicStatusRatio.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace common {
namespace gmcl {
namespace {

TEST(BasicStatusRatioTest, DefaultIsNeutralAndConvertsInFieldOrder)
{
    const BasicStatusRatio neutral;
    for (const float value : neutral.fields()) {
        EXPECT_EQ(value, 1.0F);
    }
    GmClProto::t_GmBasicStatusRatio wire;
    wire.hitPoint = 0.5F;
    wire.darkResistance = 2.5F;
    const BasicStatusRatio ratio(wire);
    EXPECT_EQ(ratio.hitPoint, 0.5F);
    // Only a default object starts at 1.0; a field left unset in the wire struct arrives as 0.
    EXPECT_EQ(ratio.energyPoint, 0.0F);
    EXPECT_EQ(ratio.fields()[20], 2.5F);
    EXPECT_EQ(BasicStatusRatio(ratio.toProtocol()), ratio);
}

TEST(BasicStatusRatioTest, ArithmeticIsFieldWiseInSinglePrecision)
{
    BasicStatusRatio a;
    a.attack = 1.1F;
    BasicStatusRatio b;
    b.attack = 1.2F;
    EXPECT_EQ((a + b).attack, 1.1F + 1.2F);
    EXPECT_EQ((a - b).attack, 1.1F - 1.2F);
    EXPECT_EQ((a - 1.0F).attack, 1.1F - 1.0F);
    EXPECT_EQ((a - 1.0F).hitPoint, 0.0F);
    BasicStatusRatio product = a;
    product *= b;
    EXPECT_EQ(product.attack, 1.1F * 1.2F);
    BasicStatusRatio quotient = a;
    quotient /= b;
    EXPECT_EQ(quotient.attack, 1.1F / 1.2F);
    BasicStatusRatio scaled = a;
    scaled *= 3.0F;
    EXPECT_EQ(scaled.attack, 1.1F * 3.0F);
    EXPECT_EQ(scaled.defense, 3.0F);
}

TEST(BasicStatusRatioTest, NaNFieldMakesRatiosUnequal)
{
    BasicStatusRatio a;
    a.windAttack = std::numeric_limits<float>::quiet_NaN();
    // NaN differs from itself, so a bytewise comparison would fail here.
    EXPECT_NE(a, a);
    EXPECT_EQ(BasicStatusRatio(), BasicStatusRatio());
}

TEST(BasicStatusRatioTest, ToStringUsesSixSignificantDigitsWhateverTheLocale)
{
    BasicStatusRatio ratio;
    ratio.hitPoint = 1.5F;
    ratio.darkResistance = 0.1234567F;
    // Returns null if this locale is not installed; the checks then still hold but meet no decimal
    // comma.
    const char* previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
    const std::string text = ratio.toString();
    if (previous != nullptr) {
        std::setlocale(LC_ALL, "C");
    }
    EXPECT_EQ(text.rfind("HitPoint: 1.5, EnergyPoint: 1, Attack: 1, ", 0), 0U) << text;
    EXPECT_NE(text.find(", DarkResistance: 0.123457"), std::string::npos) << text;
    // Ending in the last digit shows that no separator follows the final field.
    EXPECT_EQ(text.back(), '7');
}

} // namespace
} // namespace gmcl
} // namespace common
