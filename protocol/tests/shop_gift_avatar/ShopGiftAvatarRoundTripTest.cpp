#include "protocol/shop_gift_avatar/TypeList.h"
#include "protocol/tests/support/FamilyTypes.h"
#include "protocol/tests/support/RoundTripChecks.h"

#include <gtest/gtest.h>

#include <tuple>

namespace GmClProto::testing {
namespace {

template <class T> class ShopGiftAvatarRoundTripTest : public ::testing::Test {
};

using ShopGiftAvatarTypes = FamilyTypes<type_lists::shop_gift_avatar>;
TYPED_TEST_SUITE(ShopGiftAvatarRoundTripTest, ShopGiftAvatarTypes);

TEST(ShopGiftAvatarTypeListTest, HoldsEveryTypeOfTheFamily)
{
    EXPECT_EQ(std::tuple_size_v<type_lists::shop_gift_avatar>, 93u);
}

TYPED_TEST(ShopGiftAvatarRoundTripTest, BinaryFormDecodesToTheSameValueAndItsSize)
{
    expectBinaryRoundTrips<TypeParam>(23);
}

TYPED_TEST(ShopGiftAvatarRoundTripTest, JsonFormReadsBackTheSameValue)
{
    expectJsonRoundTrips<TypeParam>(24);
}

} // namespace
} // namespace GmClProto::testing
