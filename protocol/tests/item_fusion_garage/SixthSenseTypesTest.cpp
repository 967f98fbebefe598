/*
 * Pins down the sixth sense records in the forms they travel in: wire bytes, the packed area, and
 * JSON read member by member. A record is filled with distinct small numbers, encoded or passed
 * through a pack area, then compared with bytes written out by hand, so a moved or resized field
 * shows up as a mismatch. Further tests cover enum names, list bounds and the checks made by
 * isValid. The packed form of a record with filled lists cannot be compared whole, so those tests
 * look at the leading fields and at the emptied lists.
 */
#include "protocol/item_fusion_garage.h"
#include "protocol/tests/support/FormChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace GmClProto::testing {
namespace {

using tavol::JSON;

// Pairs a record name, used for the failure message, with its expected default size and a function
// that encodes a default-built record. The function hides the record type, so one table can hold
// different types.
struct SixthSenseWireSize {
    const char* name;
    std::size_t bytes;
    std::function<Bytes()> encode;
};

TEST(SixthSenseRecordTest, DefaultRecordsTakeTheirWireSize)
{
    // The sums separate length and count prefixes from plain fields. For sixth_sense_t, 32 bytes
    // are id, group, two times, skill count and icon, 4 are the name length, and 3 * 4 are the
    // counts of its three lists, giving 48. The associated item takes 17 because its bool is one
    // byte beside four words.
    const SixthSenseWireSize cases[] = {
        {"sixth_sense_t", 32 + 4 + 3 * 4, [] { return encoded(sixth_sense_t()); }},
        {"sixth_sense_associated_item_t", 17, [] { return encoded(sixth_sense_associated_item_t()); }},
        {"sixth_sense_job_ability_t", 12, [] { return encoded(sixth_sense_job_ability_t()); }},
        {"sixth_sense_ability_t", 4 + 20, [] { return encoded(sixth_sense_ability_t()); }},
        {"sixth_sense_status_t", 476 + 3 * 4 + 4 + 3 * 4, [] { return encoded(sixth_sense_status_t()); }},
        {"sixth_sense_skill_t", 44, [] { return encoded(sixth_sense_skill_t()); }},
        {"sixth_sense_group_t", 16, [] { return encoded(sixth_sense_group_t()); }},
        {"sixth_sense_level_t", 28, [] { return encoded(sixth_sense_level_t()); }},
        {"sixth_sense_hand_bonus_t", 12, [] { return encoded(sixth_sense_hand_bonus_t()); }},
    };
    for (const SixthSenseWireSize& c : cases) {
        // Comparing with a run of zero bytes checks two things at once: the length, and that no
        // field starts with a value other than zero.
        EXPECT_EQ(c.encode(), Bytes(c.bytes, 0)) << c.name;
    }
}

// The argument is a number of elements above the list's maximum. Decoding received bytes does not
// enforce that bound, unlike the id list further down, whose createByObject refuses an oversized
// list.
TEST(SixthSenseListTest, ReceivedLevelsOverTheirMaximumDecodeWhole)
{
    expectDecodedOverMaximum<sixth_sense_levels_t>(25);
    expectDecodedOverMaximum<sixth_senses_t>(21);
}

// The two enums agree at 7 but give 8 different meanings: DISTRIBUTABLE_SKILL_LEVEL in one,
// FIRE_ATTACK in the other. A number must therefore not be carried from one enum to the other, and
// a name unknown to an enum raises an error instead of giving a default.
TEST(SixthSenseEnumTest, KindEnumsDifferAfterTheirFirstEightNames)
{
    EXPECT_STREQ(sixth_sense_ability_id_t::getNameByValue(7), "MAGIC_DEFENSE");
    EXPECT_STREQ(sixth_sense_job_ability_id_t::getNameByValue(7), "MAGIC_DEFENSE");
    EXPECT_EQ(sixth_sense_ability_id_t::getValueByName("DISTRIBUTABLE_SKILL_LEVEL"), 8);
    EXPECT_THROW(sixth_sense_job_ability_id_t::getValueByName("DISTRIBUTABLE_SKILL_LEVEL"),
                 tavol::ValidationErrorException);
    EXPECT_STREQ(sixth_sense_job_ability_id_t::getNameByValue(8), "FIRE_ATTACK");
    EXPECT_STREQ(sixth_sense_ability_id_t::getNameByValue(23), "PASSIVE_SKILL");
    EXPECT_STREQ(sixth_sense_job_ability_id_t::getNameByValue(19), "DARK_RESISTANCE");
    EXPECT_STREQ(sixth_sense_ability_parameter_operator_t::getNameByValue(3), "MUL");
}

TEST(SixthSenseSourceTest, SourceRecordFollowsItsFieldOrder)
{
    sixth_sense_t source;
    source.id = 1;
    source.name = "S";
    source.group_id = 2;
    source.items.add(sixth_sense_associated_item_t(3, 4, element_type(element_type::FIRE), true, 5));
    source.job_ability.add(sixth_sense_job_ability_t(sixth_sense_job_ability_id_t(8), 1.0f,
                                                     sixth_sense_ability_parameter_operator_t(2)));
    source.unveiled_since = GmClProto::time_t(6, 7);
    source.max_available_skill_count = 8;
    source.abilities.add(sixth_sense_ability_t("A", 9, sixth_sense_ability_id_t(23), 0.0f,
                                               sixth_sense_ability_parameter_operator_t(3), 10));
    source.icon_id = 11;
    // Spelled out in wire order: a string is its length and bytes, a list is its count and
    // elements. FIRE is the word 1, the bool is the single byte {1}, and 0x3F800000 is the float
    // 1.0. In {6, 7, 0, 0, 8} the zeros are unveiled_until, which was left at its default.
    const Bytes expected = concat({word(1),
                                   word(1),
                                   {'S'},
                                   word(2),
                                   word(1),
                                   words({3, 4, 1}),
                                   {1},
                                   word(5),
                                   word(1),
                                   words({8, 0x3F800000, 2}),
                                   words({6, 7, 0, 0, 8}),
                                   word(1),
                                   word(1),
                                   {'A'},
                                   words({9, 23, 0, 3, 10}),
                                   word(11)});
    EXPECT_EQ(encoded(source), expected);
}

// The largest unsigned value shows that ids are not squeezed through a signed type. The text form
// keeps a comma after the last id, and a quoted number in JSON is refused, not converted.
TEST(SixthSenseSourceTest, IdsAreCountedNumbersInEveryForm)
{
    EXPECT_EQ(encoded(sixth_sense_ids_t()), word(0));
    const sixth_sense_ids_t ids({7, 4294967295u});
    EXPECT_EQ(encoded(ids), words({2, 7, 4294967295u}));
    EXPECT_EQ(ids.toString(), "[7,4294967295,]");
    EXPECT_EQ(packedAndRead(ids).get(), ids.get());
    EXPECT_THROW(sixth_sense_ids_t::createByObject(parsed("[1,\"2\"]")), tavol::CantCreateByObjectException);

    PackArea overMaximum(1024);
    sixth_sense_ids_t many;
    // Writing 101 ids into the pack area succeeds; the bound is applied on reading. The written
    // bytes are therefore moved into a second area and the failure is expected from
    // createByObject.
    many.get().resize(101);
    many.toObject(overMaximum.pack);
    PackArea back(1024, overMaximum.written());
    EXPECT_THROW(sixth_sense_ids_t::createByObject(back.pack), tavol::ValidationErrorException);
}

// Record lists pack their elements without a count and read back empty, so
// only the fields before the first filled one read back from their own bytes.
TEST(SixthSenseSourceTest, PackedSourceComesBackWithoutItsRecordLists)
{
    // With its three lists empty, the source survives the trip whole, so comparing the encodings
    // covers all the fields at once.
    sixth_sense_t source;
    source.id = 1;
    source.name = "S";
    source.group_id = 2;
    source.unveiled_since = GmClProto::time_t(3, 4);
    source.unveiled_until = GmClProto::time_t(5, 6);
    source.max_available_skill_count = 7;
    source.icon_id = 8;
    const sixth_sense_t back = packedAndRead(source);
    EXPECT_EQ(encoded(back), encoded(source));

    // The list items comes straight after group_id, so once it is filled, nothing behind it can be
    // trusted to line up. That is why id, name and group_id are the plain fields compared below.
    source.items.get().resize(2);
    source.job_ability.get().resize(1);
    source.abilities.get().resize(1);
    const sixth_sense_t filled = packedAndRead(source);
    EXPECT_EQ(filled.id, 1u);
    EXPECT_EQ(filled.name, "S");
    EXPECT_EQ(filled.group_id, 2u);
    EXPECT_TRUE(filled.items.get().empty());
    EXPECT_TRUE(filled.job_ability.get().empty());
    EXPECT_TRUE(filled.abilities.get().empty());
}

// Removing one member makes the read fail, which proves that the reader looks for exactly that
// spelling. Names such as rality, iRarelity and avaliable_count are part of the JSON format, so
// correcting them in the code would break reading.
TEST(SixthSenseSourceTest, JsonMembersAreReadByTheirExactNames)
{
    EXPECT_THROW(
        sixth_sense_associated_item_t::createByObject(jsonWithout(sixth_sense_associated_item_t(), "rality")),
        tavol::CantCreateByObjectException);
    EXPECT_THROW(sixth_sense_ability_t::createByObject(jsonWithout(sixth_sense_ability_t(), "value_")),
                 tavol::CantCreateByObjectException);
    EXPECT_THROW(sixth_sense_status_t::createByObject(jsonWithout(sixth_sense_status_t(), "iRarelity")),
                 tavol::CantCreateByObjectException);
    EXPECT_THROW(sixth_sense_skill_t::createByObject(jsonWithout(sixth_sense_skill_t(), "avaliable_count")),
                 tavol::CantCreateByObjectException);
}

// Writing to value directly puts a number in the enum field that its names do not cover, such as 4
// for an operator whose name MUL sits at 3. The last case places the bad value inside a list
// element to show that the source's check descends into its abilities.
TEST(SixthSenseSourceTest, RecordsCheckTheirEnumFields)
{
    sixth_sense_associated_item_t item;
    item.element.value = 8;
    EXPECT_THROW(item.isValid(), tavol::ValidationErrorException);
    sixth_sense_job_ability_t bonus;
    bonus.oper.value = 4;
    EXPECT_THROW(bonus.isValid(), tavol::ValidationErrorException);
    sixth_sense_t source;
    source.abilities.add(sixth_sense_ability_t());
    source.abilities.get().back().id.value = 24;
    EXPECT_THROW(source.isValid(), tavol::ValidationErrorException);
}

TEST(SixthSenseStatusTest, StatusChecksItsModelsAndSkills)
{
    sixth_sense_status_t status;
    status.arrModels.get().resize(17);
    EXPECT_THROW(status.isValid(), tavol::ValidationErrorException);
    sixth_sense_status_list statuses;
    statuses.add(status);
    EXPECT_THROW(statuses.isValid(), tavol::ValidationErrorException);
    // A fresh status is used so that the failure comes from its 11 distributable skills and not
    // from the 17 models set above.
    sixth_sense_status_t skilled;
    skilled.distributable_skills.get().resize(11);
    EXPECT_THROW(skilled.isValid(), tavol::ValidationErrorException);
}

// The nested record adds no header of its own: its string and six words run straight into the four
// outer values. 0x3F000000 is 0.5 and 0x40000000 is 2.0.
TEST(SixthSenseStatusTest, SkillIsThePrefixSkillInlineThenFourValues)
{
    const sixth_sense_skill_t skill(t_PrefixSkillOne("ab", 1, 2, 3, 4, 5, 6), 7, 0.5f, 8, 2.0f);
    EXPECT_EQ(encoded(skill),
              concat({word(2), {'a', 'b'}, words({1, 2, 3, 4, 5, 6, 7, 0x3F000000, 8, 0x40000000})}));
}

TEST(SixthSenseStatusTest, PackedStatusKeepsNumbersStringsAndStatusBlocks)
{
    sixth_sense_status_t status;
    status.id = -3;
    status.strCaption = "c";
    status.element = element_type(element_type::DARK);
    status.avatarItemKind = e_GmClAvatarItemKind(2);
    status.status.darkResistance = 9;
    status.passive_status_enhancement.statusRatio.hitPoint = 1.5f;
    const sixth_sense_status_t back = packedAndRead(status);
    EXPECT_EQ(encoded(back), encoded(status));

    // From here the lists hold elements, so the comparison narrows to id and strCaption, and the
    // four lists are expected to come back empty.
    status.arrModels.add(t_ItemModel(1, 2));
    status.skills.get().resize(1);
    status.native_skills.get().resize(1);
    status.distributable_skills.get().resize(1);
    const sixth_sense_status_t filled = packedAndRead(status);
    EXPECT_EQ(filled.id, -3);
    EXPECT_EQ(filled.strCaption, "c");
    EXPECT_TRUE(filled.arrModels.get().empty());
    EXPECT_TRUE(filled.skills.get().empty());
    EXPECT_TRUE(filled.native_skills.get().empty());
    EXPECT_TRUE(filled.distributable_skills.get().empty());
}

// The bank travels in JSON by name, not by number. The match is case sensitive, so "pvp" fails,
// and so does the bare number 1.
TEST(SixthSenseStatusTest, BankJsonIsItsName)
{
    EXPECT_EQ(sixth_sense_bank(1).toObject().get(tavol::string("value")).getString(), "PVP");
    EXPECT_EQ(sixth_sense_bank::createByObject(parsed("{\"value\":\"DEFAULT\"}")).value, 0);
    EXPECT_THROW(sixth_sense_bank::createByObject(parsed("{\"value\":\"pvp\"}")),
                 tavol::CantCreateByObjectException);
    EXPECT_THROW(sixth_sense_bank::createByObject(parsed("{\"value\":1}")),
                 tavol::CantCreateByObjectException);
}

// Seven different numbers make a swap of any two fields visible, including the halves of the two
// times. The packed bytes equal the wire bytes here because the record is made of plain words.
TEST(SixthSenseNoticeTest, LevelKeepsBothTimesThroughThePackedForm)
{
    const sixth_sense_level_t level(1, 2, 3, GmClProto::time_t(4, 5), GmClProto::time_t(6, 7));
    EXPECT_EQ(encoded(level), words({1, 2, 3, 4, 5, 6, 7}));
    PackArea area(64);
    level.toObject(area.pack);
    EXPECT_EQ(area.written(), words({1, 2, 3, 4, 5, 6, 7}));
    const sixth_sense_level_t back = packedAndRead(level);
    EXPECT_EQ(encoded(back), encoded(level));
}

TEST(SixthSenseNoticeTest, GroupAndHandBonusAreTheirWordsInOrder)
{
    EXPECT_EQ(encoded(sixth_sense_group_t(1, 2, 3, 4)), words({1, 2, 3, 4}));
    EXPECT_EQ(encoded(sixth_sense_hand_bonus_t(3, 1, 2)), words({3, 1, 2}));
    // The table adds a 4-byte count in front of its single 12-byte record, 16 bytes in all.
    EXPECT_EQ(encoded(sixth_sense_hand_bonus_table({sixth_sense_hand_bonus_t(3, 1, 2)})).size(), 4u + 12u);
}

} // namespace
} // namespace GmClProto::testing
