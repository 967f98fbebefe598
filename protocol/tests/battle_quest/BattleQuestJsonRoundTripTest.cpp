/*
 * Runs the JSON round trip from RoundTripChecks.h on each type in the battle_quest type list, so a
 * type added there is covered without a change here.
 */
#include "protocol/battle_quest/TypeList.h"
#include "protocol/tests/support/FamilyTypes.h"
#include "protocol/tests/support/RoundTripChecks.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

template <class T> class BattleQuestJsonRoundTripTest : public ::testing::Test {
};

using BattleQuestTypes = FamilyTypes<type_lists::battle_quest>;
TYPED_TEST_SUITE(BattleQuestJsonRoundTripTest, BattleQuestTypes);

TYPED_TEST(BattleQuestJsonRoundTripTest, JsonFormReadsBackTheSameValue)
{
    expectJsonRoundTrips<TypeParam>(22);
}

} // namespace
} // namespace GmClProto::testing
