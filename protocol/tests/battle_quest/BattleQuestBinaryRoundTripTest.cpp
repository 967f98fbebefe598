#include "protocol/battle_quest/TypeList.h"
#include "protocol/tests/support/FamilyTypes.h"
#include "protocol/tests/support/RandomValues.h"
#include "protocol/tests/support/ValueEquality.h"

#include "protocol/runtime/BinaryForm.h"

#include <gtest/gtest.h>

#include <tuple>

namespace GmClProto::testing {
namespace {

template <class T>
class BattleQuestBinaryRoundTripTest : public ::testing::Test {};

using BattleQuestTypes = FamilyTypes<type_lists::battle_quest>;
TYPED_TEST_SUITE(BattleQuestBinaryRoundTripTest, BattleQuestTypes);

constexpr unsigned int kSamples = 40;

TEST(BattleQuestTypeListTest, HoldsEveryTypeOfTheFamily)
{
    EXPECT_EQ(std::tuple_size_v<type_lists::battle_quest>, 131u);
}

TYPED_TEST(BattleQuestBinaryRoundTripTest, BinaryFormDecodesToTheSameValueAndItsSize)
{
    RandomValues random(21);
    for (unsigned int sample = 0; sample < kSamples; ++sample) {
        const TypeParam value = random.make<TypeParam>();
        tavol::Buffer buffer(1 << 16);
        const unsigned int written = buffer.push(value);
        EXPECT_EQ(written, buffer.getUsedSize());
        EXPECT_EQ(written, runtime::encodedSize(value));
        TypeParam back;
        EXPECT_EQ(buffer.pop(back), written);
        EXPECT_EQ(buffer.getUsedSize(), 0u);
        EXPECT_TRUE(sameValue(back, value)) << value.toString();
    }
}

} // namespace
} // namespace GmClProto::testing
