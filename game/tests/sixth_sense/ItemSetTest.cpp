/*
 * Tests a single item set: when it asks for a refresh, how it stores the records of a status
 * answer, and how its skills are marked with a slot. A new set starts stale, visit fills it and
 * clears the mark, and a changed level raises the mark again.
 */
#include "sixth_sense/ItemSet.h"

#include "ModelRecords.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense {
namespace {

// The count is derived from the id, so a copied entry can be recognised: skill 9 carries 10.
GmClProto::sixth_sense_skill_t skill(unsigned id)
{
    GmClProto::sixth_sense_skill_t entry;
    entry.skill.skill_id = id;
    entry.avaliable_count = id + 1;
    return entry;
}

TEST(ItemSetTest, ALevelChangeRaisesTheRefreshFlagAndTheSameLevelDoesNot)
{
    ItemSet set(5);
    EXPECT_TRUE(set.isRefreshNeeded());
    set.visit({});
    EXPECT_FALSE(set.isRefreshNeeded());
    // A new set is already at level 0, so this changes nothing and must not cause another query.
    set.setLevel(0);
    EXPECT_FALSE(set.isRefreshNeeded());
    set.setLevel(3);
    EXPECT_TRUE(set.isRefreshNeeded());
    EXPECT_EQ(set.getLevel(), 3U);
}

TEST(ItemSetTest, VisitKeepsTheFirstRecordOfAnIdInIdOrder)
{
    ItemSet set(5);
    GmClProto::sixth_sense_status_list list;
    list.add(sixthsensetest::status(30, 5, "thirty"));
    list.add(sixthsensetest::status(10, 5, "ten"));
    // A repeated id is dropped, so "thirty" stays. The items come out as 10 then 30, although 30
    // was added first.
    list.add(sixthsensetest::status(30, 5, "again"));
    set.visit(list);
    ASSERT_EQ(set.getItems().size(), 2U);
    EXPECT_EQ(set.getItems()[0].first.getValue(), 10U);
    ASSERT_TRUE(set.find(30));
    EXPECT_EQ(set.find(30)->get().name, "thirty");
    EXPECT_EQ(set.find(30)->get().status.attack, 30);
    EXPECT_FALSE(set.find(20));
}

TEST(ItemSetTest, SlotSkillsMarkThemselvesAndTheFirstMatchingSkill)
{
    GmClProto::sixth_sense_status_t record = sixthsensetest::status(1, 5);
    // Skill 7 appears twice on purpose. The native slot names 7 and marks only index 0, so index 2
    // stays without a slot kind; the distributable 9 marks index 3.
    for (unsigned id : {7U, 8U, 7U, 9U}) {
        record.skills.add(skill(id));
    }
    record.native_skills.add(skill(7));
    record.distributable_skills.add(skill(9));
    GmClProto::sixth_sense_status_list list;
    list.add(record);
    ItemSet set(5);
    set.visit(list);
    const Item& item = set.find(1)->get();
    ASSERT_EQ(item.skills.size(), 4U);
    EXPECT_EQ(item.skills[0].skill.slotKind, SkillSlotKind::kNative);
    EXPECT_EQ(item.skills[1].skill.slotKind, SkillSlotKind::kNone);
    EXPECT_EQ(item.skills[2].skill.slotKind, SkillSlotKind::kNone);
    EXPECT_EQ(item.skills[3].skill.slotKind, SkillSlotKind::kDistributable);
    EXPECT_EQ(item.nativeSkills[0].skill.slotKind, SkillSlotKind::kNative);
    EXPECT_EQ(item.distributableSkills[0].skill.slotKind, SkillSlotKind::kDistributable);
    EXPECT_EQ(item.skills[3].availableCount, 10U);
}

} // namespace
} // namespace jqv::sixth_sense
