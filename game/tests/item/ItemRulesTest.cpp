/*
 * Checks which items count as accomplished and which may be deposited, and how item IDs are copied
 * to and from the protocol's form. Both rules take level, cap, rarity, category and skills;
 * overloads fetch these from an item and its master record. An accomplished item is not
 * depositable, and the case table covers both answers side by side so that they cannot drift
 * apart.
 */
#include "item/ItemRules.h"

#include "ItemTablesFixture.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/ShallowItemInfo.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

SkillOne skill(std::uint32_t id, int level, int maxLevel)
{
    SkillOne one;
    one.skillID = MultiID(id);
    one.level = level;
    one.maxLevel = maxLevel;
    return one;
}

struct RuleCase {
    const char* what;
    int level;
    int levelCap;
    int rarity;
    item::category::ID category;
    std::vector<SkillOne> skills;
    bool accomplished;
    bool depositable;
};

class ItemRulesTest : public itemtest::ItemTablesFixture {};

TEST_F(ItemRulesTest, AccomplishedAndDepositableItems)
{
    // The second skill has ID zero and is far below its maximum, 1 of 9, yet the item counts as
    // grown: empty slots are passed over.
    const std::vector<SkillOne> grown = {skill(7, 5, 5), skill(0, 1, 9)};
    // Starting from the first row, the others break one condition of being accomplished: rarity 4
    // or more, level at the cap, at least one skill, skills at their maximum, and a known category
    // that is not a material. What fails one of them is depositable, except at rarity 1, which is
    // neither.
    const RuleCase cases[] = {
        {"grown weapon", 20, 20, 4, 101, grown, true, false},
        {"same at rarity 1", 20, 20, 1, 101, grown, false, false},
        {"same at rarity 2", 20, 20, 2, 101, grown, false, true},
        {"below the cap", 19, 20, 4, 101, grown, false, true},
        {"rarity 3", 20, 20, 3, 101, grown, false, true},
        {"no skills", 20, 20, 4, 101, {}, false, true},
        {"a skill below its maximum", 20, 20, 5, 101, {skill(7, 4, 5)}, false, true},
        {"unknown category", 20, 20, 4, 555, grown, false, true},
        {"grow material", 20, 20, 4, 901, grown, false, true},
        {"extend material", 20, 20, 4, 903, grown, false, true},
    };
    for (const RuleCase& test : cases) {
        EXPECT_EQ(
            item::isAccomplishedItem(test.level, test.levelCap, test.rarity, test.category, test.skills),
            test.accomplished)
            << test.what;
        EXPECT_EQ(item::isDepositableItem(test.level, test.levelCap, test.rarity, test.category, test.skills),
                  test.depositable)
            << test.what;
    }
}

TEST_F(ItemRulesTest, TheItemOverloadsReadTheItemAndItsMasterRecord)
{
    auto pSrc = std::make_shared<ItemSrcOne>();
    // Rarity and category come from the master record, while level, cap and skills are the item's
    // own.
    pSrc->rarity = 4;
    pSrc->category = 101;
    ItemOne item(pSrc);
    item.level = 20;
    item.levelCap = 20;
    item.skills = {skill(7, 5, 5)};
    EXPECT_TRUE(item::isAccomplishedItem(item));
    EXPECT_FALSE(item::isDepositableItem(item));
    const ShallowItemInfo info(item, ItemReturnStatusCalculator());
    EXPECT_TRUE(item::isAccomplishedItem(info));
}

TEST(ItemRulesUidTest, CopiesIdsBetweenTheProtocolAndTheModel)
{
    GmClProto::fav_items list;
    // The 64-bit ID 0x100000002 is split into a high half of 1 and a low half of 2. The filter
    // keeps what it returns true for, so 5 is dropped and two IDs remain.
    item::copyUID({0x100000002ULL, 5, 7}, list, [](const uidItemUID& uid) { return uid != 5; });
    ASSERT_EQ(list.get().size(), 2U);
    EXPECT_EQ(list.get()[0].high, 1);
    EXPECT_EQ(list.get()[0].low, 2);
    std::vector<uidItemUID> back = {99};
    // The 99 already in the target must vanish: the copy replaces the contents.
    item::copyUID(list, back);
    EXPECT_EQ(back, (std::vector<uidItemUID>{0x100000002ULL, 7}));
    // A null filter lets all IDs through. The list held two entries before and holds two again,
    // not four, so this direction replaces as well.
    item::copyUID({1, 2}, list, nullptr);
    EXPECT_EQ(list.get().size(), 2U);
}

} // namespace
} // namespace jqv
