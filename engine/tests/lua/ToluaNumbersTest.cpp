/*
 * Checks, one table row per number, which integer toluaInteger yields when a script's double is
 * read as int, unsigned int or unsigned char.
 */
#include "engine/lua/ToluaNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using engine::lua::toluaInteger;

struct IntegerCase {
    double number;
    std::int32_t asInt;
    std::uint32_t asUnsigned;
    unsigned char asByte;
};

class ToluaNumbersTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ToluaNumbersTest, ScriptNumbersBecomeDefinedIntegers)
{
    const IntegerCase& c = GetParam();
    EXPECT_EQ(toluaInteger<int>(c.number), c.asInt);
    EXPECT_EQ(toluaInteger<unsigned int>(c.number), c.asUnsigned);
    EXPECT_EQ(toluaInteger<unsigned char>(c.number), c.asByte);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ToluaNumbersTest,
                         testing::Values(IntegerCase{0.0, 0, 0u, 0}, IntegerCase{7.9, 7, 7u, 7},
                                         IntegerCase{-7.9, -7, 4294967289u, 249},
                                         IntegerCase{255.0, 255, 255u, 255}, IntegerCase{256.0, 256, 256u, 0},
                                         // kEvent_All as a script writes it: every bit.
                                         IntegerCase{4294967295.0, -1, 4294967295u, 255},
                                         IntegerCase{4294967296.0, 0, 0u, 0}, IntegerCase{1e300, 0, 0u, 0},
                                         IntegerCase{std::numeric_limits<double>::infinity(), 0, 0u, 0},
                                         IntegerCase{std::numeric_limits<double>::quiet_NaN(), 0, 0u, 0}));

} // namespace
