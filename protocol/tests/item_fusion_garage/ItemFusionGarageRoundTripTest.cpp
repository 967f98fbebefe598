/*
 * Runs each type of the family's list through two round trips, binary and JSON, and expects the
 * same value back; a type added to that list is covered without any change here.
 */
#include "protocol/item_fusion_garage/TypeList.h"
#include "protocol/tests/support/FamilyTypes.h"
#include "protocol/tests/support/RoundTripChecks.h"

#include <gtest/gtest.h>

#include <tuple>

namespace GmClProto::testing {
namespace {

template <class T> class ItemFusionGarageRoundTripTest : public ::testing::Test {
};

using ItemFusionGarageTypes = FamilyTypes<type_lists::item_fusion_garage>;
TYPED_TEST_SUITE(ItemFusionGarageRoundTripTest, ItemFusionGarageTypes);

TYPED_TEST(ItemFusionGarageRoundTripTest, BinaryFormDecodesToTheSameValueAndItsSize)
{
    expectBinaryRoundTrips<TypeParam>(21, 1 << 20);
}

TYPED_TEST(ItemFusionGarageRoundTripTest, JsonFormReadsBackTheSameValue)
{
    expectJsonRoundTrips<TypeParam>(22);
}

} // namespace
} // namespace GmClProto::testing
