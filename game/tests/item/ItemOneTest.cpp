/*
 * Checks the item model with plain values: its defaults, skill slot kinds, identity, parent box
 * and worth as growth material, and then the numbering of item requests. Only the growth bonus
 * depends on something outside the item, a port that the test installs for one case at a time.
 * Request numbers come from a static counter, so that test resets it at both ends.
 */
#include "item/ItemOne.h"

#include "item/ItemBox.h"
#include "item/ItemRequestID.h"
#include "item/port/FusionBonusParamPort.h"

#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace jqv {
namespace {

SkillOne skill(std::uint32_t id)
{
    SkillOne one;
    one.skillID = MultiID(id);
    return one;
}

// Returns the same campaign table on each call, so the result depends only on the table and the
// item's rarity.
class FixedFusionBonus : public FusionBonusParamPort {
public:
    explicit FixedFusionBonus(std::vector<ExpBonus> table) : m_table(std::move(table)) {}

    std::vector<ExpBonus> getGrowExpBonus() override { return m_table; }

private:
    std::vector<ExpBonus> m_table;
};

TEST(ItemOneTest, DefaultsAreZeroWithNeutralRatiosAndZeroTransform)
{
    const ItemOne item;
    EXPECT_EQ(item.src, nullptr);
    EXPECT_EQ(item.getStackCount(), 0U);
    EXPECT_EQ(item.getAuxiliaryRatio(), common::gmcl::BasicStatusRatio());
    EXPECT_EQ(item.getPassiveSkillStatusEnhancement().transformStatus, common::gmcl::BasicStatus());
    EXPECT_EQ(item.coreInfo.uniformBonus, 0.0F);
    EXPECT_EQ(item.getRarity(), 0);
    const auto pSrc = std::make_shared<ItemSrcOne>();
    EXPECT_EQ(pSrc->maxStack, 1U);
    EXPECT_EQ(ItemOne(pSrc).src, pSrc);
}

TEST(ItemOneTest, SlotKindsFollowTheListsAndALaterListWins)
{
    ItemOne item;
    // Skill 3 is in both the native and the rewritable list and ends as rewritable, the later one;
    // skill 4 is in no list and stays kNone.
    item.skills = {skill(1), skill(2), skill(3), skill(4)};
    item.nativeSkills = {skill(1), skill(3)};
    item.distributableSkills = {skill(2)};
    item.rewritableSkills = {skill(3)};
    item.initSkillSlotKind();
    EXPECT_EQ(item.skills[0].slotKind, SkillSlotKind::kNative);
    EXPECT_EQ(item.skills[1].slotKind, SkillSlotKind::kDistributable);
    EXPECT_EQ(item.skills[2].slotKind, SkillSlotKind::kRewritable);
    EXPECT_EQ(item.skills[3].slotKind, SkillSlotKind::kNone);
    // The entry inside the native list keeps the kind of its own list, although the same skill
    // became rewritable in item.skills.
    EXPECT_EQ(item.nativeSkills[1].slotKind, SkillSlotKind::kNative);
}

TEST(ItemOneTest, IdentityComparesIdAndGroup)
{
    ItemOne a;
    a.itemUID = 42;
    a.groupID = 1;
    ItemOne b = a;
    b.groupID = 2;
    EXPECT_TRUE(a.equals(42, 1));
    // The IDs are both 42, so the group alone makes the items differ; comparison with a bare ID,
    // below, ignores the group.
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(b == uidItemUID(42));
}

TEST(ItemOneTest, CopyKeepsTheParentBoxAndUseOutsideABoxDoesNothing)
{
    ItemBox box(ITEM_BOX_TYPE_INVENTORY, 7);
    ItemOne item;
    EXPECT_EQ(item.getParentBoxType(), 0);
    // There is no parent box yet, so this must return without touching one.
    item.use();
    // The item holds only the address, and a copy takes it over, so the box has to outlive
    // whichever of them still asks for its type.
    item.parentBox = &box;
    const ItemOne copy = item;
    EXPECT_EQ(copy.getParentBoxType(), ITEM_BOX_TYPE_INVENTORY);
}

TEST(ItemOneTest, GrowMaterialExpTakesTheCampaignRateOfTheRarity)
{
    auto pSrc = std::make_shared<ItemSrcOne>();
    pSrc->rarity = 5;
    ItemOne item(pSrc);
    item.fusedExp = 100;
    EXPECT_EQ(item.getGrowMaterialExp(), 100U); // no campaign until fusion is wired

    struct Case {
        std::vector<FusionBonusParamPort::ExpBonus> table;
        std::uint32_t expected;
    };
    // With 100 fused experience, a rate of 1.5 for rarity 5 gives 150, and a table without rarity
    // 5 leaves 100. Of two entries for the same rarity the first counts, hence 125 and not 900. A
    // negative rate ends at 0, a huge one at the largest 32-bit value, and NaN leaves the amount
    // unchanged, so no case reaches an undefined float conversion.
    const Case cases[] = {
        {{{5, 1.5F}}, 150U},
        {{{4, 2.0F}, {6, 3.0F}}, 100U},
        {{{4, 2.0F}, {5, 1.25F}, {5, 9.0F}}, 125U},
        {{{5, -1.0F}}, 0U},
        {{{5, 1.0e30F}}, std::numeric_limits<std::uint32_t>::max()},
        {{{5, std::numeric_limits<float>::quiet_NaN()}}, 100U},
    };
    for (const Case& c : cases) {
        testkit::ScopedPort<FusionBonusParamPort> port{std::make_unique<FixedFusionBonus>(c.table)};
        EXPECT_EQ(item.getGrowMaterialExp(), c.expected);
    }
}

TEST(ItemRequestIDTest, LowHalfRunsFromOneAndNeverTakesZero)
{
    ItemRequestID::resetCounter();
    ItemRequestID first;
    first.reset(0x1234U);
    ItemRequestID second;
    second.reset(0x1234U);
    // The value given to reset() fills the upper 16 bits and the counter the lower 16: 0x1234 and
    // 1 make 305397761.
    EXPECT_EQ(first.getValue(), (0x1234U << 16U) + 1U);
    EXPECT_EQ(second.getValue(), (0x1234U << 16U) + 2U);
    ItemRequestID id;
    // Two numbers are used up, and 65533 more bring the counter to 65535. The next step must go to
    // 1: zero is skipped, and nothing may carry into the upper half.
    for (int i = 2; i < 65535; ++i) {
        id.reset(0U);
    }
    EXPECT_EQ(id.getValue(), 65535U);
    id.reset(0U);
    EXPECT_EQ(id.getValue(), 1U);
    ItemRequestID::resetCounter();
}

} // namespace
} // namespace jqv
