/*
 * Compares StatusCalculator with a second implementation of the same formulas on 10000 rounds of
 * seeded random input. Each round draws one Input, copies it into the parameter structs, and
 * checks the item status, the overall power and the character status against the array functions
 * here. The order of the float steps and the places of truncation are part of the expected result,
 * so a formula that is merely equal on paper can fail. Two small tests then cover neutral
 * parameters and separate truncation.
 */
#include "item/status/StatusCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace common {
namespace gmcl {
namespace {

// An independent reference: plain arrays, every single-precision step stored through a volatile so
// that it is rounded on its own, integer steps in 64 bits reduced modulo 2^32.
constexpr std::size_t kN = BasicStatus::kFieldCount;
using Ints = std::array<std::int32_t, kN>;
using Floats = std::array<float, kN>;

// Keeps the low 32 bits and copies their pattern into a signed integer, which avoids a signed
// overflow or an out-of-range conversion. For example, 2147483648 becomes -2147483648.
std::int32_t wrap(std::int64_t value)
{
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
    std::int32_t result = 0;
    std::memcpy(&result, &low, sizeof result);
    return result;
}

// Casting NaN or an out-of-range float to an integer is undefined, so these cases are settled
// before the cast. The upper bound is 2^31 because the integer maximum itself has no exact float.
std::int32_t truncate(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0F) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -2147483648.0F) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

Ints add(const Ints& a, const Ints& b)
{
    Ints r{};
    for (std::size_t i = 0; i < kN; ++i) {
        // The cast widens the addition to 64 bits; two 32-bit operands could overflow before
        // wrap() sees the sum.
        r[i] = wrap(static_cast<std::int64_t>(a[i]) + b[i]);
    }
    return r;
}

Ints sub(const Ints& a, const Ints& b)
{
    Ints r{};
    for (std::size_t i = 0; i < kN; ++i) {
        r[i] = wrap(static_cast<std::int64_t>(a[i]) - b[i]);
    }
    return r;
}

// With minus = 1.0 the result is only what the ratio adds, with 0.0 the whole product. Each field
// truncates here, before anything is summed: 7 at a ratio of 1.1 gives 0 or 7.
Ints times(const Ints& s, const Floats& ratio, float minus)
{
    Ints r{};
    for (std::size_t i = 0; i < kN; ++i) {
        volatile float factor = ratio[i] - minus;
        volatile float product = static_cast<float>(s[i]) * factor;
        r[i] = truncate(product);
    }
    return r;
}

struct Input {
    Ints base{};
    Ints core{};
    Floats coreRatio{};
    Ints coreAdd{};
    Ints passiveAdd{};
    Floats passiveRatio{};
    Ints transform{};
    Floats jobRatio{};
    Ints jobAdd{};
    Ints sixthStatus{};
    Floats sixthRatio{};
    float uniform = 1.0F;
};

// Core and base are added first, and the passive skill works on that sum. The job, uniform, sixth
// sense and core ratio terms all scale the bare base instead, so they do not build on each other.
Ints referenceItemStatus(const Input& in)
{
    Ints s = add(in.base, in.core);
    for (std::size_t i = 0; i < 15; ++i) {
        // The 32-bit minimum marks a field without a fixed value, so it cannot itself serve as
        // one.
        if (in.transform[i] != std::numeric_limits<std::int32_t>::min()) {
            s[i] = in.transform[i];
        } else {
            volatile float product = static_cast<float>(s[i]) * in.passiveRatio[i];
            volatile float sum = static_cast<float>(in.passiveAdd[i]) + product;
            // Truncation comes once, after the sum: 3 + 10 x 1.25 = 15.5 gives 15.
            s[i] = truncate(sum);
        }
    }
    s = add(s, add(times(in.base, in.jobRatio, 1.0F), in.jobAdd));
    Floats uniform{};
    uniform.fill(in.uniform);
    const Ints u = times(in.base, uniform, 1.0F);
    // The ratio is applied in full and the base taken away afterwards, so a ratio of 1 with no
    // flat status adds nothing, as long as the base is exact as a float.
    const Ints v = sub(add(in.sixthStatus, times(in.base, in.sixthRatio, 0.0F)), in.base);
    const Ints w = add(times(in.base, in.coreRatio, 1.0F), in.coreAdd);
    // Wrapping addition gives the same result in any grouping, so the order of these terms does
    // not matter, unlike that of the float steps.
    return add(add(add(s, u), v), w);
}

// The defensive part is (hit points / 1.5 + both defenses / 3.26) x (avoid rate + 1000) / 1000.
// The offensive part is the mean of both attacks x (hit rate + critical rate) / 1000. The six
// elemental attacks are added and the total is multiplied by 5.
std::int32_t referenceOverallPower(const Ints& f)
{
    volatile float a = static_cast<float>(f[0]) / 1.5F;
    volatile float b = static_cast<float>(f[3]) / 3.26F;
    volatile float c = static_cast<float>(f[8]) / 3.26F;
    volatile float d = a + b;
    d = d + c;
    volatile float avoid = static_cast<float>(f[5]) + 1000.0F;
    volatile float defensive = d * avoid;
    defensive = defensive / 1000.0F;
    volatile float m = static_cast<float>(f[7]) * 0.5F;
    volatile float at = static_cast<float>(f[2]) * 0.5F;
    volatile float o = m + at;
    volatile float offensive = o * static_cast<float>(wrap(static_cast<std::int64_t>(f[4]) + f[6]));
    offensive = offensive / 1000.0F;
    // Adding zero can only turn a negative zero positive, so it never changes the truncated
    // result.
    offensive = offensive + 0.0F;
    std::int64_t elements = 0;
    for (std::size_t i = 9; i < 15; ++i) {
        elements = wrap(elements + f[i]);
    }
    volatile float inner = defensive + offensive;
    volatile float total = static_cast<float>(elements) + inner;
    total = total * 5.0F;
    return truncate(total);
}

// Takes raw engine output with a modulo, since the standard fixes the mt19937 sequence but not the
// results of its distribution classes. Each draw advances the same engine, so adding or reordering
// a draw changes all values after it.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : m_engine(seed) {}

