#include "protocol/common.h"
#include "support/RandomValues.h"
#include "support/ValueEquality.h"

#include "corelib/json/JSON.h"
#include "protocol/runtime/BinaryForm.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

template <class T>
class CommonRoundTripTest : public ::testing::Test {};

using CommonTypes = ::testing::Types<t_CUID, ObjectUID, t_ScriptUID, t_CUIDList, GmClProto::time_t, t_ModelVolume,
    t_GmBasicStatus, t_GmBasicStatusRatio, t_PassiveStatusEnhancement, potential_power_t, potential_power_table_t,
    element_type, skill_material_target_restriction_t, skill_material_target_restrictions_t, e_VarnisaClientType,
    e_GmClAvatarItemKind, fusion_target_category_restrictions_t, item_specific_antibuff_t,
    item_specific_antibuff_list_t, sixth_sense_coin_t, sixth_sense_coins_t, arrCharShape, t_PrefixSkillOne,
    t_arrPrefixSkill, t_CoreSkillDetail, t_arrCoreSkillDetail, t_AttachCoreDetail, t_arrAttachCoreDetail,
    t_GmCoreInfo, name_prefix_category_t, name_prefix_t, t_ItemUID, t_ItemModel, t_arrItemModel, item_result,
    t_ItemInfoOne>;
TYPED_TEST_SUITE(CommonRoundTripTest, CommonTypes);

constexpr unsigned int kSamples = 40;

TYPED_TEST(CommonRoundTripTest, BinaryFormDecodesToTheSameValueAndItsSize)
{
    RandomValues random(1);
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

TYPED_TEST(CommonRoundTripTest, JsonFormReadsBackTheSameValue)
{
    RandomValues random(2);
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

TEST(ItemInfoOneRoundTripTest, ActualSizeIsTheEncodedSize)
{
    RandomValues random(3);
    for (unsigned int sample = 0; sample < kSamples; ++sample) {
        const t_ItemInfoOne item = random.make<t_ItemInfoOne>();
        tavol::Buffer buffer(1 << 16);
        EXPECT_EQ(buffer.push(item), item.getActualSize());
    }
}

} // namespace
} // namespace GmClProto::testing
