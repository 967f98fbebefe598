// The job ability status table from the divided transfer, and the enhancements its calculators give.
#include "item/job/JobAbilityStatusChangeTable.h"
#include "item/job/JobAbilityStatusChangeCalculator.h"
#include "item/job/JobAbilityStatusInfoReceiver.h"

#include "protocol/common/t_CUID.h"
#include "protocol/item_fusion_garage/e_JobAbilityStatusInfoDevideSendParam.h"
#include "protocol/item_fusion_garage/t_arrJobAbilityItemStatusEnhancement.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

using jqv::JobAbilityStatusChangeCalculator;
using jqv::JobAbilityStatusChangeTable;
using jqv::JobAbilityStatusInfoReceiver;
using Table = JobAbilityStatusChangeTable;

const GmClProto::t_CUID kOwner(1, 2);
// The same character as kOwner in the table's 64-bit form: the first number fills the upper 32
// bits and the second the lower, so (1, 2) becomes 4294967298.
const std::uint64_t kOwnerId = (std::uint64_t{1} << 32) | 2;
const GmClProto::t_CUID kOther(3, 4);
constexpr jqv::item::category::ID kSword = 12;

// An enhancement adding `attack` with an attack ratio of `ratio`, every other ratio neutral.
GmClProto::t_JobAbilityStatusEnhancement enhancement(int attack, float ratio)
{
    GmClProto::t_JobAbilityStatusEnhancement value;
    value.additionalStatus.attack = attack;
    // The whole neutral ratio must be assigned before the attack ratio, or it would overwrite that
    // value with 1.
    value.statusRatio = common::gmcl::BasicStatusRatio().toProtocol();
    value.statusRatio.attack = ratio;
    return value;
}

// A list with one entry for the category. Its added attack is 0, so an item result can differ from
// neutral by the ratio alone.
GmClProto::t_arrJobAbilityItemStatusEnhancement items(jqv::item::category::ID category, float ratio)
{
    GmClProto::t_JobAbilityItemStatusEnhancement item;
    item.enhancedItemCategory = static_cast<int>(category);
    item.statusEnhancement = enhancement(0, ratio);
    GmClProto::t_arrJobAbilityItemStatusEnhancement arr;
    arr.add(item);
    return arr;
}

// Sends a transfer marker for the character: value 0 opens a divided transfer and value 1 closes
// it.
void divide(const GmClProto::t_CUID& cuid, int value)
{
    GmClProto::e_JobAbilityStatusInfoDevideSendParam param;
    param.value = value;
    JobAbilityStatusInfoReceiver::receiveDevideSendInfo(cuid, param);
}

// Delivers one entry of a transfer. A job of INT_MAX marks the entry that holds for the character
// as a whole and is stored apart from the jobs.
void entry(const GmClProto::t_CUID& cuid, int job,
           const GmClProto::t_arrJobAbilityItemStatusEnhancement& itemPart,
           const GmClProto::t_JobAbilityStatusEnhancement& characterPart)
{
    JobAbilityStatusInfoReceiver::receiveInfo(cuid, job, itemPart, characterPart);
}

// A copy of what an event carried at the moment it was raised. The change itself is reduced to
// whether it was there, so whole sequences can be compared with one vector.
struct Heard {
    int type;
    int job;
    bool receiving;
    bool hasChange;
    bool operator==(const Heard& other) const
    {
        return type == other.type && job == other.job && receiving == other.receiving &&
               hasChange == other.hasChange;
    }
};

// The table and its dispatcher are static and outlive a single test, so the fixture has to undo on
// destruction what it registered and stored.
class JobAbilityStatusChangeTableTest : public ::testing::Test {
protected:
    JobAbilityStatusChangeTableTest()
    {
        for (const Table::EventType type : {Table::kEvent_BeginDevideReceive, Table::kEvent_EndDevideReceive,
                                            Table::kEvent_JobStored, Table::kEvent_CharacterStored}) {
            // The listener is registered under this fixture's address, which lets the destructor
            // remove all four with one call. The type is captured because the recorded entry needs
            // it.
            Table::s_eventDispatcher.addEventListener(
                type, this, [this, type](const std::shared_ptr<Table::EventArgs>& p) {
                    heard.push_back({type, p->job, p->receiving, p->pChange != nullptr});
                });
        }
    }
    ~JobAbilityStatusChangeTableTest() override
    {
        // The listeners hold this fixture's address, so they are removed before the table is torn
        // down; an event raised later would otherwise write into a destroyed vector.
        Table::s_eventDispatcher.removeEventListener(this);
        Table::terminate();
    }

