/*
 * Fixes the external forms of the item, skill and favourite records: exact bytes, printed text,
 * JSON members and packed data. A table-driven case checks the default records, and the rest give
 * fields distinct values so that swapped fields show up. Several cases record where the forms
 * disagree on purpose of layout or strictness, for instance which flag bytes count as true or
 * which lists may exceed their maximum. Each case builds its own values, so order does not matter.
 */
#include "protocol/item_fusion_garage.h"
#include "protocol/tests/support/FormChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace GmClProto::testing {
namespace {

using tavol::JSON;

// Type erasure lets records of unrelated types sit in one array; encoding waits until the loop
// calls the function, and the name identifies the failing row.
struct WireSize {
    const char* name;
    std::size_t bytes;
    std::function<Bytes()> encode;
};

TEST(ItemRecordTest, DefaultRecordsTakeTheirWireSize)
{
    const WireSize cases[] = {
        {"t_ItemBoxInfoOne", 4, [] { return encoded(t_ItemBoxInfoOne()); }},
        {"t_ItemMoveParam", 24, [] { return encoded(t_ItemMoveParam()); }},
        {"t_ItemTrushParam", 12, [] { return encoded(t_ItemTrushParam()); }},
        {"item_protection_state", 9, [] { return encoded(item_protection_state()); }},
        {"t_ItemDetail", 69, [] { return encoded(t_ItemDetail()); }},
        {"t_SkillDetail", 32, [] { return encoded(t_SkillDetail()); }},
        {"skill", 12, [] { return encoded(skill()); }},
        {"skill_deriving_ratio", 8, [] { return encoded(skill_deriving_ratio()); }},
        {"t_GmClRecommendEquipStatus", 12, [] { return encoded(t_GmClRecommendEquipStatus()); }},
    };
    for (const WireSize& c : cases) {
        // Comparing with a run of zero bytes checks the size and also that every default field
        // encodes as zero.
        EXPECT_EQ(c.encode(), Bytes(c.bytes, 0)) << c.name;
    }
}

// Maximums are not enforced on received binary lists. The same eleven items are refused by the
// JSON reader further down.
TEST(ItemListTest, ReceivedListsOverTheirMaximumDecodeWhole)
{
    expectDecodedOverMaximum<t_arrItemInfoOne>(11);
    expectDecodedOverMaximum<item_protection_states>(401);
}

// The same name has different numbers in different enums: NOT_FOUND is 2 for protection but 3 for
// favourites, and FORBIDDEN is the reverse. A result code must therefore be read with its own enum
// and never passed between them.
TEST(ItemEnumTest, EachResultEnumKeepsItsOwnNumbering)
{
    EXPECT_EQ(protect_result::getValueByName("FORBIDDEN"), 3);
    EXPECT_EQ(protect_result::getValueByName("NOT_FOUND"), 2);
    EXPECT_EQ(fav_result::getValueByName("FORBIDDEN"), 2);
    EXPECT_EQ(fav_result::getValueByName("NOT_FOUND"), 3);
    EXPECT_EQ(weapon_order_result::getValueByName("FORBIDDEN"), 1);
    EXPECT_STREQ(fav_result::getNameByValue(7), "UNKNOWN");
    EXPECT_EQ(decoded<fav_result>(word(3)).toString(), "NOT_FOUND");
}

// A default mark prints as the start mark, so the sender has to set the end mark explicitly.
TEST(ItemBoxTest, DivideSendMarksAreStartThenEnd)
{
    EXPECT_EQ(e_ItemInfoDevideSendParam::getValueByName("E_ITEM_INFO_DEVIDE_SEND_END"), 1);
    EXPECT_EQ(e_ItemInfoDevideSendParam().toString(), "E_ITEM_INFO_DEVIDE_SEND_START");
    EXPECT_THROW(e_ItemInfoDevideSendParam::getValueByName("e_item_info_devide_send_end"),
                 tavol::ValidationErrorException);
}

TEST(ItemBoxTest, BoxTextAndJsonNameTheBoxType)
{
    const t_ItemBoxInfoOne box(20100);
    EXPECT_EQ(encoded(box), word(20100));
    EXPECT_EQ(box.toString(), "{ \"iBoxType\" : 20100}");
    EXPECT_EQ(box.toObject().get(tavol::string("iBoxType")).getNumber<double>(), 20100.0);
}

// The comma also follows the last entry, so the text of a non-empty list is not strict JSON. An
// empty list prints no comma, and in binary the count of 2 comes before the box types.
TEST(ItemBoxTest, EveryListedBoxIsFollowedByAComma)
{
    EXPECT_EQ(t_arrItemBoxInfoOne().toString(), "[]");
    const t_arrItemBoxInfoOne boxes({t_ItemBoxInfoOne(100), t_ItemBoxInfoOne(20101)});
    EXPECT_EQ(boxes.toString(), "[{ \"iBoxType\" : 100},{ \"iBoxType\" : 20101},]");
    EXPECT_EQ(encoded(boxes), words({2, 100, 20101}));
}

// Resizing through get() avoids the limit check, which allows an oversized list to be written to
// JSON and tried against the reader.
TEST(ItemBoxTest, ElevenItemsFailTheJsonReader)
{
    t_arrItemInfoOne items;
    items.get().resize(11);
    EXPECT_THROW(t_arrItemInfoOne::createByObject(items.toObject()), tavol::CantCreateByObjectException);
}

// All six words differ, so exchanging the two uids, or the box and the count, would fail.
TEST(ItemOperationTest, MoveParamIsTheItemTheBoxTheSwapAndTheCount)
{
    const t_ItemMoveParam move(t_ItemUID(1, 2), 20100, t_ItemUID(3, 4), 5);
    EXPECT_EQ(encoded(move), words({1, 2, 20100, 3, 4, 5}));
}

TEST(ItemOperationTest, TrushParamTextNestsTheUid)
{
    EXPECT_EQ(t_ItemTrushParam(t_ItemUID(), 2).toString(),
              "{ \"uid\" : { \"high\" : 0, \"low\" : 0}, \"iCount\" : 2}");
}

// Each state is an eight-byte uid and a one-byte flag with no padding, so the full list takes 3604
// bytes.
TEST(ItemOperationTest, FourHundredProtectionStatesTakeNineBytesEach)
{
    const item_protection_states states(
        tavol::vector<item_protection_state>(400, item_protection_state(t_ItemUID(), true)));
    EXPECT_EQ(encoded(states).size(), 4u + 400u * 9u);
}

// The flag is the ninth byte. The binary decoder treats any nonzero byte as true, while the packed
// reader accepts only 1, so 0x02 gives true in one form and false in the other.
TEST(ItemOperationTest, ProtectionFlagReadsTrueForAnyByteOnTheWireAndOnlyOneWhenPacked)
{
    for (const unsigned char byte : {0x01, 0x02, 0xFF}) {
        // The cast makes a failure print the byte as a number and not as a character.
        EXPECT_TRUE(decoded<item_protection_state>(concat({words({0, 0}), {byte}})).state) << int(byte);
        PackArea area(16, concat({words({0, 0}), {byte}}));
        EXPECT_EQ(item_protection_state::createByObject(area.pack).state, byte == 0x01) << int(byte);
    }
}

// A JSON 1 is not converted to true; the member must be an actual boolean.
TEST(ItemOperationTest, ProtectionStateNeedsAJsonBoolean)
{
    JSON::Value object = item_protection_state(t_ItemUID(1, 2), true).toObject();
    EXPECT_TRUE(item_protection_state::createByObject(object).state);
    object.getObject()[tavol::string("state")] = JSON::Value(1);
    EXPECT_THROW(item_protection_state::createByObject(object), tavol::CantCreateByObjectException);
}

// The three characters raise the default 69 bytes to 72. The first string's length is at offset 16
// and its characters follow immediately, which shifts every later field, so ulGuild is checked
// from the end.
TEST(ItemDetailTest, DetailStringsFollowTheirCounts)
{
    t_ItemDetail detail;
    detail.strName = "ab";
    detail.strAvatarName = "c";
    detail.ulGuild = 9;
    const Bytes bytes = encoded(detail);
    ASSERT_EQ(bytes.size(), 72u);
    EXPECT_EQ(Bytes(bytes.begin() + 16, bytes.begin() + 22), concat({word(2), {'a', 'b'}}));
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), word(9));
}

