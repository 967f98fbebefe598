/*
 * Pins down the integer status: conversion to and from the protocol, 32-bit arithmetic, scaling by
 * a ratio, the overall power and the text form. Two rules for large values stand side by side:
 * integer sums and products wrap around, while results that pass through a float truncate toward
 * zero and saturate at the 32-bit limits. The helpers fill all fields alike, so one checked field
 * speaks for a rule applied to the whole object.
 */
#include "item/status/BasicStatus.h"

#include "item/status/BasicStatusRatio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace common {
namespace gmcl {
namespace {

BasicStatus filled(std::int32_t value)
{
    std::array<std::int32_t, BasicStatus::kFieldCount> fields{};
    fields.fill(value);
    BasicStatus status;
    status.setFields(fields);
    return status;
}

BasicStatusRatio filledRatio(float value)
{
    std::array<float, BasicStatus::kFieldCount> fields{};
    fields.fill(value);
    BasicStatusRatio ratio;
    ratio.setFields(fields);
    return ratio;
}

TEST(BasicStatusTest, ConvertsFromAndToTheProtocolInFieldOrder)
{
    GmClProto::t_GmBasicStatus wire;
    wire.hitPoint = 1;
    wire.attack = 3;
    wire.darkResistance = 21;
    const BasicStatus status(wire);
    EXPECT_EQ(status.hitPoint, 1);
    // Field order decides the index: attack is the third field, so index 2, and darkResistance the
    // last of 21, so index 20.
    EXPECT_EQ(status.fields()[2], 3);
    EXPECT_EQ(status.fields()[20], 21);
    EXPECT_EQ(status.toProtocol().darkResistance, 21);
    EXPECT_EQ(BasicStatus(status.toProtocol()), status);
    EXPECT_EQ(BasicStatus(), filled(0));
}

TEST(BasicStatusTest, SumsWrapAroundIn32Bits)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ((filled(kMax) + filled(1)).hitPoint, kMin);
    EXPECT_EQ((filled(kMin) - filled(1)).darkResistance, kMax);
    BasicStatus product = filled(kMax);
    product *= 2;
    // 2147483647 x 2 is 4294967294, which is -2 modulo 2^32.
    EXPECT_EQ(product.attack, -2);
    BasicStatus negated = filled(kMin);
    negated *= -1;
    // The positive counterpart of the minimum does not fit in 32 bits, so it wraps back to the
    // minimum.
    EXPECT_EQ(negated.attack, kMin);
}

TEST(BasicStatusTest, RatioTruncatesTowardZeroAndSaturates)
{
    struct Case {
        std::int32_t value;
        float ratio;
        std::int32_t expected;
    };
    // 7 x (0.9 - 1.0) is about -0.7 and must give 0, where rounding down would give -1. NaN gives
    // 0 and infinity the maximum, cases in which a plain cast to int would be undefined.
    const Case cases[] = {
        {1, 0.999F, 0},
        {-1, 0.999F, 0},
        {7, 0.9F - 1.0F, 0},
        {100, 1.5F, 150},
        {-100, 1.5F, -150},
        {std::numeric_limits<std::int32_t>::max(), 2.0F, std::numeric_limits<std::int32_t>::max()},
        {std::numeric_limits<std::int32_t>::max(), -2.0F, std::numeric_limits<std::int32_t>::min()},
        {5, std::numeric_limits<float>::quiet_NaN(), 0},
        {5, std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((filled(c.value) * filledRatio(c.ratio)).magicAttack, c.expected)
            << c.value << " x " << c.ratio;
    }
    // 12345 lies below 2^24 and is exact as a float, so the neutral ratio returns it unchanged;
    // larger integers may be rounded on the way.
    const BasicStatus any = filled(-12345);
    EXPECT_EQ(any * BasicStatusRatio(), any);
}

TEST(BasicStatusTest, OverallPowerFollowsTheSinglePrecisionSteps)
{
    EXPECT_EQ(BasicStatus().calcOverallPower(), 0);
    BasicStatus hitPointOnly;
    hitPointOnly.hitPoint = 3;
    // 3 / 1.5 = 2, then x 1000 / 1000 for an avoid rate of 0, then x 5 = 10.
    EXPECT_EQ(hitPointOnly.calcOverallPower(), 10);

    // 326 / 3.26f is just below 100 in single precision, unlike the double 3.26.
    BasicStatus defense;
    defense.defense = 326;
    const float d = 326.0F / 3.26F;
    EXPECT_EQ(defense.calcOverallPower(), static_cast<int>(d * 1000.0F / 1000.0F * 5.0F));

    // The rates and the elements are summed as integers first: these sums wrap instead of overflowing floats.
    BasicStatus sums;
    sums.attack = 2;
    sums.hitRate = std::numeric_limits<std::int32_t>::max();
    sums.criticalRate = 1;
    sums.fireAttack = std::numeric_limits<std::int32_t>::max();
    sums.darkAttack = 1;
    // An attack of 2 gives o = 1, and the wrapped rates make offensive about -2147484. With the
    // wrapped elements, total is near -1.07e10, so the result stops at the minimum.
    const float o = 0.0F * 0.5F + 2.0F * 0.5F;
    const float offensive = o * -2147483648.0F / 1000.0F + 0.0F;
    const float total = (-2147483648.0F + (0.0F + offensive)) * 5.0F;
    EXPECT_EQ(sums.calcOverallPower(), std::numeric_limits<std::int32_t>::min());
    EXPECT_LT(total, -2147483648.0F);
}

TEST(BasicStatusTest, OverallPowerSaturatesAtTheLimits)
{
    // The two rates wrap to -2 and the six elements to -6, but the defensive product of about
    // 5.9e15 outweighs both.
    EXPECT_EQ(filled(std::numeric_limits<std::int32_t>::max()).calcOverallPower(),
              std::numeric_limits<std::int32_t>::max());
    BasicStatus lowest;
    lowest.hitPoint = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(lowest.calcOverallPower(), std::numeric_limits<std::int32_t>::min());
    // A negative avoid rate turns a negative defence positive before the limits are reached.
    EXPECT_EQ(filled(std::numeric_limits<std::int32_t>::min()).calcOverallPower(),
              std::numeric_limits<std::int32_t>::max());
}

TEST(BasicStatusTest, ToStringListsTheLabelsInOrder)
{
    BasicStatus status;
    status.hitPoint = 1;
    status.darkResistance = -21;
    EXPECT_EQ(
        status.toString(),
        "HitPoint: 1, EnergyPoint: 0, Attack: 0, Defense: 0, HitRate: 0, AvoidRate: 0, CriticalRate: 0, "
        "MagicAttack: 0, MagicDefense: 0, FireAttack: 0, WaterAttack: 0, WindAttack: 0, EarthAttack: 0, "
        "LightAttack: 0, DarkAttack: 0, FireResistance: 0, WaterResistance: 0, WindResistance: 0, "
        "EarthResistance: 0, LightResistance: 0, DarkResistance: -21");
}

} // namespace
} // namespace gmcl
} // namespace common