    std::vector<Heard> heard;
};

TEST_F(JobAbilityStatusChangeTableTest, ADividedTransferRaisesStartEntriesAndEndWithTheReceivingFlag)
{
    divide(kOwner, 0);
    entry(kOwner, 1, items(kSword, 1.0F), enhancement(5, 1.0F));
    entry(kOwner, 2, items(kSword, 1.0F), enhancement(7, 1.0F));
    entry(kOwner, INT_MAX, items(kSword, 1.0F), enhancement(9, 1.0F));
    divide(kOwner, 1);

    // The first number is the event type: 0 start, 2 job stored, 3 character entry stored, 1 end.
    // The receiving flag is true for the entries alone; the start event is raised with it still
    // false and the end event with it false again.
    EXPECT_EQ(heard, (std::vector<Heard>{{0, 0, false, false},
                                         {2, 1, true, true},
                                         {2, 2, true, true},
                                         {3, INT_MAX, true, true},
                                         {1, 0, false, false}}));
    const Table& table = Table::getInstance();
    EXPECT_EQ(table.getOwner(), kOwnerId);
    // Stops the test when job 2 is missing, since the next check goes through the pointer.
    ASSERT_NE(table.getJobAbilityStatusChange(2), nullptr);
    EXPECT_EQ(table.getJobAbilityStatusChange(2)
                  ->getCharacterParameter()
                  .jobAbilityEnhancement.additionalStatus.toProtocol()
                  .attack,
              7);
    EXPECT_EQ(table.getJobAbilityStatusChange(INT_MAX), nullptr) << "the character entry is apart";
    EXPECT_NE(table.getCharacterAbilityStatusChange(), nullptr);
    EXPECT_FALSE(table.isReceiving());
}

TEST_F(JobAbilityStatusChangeTableTest, AStrayEndEmptiesTheTableAndAnotherCharactersStartReplacesIt)
{
    divide(kOwner, 0);
    entry(kOwner, 1, items(kSword, 1.0F), enhancement(5, 1.0F));
    divide(kOwner, 1);
    // The transfer is already closed here, but the entry comes from the table's owner and is
    // therefore accepted.
    entry(kOwner, 1, items(kSword, 1.0F), enhancement(6, 1.0F));
    EXPECT_NE(Table::getInstance().getJobAbilityStatusChange(1), nullptr)
        << "an entry outside a transfer stays";

    // No start came before this end, and such an end clears what the table held.
    divide(kOwner, 1);
    EXPECT_EQ(Table::getInstance().getJobAbilityStatusChange(1), nullptr);

    entry(kOwner, 1, items(kSword, 1.0F), enhancement(5, 1.0F));
    // A start for another character takes the table over at once, without an end for the first
    // one. From here on entries of the old owner no longer match and are dropped.
    divide(kOther, 0);
    entry(kOwner, 2, items(kSword, 1.0F), enhancement(5, 1.0F));
    EXPECT_EQ(Table::getInstance().getOwner(), (std::uint64_t{3} << 32) | 4);
    EXPECT_EQ(Table::getInstance().getJobAbilityStatusChange(1), nullptr);
    EXPECT_EQ(Table::getInstance().getJobAbilityStatusChange(2), nullptr)
        << "the old owner's entry is dropped";
}

TEST_F(JobAbilityStatusChangeTableTest, AtMostTheEntryLimitOfJobsIsKept)
{
    divide(kOwner, 0);
    // Jobs 0 to 299 are offered and 256 are kept, so 255 is the last one stored and 256 the first
    // one refused.
    for (int job = 0; job < 300; ++job) {
        entry(kOwner, job, items(kSword, 1.0F), enhancement(1, 1.0F));
    }
    // The table is full, but job 0 is already in it, so this replaces an entry and needs no new
    // place. It raises one more event, which makes 1 start, 256 stored jobs and 1 replacement, 258
    // in all.
    entry(kOwner, 0, items(kSword, 1.0F), enhancement(2, 1.0F));

    EXPECT_NE(Table::getInstance().getJobAbilityStatusChange(255), nullptr);
    EXPECT_EQ(Table::getInstance().getJobAbilityStatusChange(256), nullptr);
    EXPECT_EQ(heard.size(), 1u + 256u + 1u) << "a dropped job raises nothing; a known job is still replaced";
}

