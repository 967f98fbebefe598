/*
 * Pins the byte layout, text, JSON and packed forms of the coefficient, estimate, name and job
 * records by comparing them with hand-built words and strings. Most cases build a value, encode it
 * and check either the size or a slice at a computed offset, so moving a field shifts later slices
 * and fails them. Limits are tested separately: validation and the JSON reader refuse an overlong
 * list, while the binary decoder accepts it. The cases share no state and can run in any order.
 */
#include "protocol/item_fusion_garage.h"
#include "protocol/tests/support/FormChecks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace GmClProto::testing {
namespace {

using tavol::JSON;

// Copies the float's bits unchanged, so an expected word can be compared with the wire exactly and
// without rounding: 1.5f becomes 0x3FC00000. memcpy is used because reading a float through an
// integer pointer is undefined behaviour.
unsigned int bitsOf(float value)
{
    unsigned int bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// Rarities run from 0 to count - 1 and share one rate, so a count of 0 gives an empty table.
// Nothing here caps the count; callers keep to the limit they are testing.
campaign_bonus_table bonuses(unsigned int count)
{
    campaign_bonus_table table;
    for (unsigned int index = 0; index < count; ++index) {
        table.add(campaign_bonus(index, 1.5f));
    }
    return table;
}

// The sizes follow from a four-byte count plus eight bytes per entry, so three bonuses take 28
// bytes. The "rarelity" spelling is part of the text form and must stay.
TEST(FusionCoefficientTest, CampaignBonusIsTheRarityThenTheRate)
{
    const campaign_bonus bonus(3, 1.5f);
    EXPECT_EQ(encoded(bonus), words({3, bitsOf(1.5f)}));
    EXPECT_EQ(bonus.toString(), "{ \"rarelity\" : 3, \"rate\" : 1.5}");
    EXPECT_EQ(encoded(bonuses(3)).size(), 4u + 8u * 3u);
}

TEST(FusionCoefficientTest, GrowCoefficientsAreFourFloatsAndTwoTables)
{
    const grow_coef grow(10.0f, 5.0f, 0.5f, 2.0f, bonuses(2), bonuses(1));
    const Bytes bytes = encoded(grow);
    // 16 bytes of floats, 20 for the table of two and 12 for the table of one make 48. The
    // different table sizes let the next check tell which comes first.
    EXPECT_EQ(bytes.size(), 16u + (4u + 8u * 2u) + (4u + 8u * 1u));
    // Twenty bytes reach just past the floats to the first table's count, which must be 2 and not
    // 1.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 20),
              words({bitsOf(10.0f), bitsOf(5.0f), bitsOf(0.5f), bitsOf(2.0f), 2}));
}

TEST(FusionCoefficientTest, EvolveCoefficientsAreTheFourFloatsAlone)
{
    const evolve_coef evolve(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(encoded(evolve), words({bitsOf(1.0f), bitsOf(2.0f), bitsOf(3.0f), bitsOf(4.0f)}));
    EXPECT_NO_THROW(evolve.isValid());
}

// Both records get the same arguments, so changing the layout or text of one alone fails here.
// With one bonus each takes 28 bytes.
TEST(FusionCoefficientTest, DeriveCoefficientsAreLaidOutAsExtendCoefficients)
{
    const extend_coef extend(1.0f, 2.0f, 3.0f, 4.0f, bonuses(1));
    const derive_coef derive(1.0f, 2.0f, 3.0f, 4.0f, bonuses(1));
    EXPECT_EQ(encoded(derive), encoded(extend));
    EXPECT_EQ(encoded(derive).size(), 16u + 4u + 8u);
    EXPECT_EQ(derive.toString(), extend.toString());
}

// Sixteen entries are the last valid size. Neither add nor a resize through get() checks the
// limit, so an oversized table is noticed only when the record holding it is validated or read.
TEST(FusionCoefficientTest, TablesOverSixteenFailInTheRecordsThatHoldThem)
{
    grow_coef grow;
    grow.exp_bonus = bonuses(16);
    EXPECT_NO_THROW(grow.isValid());
    grow.exp_bonus.add(campaign_bonus());
    EXPECT_THROW(grow.isValid(), tavol::ValidationErrorException);
    extend_coef extend;
    extend.rate_bonus.get().resize(17);
    EXPECT_THROW(extend.isValid(), tavol::ValidationErrorException);
    // The oversized table can still be written to JSON; it is the reader that refuses it, with a
    // different exception type from isValid.
    EXPECT_THROW(extend_coef::createByObject(extend.toObject()), tavol::CantCreateByObjectException);
    derive_coef derive;
    derive.rate_bonus.get().resize(17);
    EXPECT_THROW(derive.isValid(), tavol::ValidationErrorException);
    expectDecodedOverMaximum<campaign_bonus_table>(17);
}

TEST(FusionRequestTest, EnumNamesSitAtTheirValues)
{
    // A plain function pointer lets lookups from unrelated enum classes share one table of cases.
    struct NamedValue {
        const char* (*nameOf)(int);
        int value;
        const char* name;
    };
    const NamedValue cases[] = {
        {fusion_type::getNameByValue, 4, "LOTCORE"},
        {fusion_result::getNameByValue, 4, "GONE"},
        {fusion_result::getNameByValue, 5, "NOT_SUPPORTED"},
        {fusion_result_subject::getNameByValue, 1, "TYPE"},
        {fusion_result_subject::getNameByValue, 13, "POLO"},
        {fusion_result_subject::getNameByValue, 19, "TICKET"},
        {fusion_result_detail::getNameByValue, 6, "NOT_READY"},
        {fusion_result_detail::getNameByValue, 11, "NOT_ENOUGH"},
        {fusion_result_detail::getNameByValue, 14, "NOT_FOUND"},
    };
    for (const NamedValue& c : cases) {
        EXPECT_STREQ(c.nameOf(c.value), c.name) << c.value;
    }
    EXPECT_EQ(fusion_type::getValueByName("LOTCORE"), 4);
    // Name lookup is case-sensitive, and an unknown name throws instead of returning a default
    // value.
    EXPECT_THROW(fusion_type::getValueByName("lotcore"), tavol::ValidationErrorException);
}

// An empty estimate is 1055 bytes: the item, a zero skill count and the flag. Skill "a" adds 13:
// id 4, name length 4, one character and level 4. The flag therefore moves from offset 1054 to
// 1067 but stays last.
TEST(FusionRequestTest, EstimateIsTheItemTheSkillsAndTheFlag)
{
    fusion_estimation estimate;
    EXPECT_EQ(encoded(estimate).size(), 1050u + 4u + 1u);
    estimate.is_cap = true;
    estimate.affected_skills.add(skill(7, "a", 1.0f));
    const Bytes bytes = encoded(estimate);
    ASSERT_EQ(bytes.size(), 1050u + 4u + 13u + 1u);
    EXPECT_EQ(Bytes(bytes.begin() + 1050, bytes.begin() + 1058), words({1, 7}));
    EXPECT_EQ(bytes.back(), 1u);
}

// Six skills are too many for one estimate, and two estimates are too many for the list, whose
// constructor validates at once.
TEST(FusionRequestTest, EstimateChecksItsSkills)
{
    fusion_estimation estimate;
    estimate.affected_skills.get().resize(6);
    EXPECT_THROW(estimate.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(fusion_estimation_list({fusion_estimation(), fusion_estimation()}),
                 tavol::ValidationErrorException);
}

// Two characters in the name bring the 16-byte default to 18 bytes. The rate directly follows the
// skill's own level, with no count or padding between them.
TEST(FusionRequestTest, DeriveEstimateIsASkillAndARate)
{
    const derive_estimation estimate(skill(3, "ab", 2.0f), 0.5f);
    EXPECT_EQ(encoded(estimate), concat({words({3, 2}), {'a', 'b'}, words({bitsOf(2.0f), bitsOf(0.5f)})}));
    EXPECT_EQ(encoded(derive_estimation()).size(), 16u);
}

TEST(CoreCandidateTest, NamesHoldThirtyTwoBytes)
{
    const tavol::string longest(32, 'x');
    const tavol::string tooLong(33, 'x');
    EXPECT_NO_THROW(core_name(longest.c_str()).isValid());
    EXPECT_NO_THROW(core_name(longest).isValid());
    EXPECT_THROW(core_name(tooLong.c_str()), tavol::ValidationErrorException);
    // Braces are needed: with parentheses the statement would declare a new variable called
    // tooLong, and the constructor taking a string would not run.
    EXPECT_THROW(core_name{tooLong}, tavol::ValidationErrorException);
    core_name name("ab");
    EXPECT_THROW(name.set(tooLong), tavol::ValidationErrorException);
    // set stores the value before it throws, so a caller that catches the exception is left
    // holding the overlong name.
    EXPECT_EQ(name.get(), tooLong);
    EXPECT_THROW(name.isValid(), tavol::ValidationErrorException);
}

// Unlike the enum records, a name has no "value" wrapper in JSON, and the wrapped form is refused.
// The binary form starts with a length, whereas the packed form ends with a zero byte instead.
TEST(CoreCandidateTest, NameFormsAreTheBareString)
{
    const core_name name("ab");
    EXPECT_EQ(encoded(name), concat({word(2), {'a', 'b'}}));
    EXPECT_EQ(name.toString(), "\"ab\"");
    EXPECT_EQ(core_names({name}).toString(), "[\"ab\",]");
    EXPECT_EQ(name.toObject().getType(), JSON::Value::StringType);
    EXPECT_EQ(core_name::createByObject(parsed("\"cd\"")).get(), "cd");
    EXPECT_THROW(core_name::createByObject(parsed("{\"value\":\"cd\"}")), tavol::CantCreateByObjectException);

    PackArea area(16);
    name.toObject(area.pack);
    EXPECT_EQ(area.written(), (Bytes{'a', 'b', 0}));
    EXPECT_EQ(packedAndRead(name).get(), "ab");
}

// The 32-byte limit applies to names built locally; decoding keeps all 40 received characters and
// does not throw.
TEST(CoreCandidateTest, ReceivedNamesAreNotBounded)
{
    const tavol::string received(40, 'y');
    EXPECT_EQ(decoded<core_name>(concat({word(40), Bytes(received.begin(), received.end())})).get(),
              received);
    EXPECT_STREQ(lotcore_table_t::getNameByValue(1), "DUAL_SECONDARY");
}

// The name "K" and one equipment entry lengthen the 117-byte default to 122. After the nine bytes
// of id and name come five words, so iNextExp, the fourth, is at 9 + 12 = 21, the flag at 29 and
// the status block at 30.
TEST(JobTest, JobChangeInfoFollowsItsFieldOrder)
{
    EXPECT_EQ(encoded(t_JobChangeInfo()).size(), 4u + 4u + 5u * 4u + 1u + 84u + 4u);
    t_JobChangeInfo job;
    job.eJobID = 3;
    job.strName = "K";
    job.iNextExp = 9;
    job.canJobChange = true;
    job.status.hitPoint = 11;
    job.arrEffectiveEquipmentInfo.add(t_JobEffectiveEquipmentInfo(12));
    const Bytes bytes = encoded(job);
    ASSERT_EQ(bytes.size(), 4u + 5u + 5u * 4u + 1u + 84u + 8u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 9), concat({word(3), word(1), {'K'}}));
    EXPECT_EQ(Bytes(bytes.begin() + 21, bytes.begin() + 25), word(9));
    EXPECT_EQ(bytes[29], 1u);
    EXPECT_EQ(Bytes(bytes.begin() + 30, bytes.begin() + 34), word(11));
    EXPECT_EQ(Bytes(bytes.end() - 8, bytes.end()), words({1, 12}));
}

TEST(JobTest, ListsHoldUpToTheirMaximum)
{
    t_JobChangeInfo job;
    job.arrEffectiveEquipmentInfo.get().resize(11);
    EXPECT_THROW(job.isValid(), tavol::ValidationErrorException);
}

// An enhancement is two 84-byte status blocks, absolute values before ratios. With the category
// word in front, the ratio block starts at 88 and its attack, the third word, at 96.
TEST(JobTest, AbilityEnhancementsAreFixedBlocks)
{
    EXPECT_EQ(encoded(t_JobAbilityStatusEnhancement()).size(), 168u);
    t_JobAbilityItemStatusEnhancement item;
    item.enhancedItemCategory = 5;
    item.statusEnhancement.statusRatio.attack = 1.1f;
    const Bytes bytes = encoded(item);
    ASSERT_EQ(bytes.size(), 172u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), word(5));
    EXPECT_EQ(Bytes(bytes.begin() + 4 + 84 + 8, bytes.begin() + 4 + 84 + 12), word(bitsOf(1.1f)));
}

TEST(JobTest, JobJsonMembersNeedTheirTypes)
{
    t_JobChangeInfo job;
    job.strName = "Knight";
    job.canJobChange = true;
    // The untouched object must read first, so the failures below can only come from the replaced
    // member.
    EXPECT_TRUE(t_JobChangeInfo::createByObject(job.toObject()).canJobChange);
    JSON::Value flag = job.toObject();
    flag.getObject()[tavol::string("canJobChange")] = JSON::Value(1);
    EXPECT_THROW(t_JobChangeInfo::createByObject(flag), tavol::CantCreateByObjectException);
    JSON::Value name = job.toObject();
    name.getObject()[tavol::string("strName")] = JSON::Value(2);
    EXPECT_THROW(t_JobChangeInfo::createByObject(name), tavol::CantCreateByObjectException);
}

} // namespace
} // namespace GmClProto::testing
