/*
 * Pins exact bytes, text and JSON for the raid and loot-lot protocol types, along with the inputs
 * they must refuse. Two builders at the top supply sample records, and most tests put such a value
 * through a single form and compare it with a literal. The pack form is positional and holds
 * numbers and NUL-terminated strings without names, while JSON carries member names and enum
 * names. Failures show up as exceptions whose type depends on the path: validation, JSON reading,
 * or a pack area with no room left.
 */
#include "protocol/tests/unreached/UnreachedForms.h"
#include "protocol/unreached.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

// The numbers 1 to 9 differ from each other, so two swapped fields would change the packed words
// or the text and fail a test. The ids leave their high half at 0, which still takes a word of its
// own when packed.
t_BattleUnitEntryInfo sampleEntry(const tavol::string& admissionKey)
{
    return t_BattleUnitEntryInfo(1, t_RaidGroupUID(0, 2), t_RaidTeamUID(0, 3), t_RaidBossUID(0, 4), 5, 6, 7,
                                 8, 9, admissionKey);
}

// Packs as the words 1, 2, 1, 3: the uid's high and low halves, the insist type, then the lot
// number.
t_LotBoxItemInsistCharList sampleInsist()
{
    return t_LotBoxItemInsistCharList(t_CUID(1, 2), e_LotBoxInsistType(1), 3);
}

TEST(RaidTypesTest, EntryPacksItsNumbersAndTerminatedKey)
{
    EXPECT_EQ(packed(sampleEntry("")),
              concat({word(1), words({0, 2, 0, 3, 0, 4}), words({5, 6, 7, 8, 9}), {0}}));
    // Twelve four-byte words make 48 bytes and the lone terminator of the empty key makes 49. The
    // key "key" adds its three characters for 52, so no length is stored.
    EXPECT_EQ(packed(sampleEntry("")).size(), 49u);
    EXPECT_EQ(packed(sampleEntry("key")).size(), 52u);
}

TEST(RaidTypesTest, EntryTextNamesEveryFieldAndLeavesTheKeyUnquoted)
{
    const tavol::string prefix =
        "{ \"iRaidCategory\" : 1, \"groupUID\" : { \"high\" : 0, \"low\" : 2}, "
        "\"teamUID\" : { \"high\" : 0, \"low\" : 3}, \"bossUID\" : { \"high\" : 0, \"low\" : 4}, "
        "\"iContributeiRate\" : 5, \"encountId\" : 6, \"raidenemyId\" : 7, \"addLevel\" : 8, "
        "\"bossState\" : 9, \"AdmissionKey\" : ";
    EXPECT_EQ(sampleEntry("").toString(), prefix + "}");
    // A quote inside the key comes out unescaped, so toString gives text to read and not JSON that
    // could be parsed back.
    EXPECT_EQ(sampleEntry("a\"b").toString(), prefix + "a\"b}");
}

TEST(RaidTypesTest, EntryJsonMembersComeInByteOrderOfTheirKeys)
{
    const tavol::JSON::Value object = sampleEntry("").toObject();
    // Uppercase letters sort before lowercase ones in byte order, so "AdmissionKey" leads, and
    // "iContributeiRate" precedes "iRaidCategory" because C comes before R. The order in which the
    // record declares its fields plays no part.
    EXPECT_EQ(keysOf(object), (tavol::vector<tavol::string>{
                                  "AdmissionKey", "addLevel", "bossState", "bossUID", "encountId", "groupUID",
                                  "iContributeiRate", "iRaidCategory", "raidenemyId", "teamUID"}));
    // JSON numbers are written with fifteen decimals even for whole values, so a text comparison
    // has to spell them out.
    EXPECT_EQ(serialized(object.get("bossUID")), "{\"high\":0.000000000000000,\"low\":4.000000000000000}");
}

TEST(RaidTypesTest, NoticePacksNumbersAroundATerminatedString)
{
    // The string sits between two numbers, so the reader has to stop at its NUL to find the 7.
    // Eleven bytes go out: four, then three, then four.
    EXPECT_EQ(packed(t_RaidBattleTaskNoticeRecive(5, "ab", 7)), concat({word(5), {'a', 'b', 0}, word(7)}));
    const t_RaidBattleTaskNoticeRecive back =
        unpacked<t_RaidBattleTaskNoticeRecive>(concat({word(5), {'a', 'b', 0}, word(7)}));
    EXPECT_EQ(back.iEntryPerson, 5);
    EXPECT_EQ(back.strTotalContributePt, "ab");
    EXPECT_EQ(back.iGetContributePt, 7);
}