    std::int32_t value()
    {
        // A tenth of the values sit at or next to the 32-bit limits.
        const std::uint32_t pick = m_engine() % 10;
        if (pick == 0) {
            const std::int32_t edges[] = {std::numeric_limits<std::int32_t>::max(),
                                          std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max() - 1, -1, 0};
            return edges[m_engine() % 5];
        }
        // The cast comes before the subtraction because the engine's output is unsigned; the range
        // is -100000 to 100000.
        return static_cast<std::int32_t>(m_engine() % 200001) - 100000;
    }

    float ratio()
    {
        const std::uint32_t pick = m_engine() % 20;
        if (pick == 0) {
            return 1.0F;
        }
        if (pick == 1) {
            return 1.0e9F;
        }
        // Steps of 0.001 from -1.0 to 3.0, so negative ratios occur too. The 1.0e9 above pushes
        // most products past the integer limits.
        return static_cast<float>(m_engine() % 4001) / 1000.0F - 1.0F;
    }

    Ints ints()
    {
        Ints r{};
        for (std::int32_t& v : r) {
            v = value();
        }
        return r;
    }

    Floats floats()
    {
        Floats r{};
        for (float& v : r) {
            v = ratio();
        }
        return r;
    }

    Ints transform()
    {
        Ints r{};
        for (std::int32_t& v : r) {
            // About three fields in four get the marker for no fixed value, so both branches of
            // the passive step are exercised.
            v = m_engine() % 4 == 0 ? value() : std::numeric_limits<std::int32_t>::min();
        }
        return r;
    }

private:
    std::mt19937 m_engine;
};

BasicStatus toStatus(const Ints& f)
{
    BasicStatus s;
    s.setFields(f);
    return s;
}

BasicStatusRatio toRatio(const Floats& f)
{
    BasicStatusRatio r;
    r.setFields(f);
    return r;
}

