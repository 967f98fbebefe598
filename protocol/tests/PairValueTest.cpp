/*
 * Checks that toUInt64 and pairFromUInt64 are inverse to each other, with the first field of a
 * pair as the upper 32 bits and the second as the lower, for signed and unsigned halves alike.
 */
#include "protocol/runtime/PairValue.h"
#include "protocol/shape.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace GmClProto::testing {
namespace {

using namespace ShapeTest;

TEST(PairValueTest, UpperHalfHoldsTheHighBits)
{
    struct Case {
        int high;
        int low;
        std::uint64_t value;
    };
    // A negative low half must not spread its sign upwards: {0, -1} is 0x00000000FFFFFFFF, while
    // {1, -1} keeps the 1 above it.
    const Case cases[] = {
        {1, 0, 4294967296u},
        {0, -1, 4294967295u},
        {-1, -1, UINT64_MAX},
        {1, -1, 0x1FFFFFFFFu},
        {0x12345678, 0x1ABCDEF0, 0x123456781ABCDEF0u},
    };
    for (const Case& c : cases) {
        const t_Uid uid(c.high, c.low);
        EXPECT_EQ(toUInt64(uid), c.value);
        const t_Uid back = pairFromUInt64<t_Uid>(c.value);
        EXPECT_EQ(back.high, c.high);
        EXPECT_EQ(back.low, c.low);
    }
}

TEST(PairValueTest, UnsignedAndUpperLowerPairsConvertAlike)
{
    EXPECT_EQ(toUInt64(t_Time(1, 2)), 0x100000002u);
    EXPECT_EQ(pairFromUInt64<t_Time>(0xFFFFFFFF00000001u).upper, 0xFFFFFFFFu);
    EXPECT_EQ(pairFromUInt64<t_Restriction>(0xFFFFFFFF00000001u).upper, -1);
    EXPECT_EQ(toUInt64(t_Flags(0x80000000u, 0)), 0x8000000000000000u);
}

} // namespace
} // namespace GmClProto::testing
