#include "protocol/item_fusion_garage/TypeList.h"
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
class ItemFusionGarageRoundTripTest : public ::testing::Test {};

using ItemFusionGarageTypes = FamilyTypes<type_lists::item_fusion_garage>;
TYPED_TEST_SUITE(ItemFusionGarageRoundTripTest, ItemFusionGarageTypes);

constexpr unsigned int kSamples = 40;

TYPED_TEST(ItemFusionGarageRoundTripTest, BinaryFormDecodesToTheSameValueAndItsSize)
{
    RandomValues random(21);
    for (unsigned int sample = 0; sample < kSamples; ++sample) {
        const TypeParam value = random.make<TypeParam>();
        tavol::Buffer buffer(1 << 20);
        const unsigned int written = buffer.push(value);
        EXPECT_EQ(written, buffer.getUsedSize());
        EXPECT_EQ(written, runtime::encodedSize(value));
        TypeParam back;
        EXPECT_EQ(buffer.pop(back), written);
        EXPECT_EQ(buffer.getUsedSize(), 0u);
        EXPECT_TRUE(sameValue(back, value)) << value.toString();
    }
}

TYPED_TEST(ItemFusionGarageRoundTripTest, JsonFormReadsBackTheSameValue)
{
    RandomValues random(22);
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
