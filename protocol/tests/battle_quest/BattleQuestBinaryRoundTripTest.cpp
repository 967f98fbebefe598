/*
 * Runs the binary round trip from RoundTripChecks.h on each type in the battle_quest type list,
 * with one test case generated per type.
 */
#include "protocol/battle_quest/TypeList.h"
#include "protocol/tests/support/FamilyTypes.h"
#include "protocol/tests/support/RoundTripChecks.h"

#include <gtest/gtest.h>

#include <tuple>

namespace GmClProto::testing {
namespace {

template <class T> class BattleQuestBinaryRoundTripTest : public ::testing::Test {
};

using BattleQuestTypes = FamilyTypes<type_lists::battle_quest>;
TYPED_TEST_SUITE(BattleQuestBinaryRoundTripTest, BattleQuestTypes);

TEST(BattleQuestTypeListTest, HoldsEveryTypeOfTheFamily)
{
    // Adding a type to the list or removing one requires changing this count with it.
    EXPECT_EQ(std::tuple_size_v<type_lists::battle_quest>, 131u);
}

TYPED_TEST(BattleQuestBinaryRoundTripTest, BinaryFormDecodesToTheSameValueAndItsSize)
{
    expectBinaryRoundTrips<TypeParam>(21);
}

} // namespace
} // namespace GmClProto::testing
