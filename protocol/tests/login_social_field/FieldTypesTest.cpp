/*
 * Pins the exact bytes, text and JSON of the field, warp, map, location and weather types, chiefly
 * by comparing encoded(value) with words joined by concat. The expected bytes show integers as
 * four bytes, least significant first, bools as one byte, and strings and lists as a count word
 * followed by their contents, with no padding anywhere. Bounds and enum values are enforced by
 * isValid(), which throws tavol::ValidationErrorException. Assigning a member or calling add()
 * does not check, so the tests put a bad value in that way and then validate.
 */
#include "protocol/login_social_field.h"
#include "protocol/tests/support/FormChecks.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

TEST(FieldTypesTest, EnumFormsUseTheirNames)
{
    EXPECT_EQ(e_DisappearReason(7).toString(), "TREASURE_GET_OTHER");
    EXPECT_EQ(e_DisappearReason(7).toObject(), parsed("{\"value\":\"TREASURE_GET_OTHER\"}"));
    EXPECT_EQ(e_WarpReason::createByObject(parsed("{\"value\":\"QUEST_END_FAILURE\"}")).value, 7);
    // Names are matched with their case, so the lower-case spelling of a known name is refused
    // rather than mapped to some default.
    EXPECT_THROW(e_WarpReason::createByObject(parsed("{\"value\":\"quest_end_failure\"}")),
                 tavol::CantCreateByObjectException);
}

TEST(FieldTypesTest, BonusKindAndResultShareAllNamesButOne)
{
    EXPECT_EQ(e_GmClLocationBonusKind::getValueByName("E_GMCL_LOCATION_BONUS_RESERVED1"), 2);
    EXPECT_EQ(e_GmClLocationBonusResults::getValueByName("E_GMCL_LOCATION_BONUS_RESERVED1"), 2);
    // Value 1 is where the two enums part: the same number carries a different name in each, so a
    // value cannot be moved from one to the other by number.
    EXPECT_STREQ(e_GmClLocationBonusKind::getNameByValue(1), "E_GMCL_LOCATION_BONUS_QUEST_ENCHANT");
    EXPECT_STREQ(e_GmClLocationBonusResults::getNameByValue(1), "E_GMCL_LOCATION_BONUS_SUCCESS");
    EXPECT_THROW(e_GmClLocationBonusKind::getValueByName("E_GMCL_LOCATION_BONUS_SUCCESS"),
                 tavol::ValidationErrorException);
}

TEST(FieldObjectTest, ObjectParamIsFixedSizeWithTheStatusInside)
{
    t_ObjectParamOne param;
    param.ulMask = 0x100;
    param.personalStatus.hitPoint = -1;
    param.HunterRank = 9;
    const Bytes bytes = encoded(param);
    // Eleven words, the 84-byte status and two more words make 44 + 84 + 8 = 136 bytes.
    ASSERT_EQ(bytes.size(), 11 * 4 + 84 + 2 * 4u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), word(0x100));
    // Offset 44 follows the eleven leading words, so finding the -1 of hitPoint there shows that
    // the status is stored inline and begins with that field.
    EXPECT_EQ(Bytes(bytes.begin() + 44, bytes.begin() + 48), word(0xFFFFFFFFu));
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), word(9));
}

TEST(FieldObjectTest, SmallFieldRecords)
{
    EXPECT_EQ(encoded(t_BattleEffectUpdateParam(-2)), word(0xFFFFFFFEu));
    EXPECT_EQ(encoded(t_NpcCanTalkRange(3, 4)), concat({word(3), word(4)}));
    EXPECT_EQ(t_BattleEffectEncountInfo(1, 2).toString(), "{ \"iRarity\" : 1, \"ulLevel\" : 2}");
    EXPECT_EQ(encoded(t_GmMinimap(1, 2, 3, 4, 5)), concat({word(1), word(2), word(3), word(4), word(5)}));
}

TEST(WarpTypesTest, WarpIdPutsItsHighHalfFirst)
{
    const t_WarpUID warp(1, -2);
    EXPECT_EQ(encoded(warp), concat({word(1), word(0xFFFFFFFEu)}));
    EXPECT_EQ(warp.toString(), "{ \"high\" : 1, \"low\" : -2}");
    EXPECT_EQ(warp.toObject(), parsed("{\"high\":1,\"low\":-2}"));
}

TEST(WarpTypesTest, PathIsACountAndEightBytesATile)
{
    EXPECT_EQ(encoded(t_arrGridCoord()), word(0));
    // The count word and 128 tiles of two words each make 4 + 1024 = 1028 bytes.
    EXPECT_EQ(encoded(t_arrGridCoord(tavol::vector<t_GridCoord>(128))).size(), 4 + 128 * 8u);
    EXPECT_EQ(encoded(t_arrGridCoord({t_GridCoord(-1, 2)})), concat({word(1), word(0xFFFFFFFFu), word(2)}));
}