// Holds two expected attack ratios for one question: the first from the calculation that includes
// the character entry, the second from the one that looks at the job entry alone.
struct CalculatorCase {
    const char* name;
    GmClProto::t_CUID asked;
    jqv::item::category::ID category;
    float withCharacterEntry;
    float jobEntryOnly;
};

TEST_F(JobAbilityStatusChangeTableTest, TheCalculatorsCombineTheJobAndCharacterEntries)
{
    divide(kOwner, 0);
    entry(kOwner, 3, items(kSword, 1.2F), enhancement(10, 1.5F));
    entry(kOwner, INT_MAX, items(kSword, 1.1F), enhancement(4, 1.25F));
    GmClProto::t_arrJobAbilityItemStatusEnhancement characterItems = items(kSword, 1.1F);
    characterItems.add(items(40, 1.3F).get().front());
    // The second character entry replaces the one sent above. Were the two added up, the sword's
    // ratio would be 1.4 and the character's attack 18 rather than 14.
    entry(kOwner, INT_MAX, characterItems, enhancement(4, 1.25F));
    divide(kOwner, 1);

    const std::vector<CalculatorCase> cases = {
        {"both entries", kOwner, kSword, 1.3F, 1.2F},
        {"only the character entry's category", kOwner, 40, 1.3F, 1.0F},
        {"a category of neither", kOwner, 77, 1.0F, 1.0F},
        {"another character", kOther, kSword, 1.0F, 1.0F},
    };
    const std::uint64_t other = JobAbilityStatusInfoReceiver::toCUID(kOther);
    for (const CalculatorCase& test : cases) {
        const std::uint64_t id = JobAbilityStatusInfoReceiver::toCUID(test.asked);
        EXPECT_NEAR(JobAbilityStatusChangeCalculator::calcItemStatusEnhancement(id, 3, test.category)
                        .statusRatio.attack,
                    test.withCharacterEntry, 1e-5)
            << test.name;
        EXPECT_NEAR(
            JobAbilityStatusChangeCalculator::calcItemStatusByJobAbilityEnhancement(id, 3, test.category)
                .statusRatio.attack,
            test.jobEntryOnly, 1e-5)
            << test.name;
    }
    // Added attack is summed, 10 + 4 = 14, and the ratios 1.5 and 1.25 give 1 + 0.5 + 0.25 = 1.75.
    const auto character = JobAbilityStatusChangeCalculator::calcCharacterStatusEnhancement(kOwnerId, 3);
    EXPECT_EQ(character.additionalStatus.toProtocol().attack, 14);
    EXPECT_NEAR(character.statusRatio.attack, 1.75F, 1e-5);
    // The table belongs to kOwner, so asking for another character gives neutral values even
    // though job 3 is stored.
    const auto neutral = JobAbilityStatusChangeCalculator::calcCharacterStatusEnhancement(other, 3);
    EXPECT_EQ(neutral.additionalStatus, common::gmcl::BasicStatus());
    EXPECT_NEAR(neutral.statusRatio.attack, 1.0F, 1e-6);
}

// Depends on the fixture having terminated the table after the previous test; a table left over
// would still have an owner.
TEST_F(JobAbilityStatusChangeTableTest, BeforeAnyTransferTheTableBelongsToNobodyAndGivesNeutral)
{
    const auto neutral = JobAbilityStatusChangeCalculator::calcCharacterStatusEnhancement(kOwnerId, 1);
    EXPECT_EQ(Table::getInstance().getOwner(), 0u);
    EXPECT_EQ(neutral.additionalStatus, common::gmcl::BasicStatus());
    // Goes through all the ratios, because a neutral result must multiply by 1 everywhere and not
    // just for attack.
    for (const float ratio : neutral.statusRatio.fields()) {
        EXPECT_FLOAT_EQ(ratio, 1.0F);
    }
}

} // namespace