// The C++ literal "e\\nf" is four characters, including a real backslash. Decoding must keep the
// backslash and the n, not turn them into a line break.
TEST(ItemDetailTest, SkillDetailIsThirtyTwoBytesAndItsStrings)
{
    const t_SkillDetail detail(1, "n", "e\\nf", 2, 3, 4, 5, 6);
    EXPECT_EQ(encoded(detail).size(), 32u + 1u + 4u);
    EXPECT_EQ(decoded<t_SkillDetail>(encoded(detail)).strExplain, "e\\nf");
}

// The name is printed without quotes, so this text cannot be parsed back as JSON. In binary, four
// characters are added to the 12-byte default.
TEST(ItemDetailTest, SkillTextPrintsTheNameBareAndTheLevelShort)
{
    const skill fire(7, "Fire", 1.5f);
    EXPECT_EQ(fire.toString(), "{ \"id\" : 7, \"name\" : Fire, \"level\" : 1.5}");
    EXPECT_EQ(encoded(fire).size(), 16u);
}

TEST(ItemDetailTest, SkillJsonMembersNeedTheirTypes)
{
    const skill fire(7, "Fire", 1.5f);
    const char* const wrongMembers[] = {"name", "id", "level"};
    // A fresh object is made for each member so that only one is wrong at a time. The name gets a
    // number, and the numeric members get a string that looks like one, which must not be
    // converted.
    for (const char* member : wrongMembers) {
        JSON::Value object = fire.toObject();
        object.getObject()[tavol::string(member)] =
            tavol::string(member) == "name" ? JSON::Value(3) : JSON::Value("3");
        EXPECT_THROW(skill::createByObject(object), tavol::CantCreateByObjectException) << member;
    }
}

