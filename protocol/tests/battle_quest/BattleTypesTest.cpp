/*
 * Pins the wire, JSON and text forms of the battle types with values small enough to follow byte
 * by byte. encoded pushes a value through a buffer and returns its bytes, which are compared with
 * words and concat; decoded and buffer.pop go the other way. On this wire floats are four
 * little-endian bytes, strings and lists start with their length or count, and nested records add
 * nothing around their fields. Other tests follow validation through nested types: isValid on an
 * outer type reports a bad element deep inside, whereas a received list over its maximum is
 * accepted.
 */
#include "protocol/battle_quest.h"
#include "protocol/tests/support/FormChecks.h"

#include "protocol/runtime/PairValue.h"

#include <gtest/gtest.h>

#include <functional>

namespace GmClProto::testing {
namespace {

using tavol::JSON;

TEST(BattleHeaderTest, BoutEventHeaderIsThreeIdentifiersAndATime)
{
    EXPECT_EQ(encoded(t_BoutEventHeader()), Bytes(32, 0));
    // A different number in each field makes a swapped half or field show up in the bytes; the
    // all-zero default above can show no more than the size of 32.
    const t_BoutEventHeader header(t_BoutEventSequenceUID(1, 2), t_BoutEventUID(3, 4), t_BoutEventUID(5, 6),
                                   t_SequenceTime(7, 8));
    EXPECT_EQ(encoded(header), words({1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(BattleHeaderTest, RequestHeaderNamesTheBattleThenTheBout)
{
    const t_BattleRequestHeader header(t_BattleSystemUID(0, 7), t_BoutSystemUID(0, 9));
    EXPECT_EQ(encoded(header), words({0, 7, 0, 9}));
    EXPECT_EQ(header.toString(), "{ \"tBattleSystemUID\" : { \"high\" : 0, \"low\" : 7}, \"tBoutSystemUID\" "
                                 ": { \"high\" : 0, \"low\" : 9}}");
}

TEST(BattleIdentifierTest, SequenceTimeIsMillisecondsAcrossBothHalves)
{
    EXPECT_EQ(toUInt64(t_SequenceTime(0, 1500)), 1500u);
    EXPECT_EQ(toUInt64(t_SequenceTime(1, 0)), 4294967296u);
    EXPECT_EQ(toUInt64(t_SequenceTime(-1, -1)), 0xFFFFFFFFFFFFFFFFu);
}

TEST(BattleIdentifierTest, EnchantHalvesAreUnsignedWhereTheOthersAreSigned)
{
    const JSON::Value enchant = t_EnchantUID(0, 4294967295u).toObject();
    EXPECT_EQ(enchant.get(tavol::string("low")).getNumber<double>(), 4294967295.0);
    EXPECT_EQ(t_EnchantUID(0, 4294967295u).toString(), "{ \"high\" : 0, \"low\" : 4294967295}");
    const JSON::Value character = t_BoutCharUID(0, -1).toObject();
    EXPECT_EQ(character.get(tavol::string("low")).getNumber<double>(), -1.0);
    // Both low halves put the bits 0xFFFFFFFF on the wire; the difference shows in JSON, which
    // gives 4294967295 for one and -1 for the other.
    EXPECT_EQ(encoded(t_EnchantUID(0, 4294967295u)), encoded(t_BoutCharUID(0, -1)));
}

TEST(BattleSkillTest, SkillInfoIsSixWords)
{
    const t_BattleSkillInfo skill(t_SkillUID(1, 2, 3, 4), 5, 6);
    EXPECT_EQ(encoded(skill), words({1, 2, 3, 4, 5, 6}));
    EXPECT_NO_THROW(skill.isValid());
}

// A table row for one record type; the std::function hides the type, so records of different types
// share one loop.
struct FixedSize {
    const char* name;
    unsigned int bytes;
    std::function<Bytes()> encode;
};

TEST(BattleRecordTest, FixedRecordsTakeTheirWireSize)
{
    const FixedSize cases[] = {
        {"t_SkillUID", 16, [] { return encoded(t_SkillUID()); }},
        {"t_BattleRequestHeader", 16, [] { return encoded(t_BattleRequestHeader()); }},
        {"t_BoutCharStatus", 16, [] { return encoded(t_BoutCharStatus()); }},
        {"t_BoutCharAdditionalInfo", 24, [] { return encoded(t_BoutCharAdditionalInfo()); }},
        {"t_PvPTeamInfo", 12, [] { return encoded(t_PvPTeamInfo()); }},
        {"t_MapPos", 8, [] { return encoded(t_MapPos()); }},
        {"t_ActiveEnemyParam", 8, [] { return encoded(t_ActiveEnemyParam()); }},
        {"t_SelectMercenaryInfo", 12, [] { return encoded(t_SelectMercenaryInfo()); }},
        {"t_BattlePoint", 8, [] { return encoded(t_BattlePoint()); }},
    };
    for (const FixedSize& c : cases) {
        // Comparing with zero bytes checks two things at once: the size, and that a default record
        // starts out all zero.
        EXPECT_EQ(c.encode(), Bytes(c.bytes, 0)) << c.name;
    }
}

TEST(BattleRecordTest, AdditionalInfoEndsWithTheNameColour)
{
    const t_BoutCharAdditionalInfo info(1, 2, 3, 4, 5, t_PlayerFieldNameInfo(6));
    EXPECT_EQ(encoded(info), words({1, 2, 3, 4, 5, 6}));
}

TEST(AppearanceTest, GroupSymbolPrintsItsFlagAndScale)
{
    t_CharShape shape;
    shape.fScale = 1.5f;
    const tavol::string shapeText =
        "{ \"iSex\" : 0, \"strMotionObjectName\" : , \"iMotionObjectID\" : 0, "
        "\"fScale\" : 1.5, \"iSkinColor\" : 0, \"iHairColor\" : 0, \"iEyeColor\" : 0, "
        "\"iBody\" : 0, \"iHair\" : 0, \"iEye\" : 0, \"arrData\" : []}";
    EXPECT_EQ(t_BoutGroupSymbolInfo(shape, true).toString(),
              "{ \"tCharShape\" : " + shapeText + ", \"isEnterable\" : 1}");
    EXPECT_EQ(t_BoutGroupSymbolInfo(shape, false).toString(),
              "{ \"tCharShape\" : " + shapeText + ", \"isEnterable\" : 0}");
}

TEST(AppearanceTest, CharShapeLaysOutItsSitesLast)
{
    const t_CharShape shape(1, "ab", 2, 1.0f, 3, 4, 5, 6, 7, 8, arrCharShape({9, 10}));
    // The name goes out as its length 2 and two letters with no zero byte, 1.0f as 0x3F800000 with
    // its lowest byte first, and the sites as a count of 2 and their values.
    EXPECT_EQ(encoded(shape), concat({word(1),
                                      word(2),
                                      {'a', 'b'},
                                      word(2),
                                      {0x00, 0x00, 0x80, 0x3F},
                                      words({3, 4, 5, 6, 7, 8}),
                                      words({2, 9, 10})}));
}

TEST(AppearanceTest, OverlongSitesFailEveryTypeThatHoldsThem)
{
    t_CharShape shape;
    // add does not check the maximum, so the 17th site gets in here and is found by isValid.
    for (int site = 0; site < 17; ++site) {
        shape.arrData.add(site);
    }
    const t_BoutGroupSymbolInfo symbol(shape, true);
    t_arrBoutGroupSymbolInfo symbols;
    symbols.add(symbol);
    // The list and both records around the shape are built without a check, which lets the four
    // isValid calls below show the error passing up through each level.
    const t_BattleMilestoneInfo milestone(symbols);
    EXPECT_THROW(shape.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(symbol.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(symbols.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(milestone.isValid(), tavol::ValidationErrorException);
}

TEST(FieldEncounterTest, MapPosPrintsItsFloats)
{
    EXPECT_EQ(t_MapPos(12.5f, 3.0f).toString(), "{ \"x\" : 12.5, \"y\" : 3}");
    EXPECT_EQ(encoded(t_MapPos(1.0f, -2.0f)), concat({{0x00, 0x00, 0x80, 0x3F}, {0x00, 0x00, 0x00, 0xC0}}));
}

TEST(FieldEncounterTest, ActiveEnemyWithAnUnnamedStateFailsItsDecoding)
{
    EXPECT_EQ(decoded<t_ActiveEnemyParam>(words({3, 7})).targetArea, 7u);
    tavol::Buffer buffer(0);
    // State 3 above decodes and state 4 does not: the enum is checked while it is read, without a
    // call to isValid.
    load(buffer, words({4, 7}));
    t_ActiveEnemyParam enemy;
    EXPECT_THROW(buffer.pop(enemy), tavol::ValidationErrorException);
}

TEST(PvpEquipmentTest, JsonKeysAndTheTimeObject)
{
    const pvp_equipment equipment(1, "set", 2, GmClProto::time_t(3, 4), fav_items({t_ItemUID(5, 6)}));
    const JSON::Value object = equipment.toObject();
    tavol::vector<tavol::string> keys;
    for (const auto& member : object.getObject()) {
        keys.push_back(member.first);
    }
    // The object hands out its members sorted by key, while the wire form below keeps the field
    // order index, name, job, last_update, weapons.
    EXPECT_EQ(keys, (tavol::vector<tavol::string>{"index", "job", "last_update", "name", "weapons"}));
    const JSON::Value& time = object.get(tavol::string("last_update"));
    EXPECT_EQ(time.get(tavol::string("upper")).getNumber<unsigned int>(), 3u);
    EXPECT_EQ(time.get(tavol::string("lower")).getNumber<unsigned int>(), 4u);
    EXPECT_EQ(encoded(equipment), concat({word(1), word(3), {'s', 'e', 't'}, words({2, 3, 4, 1, 5, 6})}));
}

TEST(PvpEquipmentTest, FiftyOneWeaponsAreNotValid)
{
    pvp_equipment equipment;
    equipment.weapons.get().resize(50);
    EXPECT_NO_THROW(equipment.isValid());
    equipment.weapons.add(t_ItemUID());
    EXPECT_THROW(equipment.isValid(), tavol::ValidationErrorException);
}

TEST(BattleItemTest, AttachedCoreKeepsItsMisspelledKey)
{
    const JSON::Value object = t_BattleItemAttachCoreInfo(3).toObject();
    EXPECT_EQ(object.get(tavol::string("iRarelity")).getNumber<int>(), 3);
    // Reading looks the key up by the same spelling as writing, so the corrected one counts as a
    // missing field and throws.
    EXPECT_EQ(t_BattleItemAttachCoreInfo::createByObject(parsed("{\"iRarelity\":4}")).iRarelity, 4);
    EXPECT_THROW(t_BattleItemAttachCoreInfo::createByObject(parsed("{\"iRarity\":4}")),
                 tavol::CantCreateByObjectException);
}

TEST(BattleItemTest, ItemChecksItsElementButNotItsName)
{
    t_BattleItemInfo item;
    EXPECT_NO_THROW(item.isValid());
    // Writing value directly gets past the enum's own check, leaving it to the item's isValid to
    // go down into element.
    item.element.value = 8;
    EXPECT_THROW(item.isValid(), tavol::ValidationErrorException);
}

TEST(BattleSkillTest, TargetKindNamesAreExact)
{
    // The lookup is by exact text, so correcting the spelling of this name or changing its case
    // breaks callers that pass the old one.
    EXPECT_STREQ(e_BattleSkillTargetType::getNameByValue(1), "ALL_ENEMYS");
    EXPECT_EQ(e_BattleSkillTargetType::getValueByName("ALL_ENEMYS"), 1);
    EXPECT_THROW(e_BattleSkillTargetType::getValueByName("ALL_ENEMIES"), tavol::ValidationErrorException);
    EXPECT_THROW(e_BattleSkillTargetType::getValueByName("all_enemys"), tavol::ValidationErrorException);
    EXPECT_EQ(e_BattleSkillTargetType::ALL_ALLIES_ONLY_DEAD, 9);
}

TEST(SkillEffectTest, EffectChecksItsKindButNotItsValue)
{
    t_BattleSkillEffectInfo effect;
    effect.effectValue = -100;
    EXPECT_NO_THROW(effect.isValid());
    effect.effectType.value = 6;
    EXPECT_THROW(effect.isValid(), tavol::ValidationErrorException);
}

TEST(SkillEffectTest, TargetEffectLaysOutEachEffectWithItsMarks)
{
    t_BattleSkillTargetEffectInfo target;
    target.tTargetCUID = t_BoutCharUID(1, 2);
    target.tBoutCharStatus = t_BoutCharStatus(10, 20, 30, 40);
    target.tBattleSkillEffectInfo.add(
        t_BattleSkillEffectInfo(e_BattleSkillEffectType(e_BattleSkillEffectType::CRITICAL), -5, 7, 8,
                                t_arrEffectBattleProductionID({9, 0})));
    // In order: the target's 1 and 2, its four status words, a count of 1, then the effect as kind
    // 2, -5 as 0xFFFFFFFB, 7 and 8, and last its two marks behind a count of 2.
    EXPECT_EQ(encoded(target), words({1, 2, 10, 20, 30, 40, 1, 2, 0xFFFFFFFB, 7, 8, 2, 9, 0}));
}

TEST(SkillEffectTest, SpecialMarksPrintAsTheirNumbers)
{
    EXPECT_EQ(t_arrEffectBattleProductionID({1, 2}).toString(), "[1,2,]");
    EXPECT_EQ(t_arrEffectBattleProductionID().toString(), "[]");
}

TEST(SkillEffectTest, EnchantRoundTripsItsFiveKeys)
{
    const t_BattleEnchantInfo enchant(t_EnchantUID(1, 0xFFFFFFFFu), 2, "guard", 3, 4);
    const JSON::Value object = enchant.toObject();
    for (const char* key :
         {"tEnchantUID", "uEnchantID", "strEnchantName", "uEnchantIconID", "uBattleProductionID"}) {
        EXPECT_NE(object.get(tavol::string(key)).getType(), JSON::Value::NullType) << key;
    }
    // The five keys found above plus a size of five mean that no other key is written.
    EXPECT_EQ(object.getObject().size(), 5u);
    const t_BattleEnchantInfo back = t_BattleEnchantInfo::createByObject(object);
    EXPECT_EQ(back.tEnchantUID.low, 0xFFFFFFFFu);
    EXPECT_EQ(back.strEnchantName, "guard");
    EXPECT_EQ(back.uBattleProductionID, 4u);
}

TEST(SkillStatusEffectTest, EventInfoIsTheSkillTheCostAndFiveWordsPerStatus)
{
    t_SkillStatusEffectEventInfo info;
    info.tSkillUID = t_SkillUID(1, 2, 3, 4);
    info.tSkillEffectedStatus = t_SkillEffectedStatus(5);
    info.arrSkillStatusEffectInfo.add(
        t_SkillStatusEffectInfo(t_SkillStatusEffectUID(6, 7), 8, t_SequenceTime(9, 10)));
    // Four words of skill, the 5, a count of 1, then five words for the status: two of identifier,
    // the 8 and two of time.
    EXPECT_EQ(encoded(info), words({1, 2, 3, 4, 5, 1, 6, 7, 8, 9, 10}));

    t_PlaySkillStatusEffectEventInfo play;
    play.tSkillUID = t_SkillUID(1, 2, 3, 4);
    play.arrPlaySkillStatusEffectInfo.add(t_PlaySkillStatusEffectInfo(5, 6, 7));
    EXPECT_EQ(encoded(play), words({1, 2, 3, 4, 1, 5, 6, 7}));
}

TEST(BattleResultTest, ResultIsTheOutcomeThenTheGains)
{
    const t_BattleResultInfo result(e_BattleResultType(e_BattleResultType::E_BATTLE_RESULT_TYPE_WIN),
                                    t_BattleDropResultInfo(10, 20, -1, t_arrBattleDropItemInfo()));
    const Bytes bytes = encoded(result);
    // The win is kind 0, so the first word is zero; the -1 goes out as 0xFFFFFFFF, and the last
    // zero is the count of the empty item list.
    EXPECT_EQ(bytes, words({0, 10, 20, 0xFFFFFFFF, 0}));
    EXPECT_EQ(bytes.size(), 20u);
}

TEST(BattleResultTest, DropItemEndsWithItsName)
{
    EXPECT_EQ(encoded(t_BattleDropItemInfo(1, 2, 3, "ab")), concat({words({1, 2, 3, 2}), {'a', 'b'}}));
}

TEST(BattleResultTest, MilestoneIsExactlyItsList)
{
    const t_arrBoutGroupSymbolInfo symbols({t_BoutGroupSymbolInfo(t_CharShape(), true)});
    EXPECT_EQ(encoded(t_BattleMilestoneInfo(symbols)), encoded(symbols));
    EXPECT_EQ(encoded(t_BattleMilestoneInfo()), word(0));
}

TEST(BattleListTest, ReceivedListsOverTheirMaximumAreTakenAsTheyCome)
{
    // Receiving is more lenient than isValid: a list one element over its maximum decodes in full,
    // so a caller who needs the limit has to check it afterwards.
    expectDecodedOverMaximum<t_IconInfoArray>();
    expectDecodedOverMaximum<t_arrBattleDropItemInfo>();
    expectDecodedOverMaximum<t_arrBattleSkillEffectInfo>();
}

} // namespace
} // namespace GmClProto::testing