TEST(WarpTypesTest, AreaRecords)
{
    EXPECT_EQ(encoded(t_WarpAreaInfo(1, t_FieldUID(2, 3), 4, t_AreaUID(5, 6), 7, 8)),
              concat({word(1), word(2), word(3), word(4), word(5), word(6), word(7), word(8)}));
    EXPECT_EQ(encoded(t_GmFloatRGB(1.0f, 0.5f, 0.0f)),
              concat({word(0x3F800000u), word(0x3F000000u), word(0)}));
    EXPECT_EQ(t_GmIntRGB(1, -2, 3).toString(), "{ \"R\" : 1, \"G\" : -2, \"B\" : 3}");
    EXPECT_EQ(t_arrBattleField({7, 8}).toObject(), parsed("[7,8]"));
}

TEST(MapTypesTest, BoolsLeaveTheFollowingIntegersUnaligned)
{
    // The bool takes one byte, so the next integer starts at offset 1. Its four distinct bytes
    // would reveal both padding and a reversed byte order.
    EXPECT_EQ(encoded(t_MapOne(true, 0x04030201, "", "", 5, 6, t_FieldArray())),
              concat({{1}, {1, 2, 3, 4}, word(0), word(0), word(5), word(6), word(0)}));
    EXPECT_EQ(encoded(t_FieldOne(t_FieldUID(1, 2), true, "", 0x04030201, 0)),
              concat({word(1), word(2), {1}, word(0), {1, 2, 3, 4}, word(0)}));
    EXPECT_EQ(encoded(MapFieldInfo(1, "", true)), concat({word(1), word(0), {1}}));
}

TEST(MapTypesTest, MapArrayChecksTheFieldsOfEveryMap)
{
    const t_MapOne fullMap(false, 0, "", "", 0, 0, t_FieldArray(tavol::vector<t_FieldOne>(32)));
    t_MapArray maps(tavol::vector<t_MapOne>(32, fullMap));
    EXPECT_NO_THROW(maps.isValid());
    // Both levels hold 32 entries and pass. A 33rd field in the last map alone is caught only if
    // validation goes into every map, not just the outer count or the first element.
    maps.get()[31].arrFields.add(t_FieldOne());
    EXPECT_THROW(maps.isValid(), tavol::ValidationErrorException);

    MapSymbolInfo symbol;
    symbol.fieldInfoArray = MapFieldInfoArray(tavol::vector<MapFieldInfo>(32));
    symbol.fieldInfoArray.add(MapFieldInfo());
    // Here the constructor throws: building the outer list validates its elements, down to the 33
    // fields that symbol accepted through add().
    EXPECT_THROW(MapSymbolInfoArray({symbol}), tavol::ValidationErrorException);
}

TEST(LocationTypesTest, LocationIsSixteenBytes)
{
    const t_CharLocation location(t_CUID(1, 2), t_LatLng(1.0f, 0.5f));
    EXPECT_EQ(encoded(location), concat({word(1), word(2), word(0x3F800000u), word(0x3F000000u)}));
    EXPECT_EQ(location.toString(),
              "{ \"cuid\" : { \"high\" : 1, \"low\" : 2}, \"latlng\" : { \"lat\" : 1, \"lng\" : 0.5}}");
}

TEST(LocationTypesTest, BonusChecksItsKindAndSteps)
{
    t_LocationBonus bonus(e_GmClLocationBonusKind(1), t_LocationBonusRateArray({t_LocationBonusRate(3, 10)}));
    EXPECT_NO_THROW(bonus.isValid());
    EXPECT_EQ(encoded(bonus), concat({word(1), word(1), word(3), word(10)}));
    // The member takes 5 unchecked, and the bonus is refused only when isValid() looks into its
    // kind.
    bonus.kind.value = 5;
    EXPECT_THROW(bonus.isValid(), tavol::ValidationErrorException);
}

TEST(WeatherTypesTest, WeatherKindForms)
{
    const weather_t sun(1, "Sun", "", -1, 2);
    // The text takes a count and three characters with no terminator, so the word after it starts
    // at offset 4 + 4 + 3 = 11.
    EXPECT_EQ(encoded(sun), concat({word(1), word(3), {'S', 'u', 'n'}, word(0), word(0xFFFFFFFFu), word(2)}));
    EXPECT_EQ(weather_result(2).toString(), "INTERNAL_SERVER_ERROR");
}

} // namespace
} // namespace GmClProto::testing
