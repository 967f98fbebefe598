/*
 * Checks the shared protocol types against literal bytes, sizes, texts and limits, so that a
 * change of field order, width, name or bound shows up as a failure. Most tests build a value,
 * encode it and compare the result with words put together by hand; others read JSON or a
 * tavol::Pack and expect a particular exception. Constructors, assignment, isValid and the readers
 * do not check the same things, and several tests fix which of them refuses a bad value.
 */
#include "protocol/common.h"
#include "support/Bytes.h"
#include "support/FormChecks.h"

#include "corelib/json/JSON.h"
#include "protocol/runtime/PairValue.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace GmClProto::testing {
namespace {

using tavol::JSON;

// Appends the part the given number of times; zero or fewer gives an empty result.
Bytes repeated(const Bytes& part, int times)
{
    Bytes all;
    for (int index = 0; index < times; ++index) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(ItemInfoOneTest, DefaultIsTheFixedPartOfTenHundredFiftyBytes)
{
    const t_ItemInfoOne item;
    // A default item has empty strings and lists, so this size is its fixed-width fields plus a
    // four-byte count for each of those. Adding or removing a field changes the number.
    EXPECT_EQ(item.getActualSize(), 1050u);
    EXPECT_EQ(encoded(item).size(), 1050u);
    EXPECT_NO_THROW(item.isValid());
}

TEST(ItemInfoOneTest, ActualSizeGrowsWithStringsAndListEntries)
{
    t_ItemInfoOne item;
    item.strName = "abc";
    item.arrModels.add(t_ItemModel(1, 2));
    // Three characters and one model of two four-byte numbers: 1050 + 3 + 8 = 1061.
    EXPECT_EQ(item.getActualSize(), 1061u);
    EXPECT_EQ(encoded(item).size(), 1061u);

    item.skills.add(t_PrefixSkillOne("ab", 1, 2, 3, 4, 5, 6));
    item.core_info.skills.add(t_CoreSkillDetail("x", 1, 2));
    item.arrCoreDetail.add(t_AttachCoreDetail(1, "core", 2, 3, 0.5f, 0.25f));
    item.item_specific_antibuff.add(item_specific_antibuff_t(7, "abc"));
    item.potential_power_table.add(potential_power_t(1, 2));
    item.fusion_target_category_restrictions.add(9);
    item.skill_material_target_restrictions.add(skill_material_target_restriction_t(2));
    item.sixth_sense_coins_those_are_received_when_the_item_was_sold.add(sixth_sense_coin_t(1, 5));
    // In each bracket the first number is the entry's fixed part and the second its string bytes.
    // The prefix skill, for example, has six numbers and a string length, 6 * 4 + 4 = 28, plus 2
    // for its text. The whole sum is 1167.
    const unsigned int expected = 1061 + (28 + 2) + (12 + 1) + (24 + 4) + (8 + 3) + 8 + 4 + 4 + 8;
    EXPECT_EQ(item.getActualSize(), expected);
    EXPECT_EQ(encoded(item).size(), expected);
}

TEST(ItemInfoOneTest, BoolsTakeOneByteSoFieldsAreUnaligned)
{
    t_ItemInfoOne item;
    item.bRecommendEquip = true;
    item.iPrefix = 0x04030201;
    const Bytes bytes = encoded(item);
    // The flag is the single byte at offset 72, so the prefix starts at 73, which is not a
    // multiple of four. Code that picks fields out of these bytes cannot rely on aligned access.
    EXPECT_EQ(bytes[72], 0x01);
    EXPECT_EQ(Bytes(bytes.begin() + 73, bytes.begin() + 77), (Bytes{1, 2, 3, 4}));
    // Five bytes are set, one by the flag and four by the prefix. The rest being zero also shows
    // that no other field has a default that encodes to something else.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), 1050 - 5);
}

TEST(ItemInfoOneTest, JsonFormHasEveryFieldAndNeedsThemAll)
{
    const JSON::Value object = t_ItemInfoOne().toObject();
    // The count of members has to be raised or lowered together with the record's fields.
    EXPECT_EQ(object.getObject().size(), 59u);
    EXPECT_EQ(
        object.get(tavol::string("sixth_sense_coins_those_are_received_when_the_item_was_sold")).getType(),
        JSON::Value::ArrayType);
    EXPECT_NO_THROW(t_ItemInfoOne::createByObject(object));
    JSON::Value withoutCost = object;
    // Removing a single member is enough to make the read fail; there is no fallback to the
    // default value.
    withoutCost.getObject().erase("cost");
    EXPECT_THROW(t_ItemInfoOne::createByObject(withoutCost), tavol::CantCreateByObjectException);
}

TEST(ItemInfoOneTest, AssignmentValidatesNestedLists)
{
    t_ItemInfoOne source;
    // Seventeen models are over the list's limit, yet add accepts them without complaint.
    for (int index = 0; index < 17; ++index) {
        source.arrModels.add(t_ItemModel(index, index));
    }
    // Copy construction takes the oversized list as it is, whereas the assignment below validates
    // and throws. Replacing one with the other therefore changes where a bad item is noticed.
    t_ItemInfoOne copy(source);
    EXPECT_EQ(copy.arrModels.get().size(), 17u);
    t_ItemInfoOne target;
    EXPECT_THROW(target = source, tavol::ValidationErrorException);
    EXPECT_THROW(source.isValid(), tavol::ValidationErrorException);
}

TEST(IdentifierTest, HalvesAreSignedAndTheUpperComesFirst)
{
    const t_ItemUID item(0, -1);
    EXPECT_EQ(encoded(item), (Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(item.toString(), "{ \"high\" : 0, \"low\" : -1}");

    // The value has 1 in its upper 32 bits and 0xFFFFFFFF in its lower, which reads as -1 in a
    // signed half.
    const t_CUID character = pairFromUInt64<t_CUID>(0x1FFFFFFFFu);
    EXPECT_EQ(character.high, 1);
    EXPECT_EQ(character.low, -1);
    // Going back, the lower half must be widened as unsigned. Sign extension of -1 would fill the
    // upper half with ones and lose the 1 stored there.
    EXPECT_EQ(toUInt64(character), 0x1FFFFFFFFu);
    EXPECT_EQ(encoded(ObjectUID(1, -1)), encoded(character));
    EXPECT_EQ(encoded(t_ScriptUID(1, -1)), encoded(character));

    EXPECT_EQ(encoded(t_CUIDList()), word(0));
}

TEST(CommonTypesTest, TimeAndVolumeForms)
{
    const GmClProto::time_t time(1, 2);
    EXPECT_EQ(encoded(time), concat({word(1), word(2)}));
    // The text form puts a space after the opening brace but none before the closing one, and
    // these comparisons depend on that exact spacing.
    EXPECT_EQ(time.toString(), "{ \"upper\" : 1, \"lower\" : 2}");
    EXPECT_EQ(t_ModelVolume(3, 4).toString(), "{ \"x\" : 3, \"y\" : 4}");
    EXPECT_EQ(encoded(t_ModelVolume(3, 4)), concat({word(3), word(4)}));
    EXPECT_EQ(GmClProto::time_t::createByObject(parsed("{\"upper\":1,\"lower\":2}")).lower, 2u);
}

TEST(StatusTest, BasicStatusKeepsNegativeValues)
{
    t_GmBasicStatus status;
    status.hitPoint = -1;
    status.darkResistance = -2;
    EXPECT_NO_THROW(status.isValid());
    const Bytes bytes = encoded(status);
    // Twenty-one fields of four bytes each.
    ASSERT_EQ(bytes.size(), 84u);
    // The first and last words are the two fields set above, -1 and -2 in two's complement, so
    // this also fixes both ends of the field order.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), word(0xFFFFFFFF));
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), word(0xFFFFFFFE));
    EXPECT_EQ(status.toString().substr(0, 40), "{ \"hitPoint\" : -1, \"energyPoint\" : 0, \"a");
}

TEST(StatusTest, RatioDefaultsToZeroAndWritesFloats)
{
    const t_GmBasicStatusRatio zero;
    // A default ratio is zero in each field, not the neutral 1.0, so code that multiplies by it
    // has to fill it first.
    EXPECT_EQ(encoded(zero), Bytes(84, 0));
    t_GmBasicStatusRatio neutral;
    // Sets the fields through their member pointers, so a newly added field is covered here
    // without being named, though the expected count of 21 below would need to change.
    runtime::forEachField<t_GmBasicStatusRatio>([&](const auto& field) { neutral.*field.member = 1.0f; });
    // 1.0f is 0x3F800000, written lowest byte first.
    EXPECT_EQ(encoded(neutral), repeated({0x00, 0x00, 0x80, 0x3F}, 21));

    JSON::Value withoutDark = neutral.toObject();
    withoutDark.getObject().erase("darkResistance");
    EXPECT_THROW(t_GmBasicStatusRatio::createByObject(withoutDark), tavol::CantCreateByObjectException);
    JSON::Value withText = neutral.toObject();
    // Text that looks like a number is not converted.
    withText.getObject()["attack"] = JSON::Value("1.0");
    EXPECT_THROW(t_GmBasicStatusRatio::createByObject(withText), tavol::CantCreateByObjectException);
}

TEST(StatusTest, PassiveEnhancementIsThreeStatusRecordsBackToBack)
{
    // Three records of 84 bytes, with no count or padding between them.
    EXPECT_EQ(encoded(t_PassiveStatusEnhancement()).size(), 252u);
}

TEST(SkillTest, CoreInfoWritesItsSkillCountBeforeTheBonus)
{
    t_GmCoreInfo info;
    info.uniform_bonus = 0.5f;
    // The two status parts are 84 + 252 zero bytes, then comes the empty list's count, and last
    // 0.5f, which is 0x3F000000. The bonus moves back as skills are added.
    EXPECT_EQ(encoded(info), concat({Bytes(84 + 252, 0), word(0), {0x00, 0x00, 0x00, 0x3F}}));

    t_arrCoreSkillDetail skills;
    for (int index = 0; index < 9; ++index) {
        skills.add(t_CoreSkillDetail("s", 1, 1));
    }
    // The constructor stores nine skills unchecked; the limit is applied when isValid descends
    // into the list.
    const t_GmCoreInfo overfull(t_GmBasicStatus(), t_PassiveStatusEnhancement(), skills, 0.0f);
    EXPECT_THROW(overfull.isValid(), tavol::ValidationErrorException);
}

TEST(SkillTest, NamePrefixForms)
{
    // The text form prints the enum by name and the message without quotes, so unlike the JSON
    // form it cannot be parsed back as JSON.
    EXPECT_EQ(name_prefix_t(name_prefix_category_t(1), "Abc").toString(),
              "{ \"category\" : GROUP, \"message\" : Abc}");
    EXPECT_EQ(name_prefix_t::createByObject(parsed("{\"category\":{\"value\":\"CLAN\"},\"message\":\"\"}"))
                  .category.value,
              name_prefix_category_t::CLAN);
    // An enum in JSON is an object with a value member; the bare name is refused.
    EXPECT_THROW(name_prefix_t::createByObject(parsed("{\"category\":\"CLAN\",\"message\":\"\"}")),
                 tavol::CantCreateByObjectException);
    EXPECT_EQ(name_prefix_category_t::getValueByName("FREE"), 3);
    EXPECT_THROW(name_prefix_category_t::getValueByName("free"), tavol::ValidationErrorException);
    // The constructor checks its number at once. FREE is 3 and the highest named value, so 4 and
    // -1 both throw.
    EXPECT_THROW(name_prefix_category_t(4), tavol::ValidationErrorException);
    EXPECT_THROW(name_prefix_category_t(-1), tavol::ValidationErrorException);
}

TEST(RestrictionTest, CharShapeAndCategoryLists)
{
    const arrCharShape shape({1, -2, 3});
    // Each element is followed by a comma, the last one included.
    EXPECT_EQ(shape.toString(), "[1,-2,3,]");
    EXPECT_EQ(arrCharShape().toString(), "[]");

    Bytes area(64, 0);
    tavol::Pack pack{area.data(), nullptr, area.data() + area.size()};
    shape.toObject(pack);
    EXPECT_EQ(Bytes(area.begin(), area.begin() + 16), concat({word(3), word(1), word(0xFFFFFFFE), word(3)}));
    // Reading starts from a second pack at the beginning of the area, independent of where writing
    // left the first.
    tavol::Pack back{area.data(), nullptr, area.data() + area.size()};
    EXPECT_EQ(arrCharShape::createByObject(back).get(), shape.get());

    // Seventeen elements are one count and 17 * 4 bytes, 72 in all, and complete, so only the
    // limit can cause the failure.
    Bytes overMax = word(17);
    for (int index = 0; index < 17; ++index) {
        overMax = concat({overMax, word(index)});
    }
    tavol::Pack overMaxPack{overMax.data(), nullptr, overMax.data() + overMax.size()};
    EXPECT_THROW(arrCharShape::createByObject(overMaxPack), tavol::ValidationErrorException);
    // The list is read to its end before it is refused, which leaves the position after the last
    // element.
    EXPECT_EQ(overMaxPack.position, overMax.data() + overMax.size());
    // The count promises five elements and four follow, so this fails as a parse error and not as
    // a validation error.
    Bytes cut = concat({word(5), word(1), word(2), word(3), word(4)});
    tavol::Pack cutPack{cut.data(), nullptr, cut.data() + cut.size()};
    EXPECT_THROW(arrCharShape::createByObject(cutPack), tavol::IProtocolParseFailedException);

    EXPECT_THROW(fusion_target_category_restrictions_t::createByObject(parsed("[1, \"2\"]")),
                 tavol::CantCreateByObjectException);
    // Fractions are cut off, not rounded: 2.9 becomes 2.
    EXPECT_EQ(fusion_target_category_restrictions_t::createByObject(parsed("[2.9]")).get(),
              (tavol::vector<unsigned int>{2}));
}

TEST(RestrictionTest, EnumsOfTheSharedTables)
{
    EXPECT_THROW(e_VarnisaClientType(4), tavol::ValidationErrorException);
    EXPECT_EQ(e_VarnisaClientType::getValueByName("QLD_CT_PC"), 3);
    EXPECT_EQ(e_VarnisaClientType::QLD_CT_ANDROID, 2);
    EXPECT_NO_THROW(skill_material_target_restriction_t(5));
    EXPECT_THROW(skill_material_target_restriction_t(6), tavol::ValidationErrorException);
    EXPECT_EQ(e_GmClAvatarItemKind::createByObject(parsed("{\"value\":\"AVATAR_ITEM_KIND_FORM\"}")).value, 2);
    // The number 2 is the right value for this enum, but JSON input has to give the name.
    EXPECT_THROW(e_GmClAvatarItemKind::createByObject(parsed("{\"value\":2}")),
                 tavol::CantCreateByObjectException);
    EXPECT_EQ(element_type::getValueByName("FIRE"), 1);
    // Names are matched with their exact case.
    EXPECT_THROW(element_type::getValueByName("Fire"), tavol::ValidationErrorException);
    EXPECT_THROW(element_type::getValueByName("fire"), tavol::ValidationErrorException);
    EXPECT_EQ(element_type::createByObject(parsed("{\"value\":\"FIRE\"}")).value, 1);
    EXPECT_EQ(t_arrItemModel({t_ItemModel(1, 2)}).toString(), "[{ \"iSiteID\" : 1, \"iShapeID\" : 2},]");
    EXPECT_EQ(item_result(9).toString(), "NOT_IMPLEMENTED");
    EXPECT_EQ(item_result::getValueByName("OK"), 0);
    EXPECT_THROW(item_result(10), tavol::ValidationErrorException);
}

TEST(RestrictionTest, ListElementsAreCheckedWhateverTheCount)
{
    skill_material_target_restrictions_t restrictions;
    skill_material_target_restriction_t unnamed;
    // The value is set directly because the constructor would throw for 6. This is how an unnamed
    // enum gets into a list, and isValid has to look at each element to find it, even when the
    // count is within its limit.
    unnamed.value = 6;
    restrictions.add(unnamed);
    EXPECT_THROW(restrictions.isValid(), tavol::ValidationErrorException);
    EXPECT_EQ(skill_material_target_restrictions_t(
                  {skill_material_target_restriction_t(0), skill_material_target_restriction_t(4)})
                  .toString(),
              "[NATIVE0,REWRITABLE1,]");
    EXPECT_EQ(item_specific_antibuff_list_t({item_specific_antibuff_t(7, "abc")}).toString(),
              "[{ \"id\" : 7, \"name\" : abc},]");
    // The count of one entry, then its id, then the length and characters of its name.
    EXPECT_EQ(encoded(item_specific_antibuff_list_t({item_specific_antibuff_t(7, "abc")})),
              concat({word(1), word(7), word(3), {'a', 'b', 'c'}}));
}

} // namespace
} // namespace GmClProto::testing