TEST(RaidTypesTest, EveryEntryIsValid)
{
    // isValid reports a bad value by throwing. Negative ids and the largest unsigned numbers pass
    // here, so these two types put no lower bound on their numbers.
    EXPECT_NO_THROW(t_BattleUnitEntryInfo(-1, t_RaidGroupUID(-1, -1), t_RaidTeamUID(-1, -1),
                                          t_RaidBossUID(-1, -1), -1, 0xFFFFFFFFu, 0xFFFFFFFFu, -1, -1, "x")
                        .isValid());
    EXPECT_NO_THROW(t_RaidBattleTaskNoticeRecive(-1, "pt", -1).isValid());
}

TEST(RaidTypesTest, FiveSkillsAreRefusedByJsonToo)
{
    const tavol::JSON::Value four = t_arrBattleSkillInfo(tavol::vector<t_BattleSkillInfo>(4)).toObject();
    tavol::JSON::Value five = four;
    // The fifth skill is added to the JSON itself, so the refusal has to come from reading it and
    // not from building the list. Four elements are still accepted.
    five.getArray().push_back(t_BattleSkillInfo().toObject());
    EXPECT_NO_THROW(t_arrBattleSkillInfo::createByObject(four));
    EXPECT_THROW(t_arrBattleSkillInfo::createByObject(five), tavol::CantCreateByObjectException);
}

TEST(RaidTypesTest, NoticeRequestTypeReadsItsNameFromJson)
{
    // In JSON an enum is an object whose "value" member holds the name, here the second one, which
    // stands for 1.
    EXPECT_EQ(e_RaidBattleNoticeRequestType::createByObject(
                  parsed("{\"value\":\"E_BATTLETASK_NOTICE_TYPE_ENTRY_PERSON\"}"))
                  .value,
              1);
    expectNames<e_RaidBattleNoticeRequestType>(
        {"E_BATTLETASK_NOTICE_TYPE_NONE", "E_BATTLETASK_NOTICE_TYPE_ENTRY_PERSON"});
}

// Position in each list is the numeric value, so reordering or inserting a name breaks the test
// just as it would change what a packed number means.
TEST(LotTypesTest, EnumNames)
{
    expectNames<e_LotBoxInsistType>(
        {"E_LOTBOX_INSIST_TYPE_NONE", "E_LOTBOX_INSIST_TYPE_WANT", "E_LOTBOX_INSIST_TYPE_NOT_WANT"});
    expectNames<e_LotBoxItemGetType>(
        {"E_LOTBOX_ITEM_GET_TYPE_NONE", "E_LOTBOX_ITEM_GET_TYPE_BATTLE", "E_LOTBOX_ITEM_GET_TYPE_TREASURE"});
    expectNames<e_LotBoxItemInsistResultType>(
        {"E_LOTBOX_ITEM_INSIST_RESULT_OK", "E_LOTBOX_ITEM_INSIST_RESULT_NG"});
}

TEST(LotTypesTest, NamesMatchWholeAndCaseSensitive)
{
    EXPECT_EQ(e_LotBoxInsistType::getValueByName("E_LOTBOX_INSIST_TYPE_NONE"), 0);
    // These vary the case, add a trailing space or cut the name down to a prefix, so a lookup that
    // trims, folds case or accepts a partial match would fail here.
    for (const char* name :
         {"e_lotbox_insist_type_none", "E_LOTBOX_INSIST_TYPE_NONE ", "E_LOTBOX_INSIST_TYPE", ""}) {
        EXPECT_THROW(e_LotBoxInsistType::getValueByName(name), tavol::ValidationErrorException) << name;
    }
}

TEST(LotTypesTest, LotIdFillsWhatRoomThereIsThenFails)
{
    // Seven bytes hold the first four-byte word and leave three, too few for the second. The push
    // throws, yet the first word stays written, so a caller that catches the exception is left
    // with a partial record.
    PackArea area(7);
    EXPECT_THROW(t_LotUID(1, 2).toObject(area.pack), tavol::IProtocolPushFailedException);
    EXPECT_EQ(area.written(), word(1));
}