TEST(StatusCalculatorTest, SeededItemStatusesEqualTheSinglePrecisionReference)
{
    // The fixed seed repeats the same rounds on every run, so the round number in a failure
    // message is enough to find the input again.
    Generator generator(20261229U);
    for (int round = 0; round < 10000; ++round) {
        Input in;
        in.base = generator.ints();
        in.core = generator.ints();
        in.coreRatio = generator.floats();
        in.coreAdd = generator.ints();
        in.passiveAdd = generator.ints();
        in.passiveRatio = generator.floats();
        in.transform = generator.transform();
        in.jobRatio = generator.floats();
        in.jobAdd = generator.ints();
        in.sixthStatus = generator.ints();
        in.sixthRatio = generator.floats();
        in.uniform = generator.ratio();

        ItemStatusParameter parameter;
        parameter.coreStatus = toStatus(in.core);
        parameter.corePassiveSkillEnhancement.statusRatio = toRatio(in.coreRatio);
        parameter.corePassiveSkillEnhancement.additionalStatus = toStatus(in.coreAdd);
        parameter.passiveSkillEnhancement.additionalStatus = toStatus(in.passiveAdd);
        parameter.passiveSkillEnhancement.statusRatio = toRatio(in.passiveRatio);
        parameter.passiveSkillEnhancement.transformStatus = toStatus(in.transform);
        parameter.jobAbilityEnhancement.statusRatio = toRatio(in.jobRatio);
        parameter.jobAbilityEnhancement.additionalStatus = toStatus(in.jobAdd);
        parameter.sixthSenseStatus = toStatus(in.sixthStatus);
        parameter.sixthSenseRatio = toRatio(in.sixthRatio);

        const BasicStatus base = toStatus(in.base);
        const BasicStatus result = StatusCalculator::calcItemStatus(base, parameter, in.uniform);
        ASSERT_EQ(result.fields(), referenceItemStatus(in)) << "round " << round;
        ASSERT_EQ(result.calcOverallPower(), referenceOverallPower(result.fields())) << "round " << round;
        ASSERT_EQ(base.calcOverallPower(), referenceOverallPower(in.base)) << "round " << round;

        CharacterStatusParameter character;
        character.jobAbilityEnhancement = parameter.jobAbilityEnhancement;
        character.sixthSenseJobAbilityEnhancement.additionalStatus = parameter.sixthSenseStatus;
        character.sixthSenseJobAbilityEnhancement.statusRatio = parameter.sixthSenseRatio;
        // Unlike the item formula, the flat job bonus is added before scaling and the ratio is
        // applied in full.
        const Ints job = times(add(in.base, in.jobAdd), in.jobRatio, 0.0F);
        const Ints sixth = sub(add(in.sixthStatus, times(in.base, in.sixthRatio, 0.0F)), in.base);
        ASSERT_EQ(StatusCalculator::calcCharacterStatus(base, character).fields(), add(job, sixth))
            << "round " << round;
    }
}

TEST(StatusCalculatorTest, NeutralParametersGiveTheBaseStatus)
{
    BasicStatus base;
    base.attack = 120;
    base.fireResistance = -4;
    EXPECT_EQ(StatusCalculator::calcItemStatus(base, ItemStatusParameter(), 1.0F), base);
    EXPECT_EQ(StatusCalculator::calcCharacterStatus(base, CharacterStatusParameter()), base);
}

TEST(StatusCalculatorTest, EachProductTruncatesOnItsOwn)
{
    BasicStatus base;
    base.attack = 7;
    ItemStatusParameter parameter;
    parameter.jobAbilityEnhancement.statusRatio.attack = 1.1F;
    parameter.corePassiveSkillEnhancement.statusRatio.attack = 1.1F;
    // The sixth sense product is 7.7, cut to 7 before the base of 7 is taken away.
    parameter.sixthSenseRatio.attack = 1.1F;
    // Three terms of 0.7 each: 7 + 0 + 0 + (7 - 7) + 0, never 9.
    EXPECT_EQ(StatusCalculator::calcItemStatus(base, parameter, 1.1F).attack, 7);
}

} // namespace
} // namespace gmcl
} // namespace common