// The packed form carries a count before the values, which lets the reader find the end. An empty
// table still writes that count as zero.
TEST(ItemTableTest, ExperienceTablePacksItsCount)
{
    const item_exp2level_table table({0, 100, 250});
    PackArea area(64);
    table.toObject(area.pack);
    EXPECT_EQ(area.written(), words({3, 0, 100, 250}));
    EXPECT_EQ(packedAndRead(table).get(), (tavol::vector<unsigned int>{0, 100, 250}));

    PackArea empty(64);
    item_exp2level_table().toObject(empty.pack);
    EXPECT_EQ(empty.written(), word(0));
}

TEST(ItemTableTest, ExperienceTableTextAndJsonAreNumbers)
{
    EXPECT_EQ(item_exp2level_table({0, 100, 250}).toString(), "[0,100,250,]");
    EXPECT_THROW(item_exp2level_table::createByObject(parsed("[0,\"100\"]")),
                 tavol::CantCreateByObjectException);
    EXPECT_THROW(item_exp2level_table::createByObject(parsed("{}")), tavol::CantCreateByObjectException);
    // The largest unsigned value must survive the JSON reader; converting through a signed 32-bit
    // integer would lose it.
    EXPECT_EQ(item_exp2level_table::createByObject(parsed("[4294967295]")).get().front(), 4294967295u);
}

// This record uses "iRarity", whereas other records spell it "rarelity" or "iRarelity". The reader
// does not treat the spellings as equal, so renaming the key would reject existing data.
TEST(ItemTableTest, RecommendEquipStatusSpellsRarityItsOwnWay)
{
    const t_GmClRecommendEquipStatus row(3, 10, 20);
    EXPECT_EQ(row.toString(), "{ \"iRarity\" : 3, \"iScaleMin\" : 10, \"iScaleMax\" : 20}");
    EXPECT_EQ(t_GmClRecommendEquipStatus::createByObject(
                  parsed("{\"iRarity\":3,\"iScaleMin\":10,\"iScaleMax\":20}"))
                  .iRarity,
              3);
    EXPECT_THROW(t_GmClRecommendEquipStatus::createByObject(
                     parsed("{\"iRarelity\":3,\"iScaleMin\":10,\"iScaleMax\":20}")),
                 tavol::CantCreateByObjectException);
}

TEST(ItemTableTest, DerivingRatioIsTheRarityThenTheRatio)
{
    // 0x3E800000 is the IEEE 754 bit pattern of 0.25f.
    EXPECT_EQ(encoded(skill_deriving_ratio(4, 0.25f)), words({4, 0x3E800000}));
}

// Index, name length, job and six list counts are nine words, or 36 bytes, and the one-letter name
// makes 37. Adding a weapon inserts its uid after the second list count, leaving four empty lists
// behind it.
TEST(FavouriteTest, NamedSetWithEmptyListsTakesThirtySevenBytes)
{
    fav_set set;
    set.name = "A";
    EXPECT_EQ(encoded(set).size(), 37u);
    set.job = 0xFFFFFFFFu;
    set.weapons.add(t_ItemUID(1, 2));
    EXPECT_EQ(
        encoded(set),
        concat({word(0), word(1), {'A'}, word(0xFFFFFFFFu), word(0), words({1, 1, 2}), words({0, 0, 0, 0})}));
}

TEST(FavouriteTest, JsonMembersAreTheNineFieldsWithUidArrays)
{
    fav_set set;
    set.shapes.add(t_ItemUID(5, 6));
    const JSON::Value object = set.toObject();
    const char* const members[] = {"index",
                                   "name",
                                   "job",
                                   "items",
                                   "weapons",
                                   "auxiliaries",
                                   "shapes",
                                   "auxiliaries_for_protectors",
                                   "auxiliaries_for_accessories"};
    // The size check catches an extra member and the loop catches a missing one, so together they
    // fix the exact set of names.
    EXPECT_EQ(object.getObject().size(), std::size(members));
    for (const char* member : members) {
        EXPECT_NE(object.get(tavol::string(member)).getType(), JSON::Value::NullType) << member;
    }
    const JSON::Value& shape = object.get(tavol::string("shapes")).get(0u);
    EXPECT_EQ(shape.get(tavol::string("low")).getNumber<double>(), 6.0);
}

// Assignment validates the lists and throws at 51 entries, but the index has already been copied
// by then. A target whose assignment failed is therefore not left as it was.
TEST(FavouriteTest, AssigningASetChecksItsLists)
{
    fav_set source;
    source.index = 4;
    source.auxiliaries.get().resize(51);
    EXPECT_THROW(source.isValid(), tavol::ValidationErrorException);
    fav_set target;
    EXPECT_THROW(target = source, tavol::ValidationErrorException);
    EXPECT_EQ(target.index, 4u);
}

} // namespace
} // namespace GmClProto::testing