TEST(LotTypesTest, InsistRecordTextPackAndJson)
{
    // The same enum value 1 takes three shapes: its bare name in the text, the number 1 in the
    // pack, and an object holding the name in JSON.
    EXPECT_EQ(sampleInsist().toString(), "{ \"uid\" : { \"high\" : 1, \"low\" : 2}, \"eInsistType\" : "
                                         "E_LOTBOX_INSIST_TYPE_WANT, \"iLotNumber\" : 3}");
    EXPECT_EQ(packed(sampleInsist()), words({1, 2, 1, 3}));

    const tavol::JSON::Value object = sampleInsist().toObject();
    EXPECT_EQ(keysOf(object), (tavol::vector<tavol::string>{"eInsistType", "iLotNumber", "uid"}));
    EXPECT_EQ(serialized(object.get("eInsistType")), "{\"value\":\"E_LOTBOX_INSIST_TYPE_WANT\"}");
}

TEST(LotTypesTest, UnnamedEnumWordFailsThePackRead)
{
    // The third word is the insist type. Its names cover 0 to 2, so 3 is the first value refused,
    // both inside a record and when the enum is read alone.
    EXPECT_THROW(unpacked<t_LotBoxItemInsistCharList>(words({1, 2, 3, 3})), tavol::ValidationErrorException);
    EXPECT_THROW(unpacked<e_LotBoxInsistType>(word(3)), tavol::ValidationErrorException);
}

TEST(LotTypesTest, ItemListKeepsAnOverlongInsistListUntilValidated)
{
    t_arrLotBoxItemInsistCharList six;
    for (int index = 0; index < 6; ++index) {
        // add takes a sixth element without complaint; the length is checked only by isValid and
        // when reading JSON. Code that fills such a list therefore has to validate it before
        // relying on its size.
        six.add(sampleInsist());
    }
    const t_LotBoxItemList item(t_LotUID(0, 1), six, e_LotBoxItemGetType(2), 4, "name", 5, "who");
    EXPECT_EQ(item.arrItemInsistCharList.get().size(), 6u);
    EXPECT_THROW(item.isValid(), tavol::ValidationErrorException);
    // Reading the JSON back reports the same overlong list with a different exception type than
    // isValid does, so a caller handling both paths must expect both.
    EXPECT_THROW(t_LotBoxItemList::createByObject(item.toObject()), tavol::CantCreateByObjectException);
}

TEST(LotTypesTest, ItemListNeedsItsGetTypeInJson)
{
    tavol::JSON::Value object = t_LotBoxItemList().toObject();
    EXPECT_NO_THROW(t_LotBoxItemList::createByObject(object));
    // The untouched object is read first, so the later refusal can come only from the missing
    // member and not from a default value that was unreadable anyway.
    object.getObject().erase("eItemGetType");
    EXPECT_THROW(t_LotBoxItemList::createByObject(object), tavol::CantCreateByObjectException);
}

TEST(LotTypesTest, ItemListPacksInsistElementsWithoutACount)
{
    const t_LotBoxItemList item(
        t_LotUID(0, 1),
        t_arrLotBoxItemInsistCharList(tavol::vector<t_LotBoxItemInsistCharList>{sampleInsist()}),
        e_LotBoxItemGetType(2), 4, "n", 5, "");
    // The insist record's four words follow the lot id directly and run straight into the get type
    // 2, with nothing to mark how many elements there were. Bytes like these cannot tell a reader
    // where the list ends.
    EXPECT_EQ(packed(item),
              concat({words({0, 1}), words({1, 2, 1, 3}), words({2, 4}), {'n', 0}, word(5), {0}}));
}

TEST(LotTypesTest, LotIdListText)
{
    // Each element in the text is followed by a comma, the last one too, while an empty list is
    // just the brackets.
    EXPECT_EQ(t_arrLotUID().toString(), "[]");
    EXPECT_EQ(t_arrLotUID(tavol::vector<t_LotUID>{t_LotUID(0, 7)}).toString(),
              "[{ \"high\" : 0, \"low\" : 7},]");
}

} // namespace
} // namespace GmClProto::testing
