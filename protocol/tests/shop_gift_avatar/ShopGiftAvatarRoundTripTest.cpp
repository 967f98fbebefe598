#include "protocol/shop_gift_avatar/TypeList.h"
#include "protocol/tests/support/FamilyTypes.h"
#include "protocol/tests/support/RandomValues.h"
#include "protocol/tests/support/ValueEquality.h"

#include "corelib/json/JSON.h"
#include "protocol/runtime/BinaryForm.h"

#include <gtest/gtest.h>

#include <iterator>
#include <tuple>

namespace GmClProto::testing {
namespace {

template <class T>
class ShopGiftAvatarRoundTripTest : public ::testing::Test {};

using ShopGiftAvatarTypes = FamilyTypes<type_lists::shop_gift_avatar>;
TYPED_TEST_SUITE(ShopGiftAvatarRoundTripTest, ShopGiftAvatarTypes);

constexpr unsigned int kSamples = 40;

TEST(ShopGiftAvatarTypeListTest, HoldsEveryTypeOfTheFamily)
{
    EXPECT_EQ(std::tuple_size_v<type_lists::shop_gift_avatar>, 93u);
}

TYPED_TEST(ShopGiftAvatarRoundTripTest, BinaryFormDecodesToTheSameValueAndItsSize)
{
    RandomValues random(23);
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

TYPED_TEST(ShopGiftAvatarRoundTripTest, JsonFormReadsBackTheSameValue)
{
    RandomValues random(24);
    for (unsigned int sample = 0; sample < kSamples; ++sample) {
        const TypeParam value = random.make<TypeParam>();
        EXPECT_TRUE(sameValue(TypeParam::createByObject(value.toObject()), value)) << value.toString();

        tavol::string text;
        value.toObject().serialize(std::back_inserter(text));
        tavol::JSON::Value parsed;
        tavol::string error;
        ASSERT_TRUE(tavol::JSON::parse(parsed, text, error)) << error;
        EXPECT_TRUE(sameValue(TypeParam::createByObject(parsed), value)) << text;
    }
}

} // namespace
} // namespace GmClProto::testing
