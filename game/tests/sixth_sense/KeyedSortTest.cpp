/*
 * Tests the order of sixth sense list entries and the equipable code it builds on. An entry joins
 * an item set with its source rows and with the shared rarity and element being viewed, and the
 * code follows from these. A sort puts equipable entries first unless it is one of the mixing
 * kind, then compares its key, and settles ties by whether an item is present and then by set id.
 */
#include "sixth_sense/KeyedSort.h"

#include "ModelRecords.h"
#include "sixth_sense/CreatedTimeSortMixingUnreleased.h"
#include "sixth_sense/LevelSort.h"
#include "sixth_sense/LevelSortMixingUnreleased.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense {
namespace {

constexpr int kFire = 4;

// An entry of a set at a level and created time; with `withItem` the set holds the item the
// source shows for rarity 3 and fire.
ListItem entry(ID id, Level level, std::uint64_t created, bool withItem,
               const std::shared_ptr<ListSharedData>& pShared)
{
    auto pSet = std::make_shared<ItemSet>(id);
    pSet->setLevel(level);
    pSet->setTimes(created, 0);
    if (withItem) {
        GmClProto::sixth_sense_status_list list;
        list.add(sixthsensetest::status(static_cast<int>(1000 + id), id));
        pSet->visit(list);
    }
    ListItem item(pSet);
    // The source row and the visited record share the item id 1000 + id, which is how the entry
    // finds its item in the set.
    item.join(makeSrcItem(sixthsensetest::source(id, {{1000 + id, 3, kFire, true}})), pShared);
    return item;
}

// The entries of a test hold this same object, so changing it later changes what they all show.
std::shared_ptr<ListSharedData> fireRarityThree()
{
    auto pShared = std::make_shared<ListSharedData>();
    pShared->rarity = 3;
    pShared->element = kFire;
    return pShared;
}

// greater is not simply less with its arguments swapped: the entry with an item leads in both
// directions, even though its set id 9 is the larger one.
TEST(KeyedSortTest, EqualKeysPutTheEntryWithAnItemFirstInBothDirections)
{
    const auto pShared = fireRarityThree();
    const ListItem withItem = entry(9, 4, 0, true, pShared);
    const ListItem without = entry(2, 4, 0, false, pShared);
    const LevelSort sort;
    EXPECT_TRUE(sort.less(withItem, without));
    EXPECT_FALSE(sort.less(without, withItem));
    EXPECT_TRUE(sort.greater(withItem, without));
    EXPECT_FALSE(sort.greater(without, withItem));
}

// Only this last tie-break follows the direction: 2 comes before 9 for less, and 9 before 2 for
// greater.
TEST(KeyedSortTest, EqualKeysWithoutItemsFallBackToTheSetId)
{
    const auto pShared = fireRarityThree();
    const ListItem small = entry(2, 4, 0, false, pShared);
    const ListItem large = entry(9, 4, 0, false, pShared);
    const LevelSort sort;
    EXPECT_TRUE(sort.less(small, large));
    EXPECT_TRUE(sort.greater(large, small));
    EXPECT_FALSE(sort.greater(small, large));
}

TEST(KeyedSortTest, EquipableEntriesComeFirstUnlessTheSortMixesThem)
{
    const auto pShared = fireRarityThree();
    const ListItem owned = entry(2, 1, 50, true, pShared);
    const ListItem notOwned = entry(9, 0, 10, false, pShared);
    ASSERT_EQ(owned.equipable(), ListItem::kEquipable);
    ASSERT_EQ(notOwned.equipable(), ListItem::kNotOwned);
    const LevelSort level;
    const LevelSortMixingUnreleased mixing;
    const CreatedTimeSortMixingUnreleased createdMixing;
    // LevelSort keeps the owned entry in front both ways. The mixing sorts look at the key alone,
    // so level 0 comes before 1 and created time 10 before 50.
    EXPECT_TRUE(level.less(owned, notOwned));
    EXPECT_TRUE(level.greater(owned, notOwned));
    EXPECT_TRUE(mixing.less(notOwned, owned));
    EXPECT_TRUE(createdMixing.greater(owned, notOwned));
    EXPECT_TRUE(createdMixing.less(notOwned, owned));
}

TEST(KeyedSortTest, EquipableCodesFollowTheAssociatedItem)
{
    auto pShared = fireRarityThree();
    auto pSet = std::make_shared<ItemSet>(1);
    pSet->setLevel(2);
    // Rarity 3 has only element 5, while rarity 4 has fire, which is what the shared data asks
    // for.
    const auto pSrc = makeSrcItem(sixthsensetest::source(1, {{11, 3, 5, true}, {12, 4, kFire, true}}));
    ListItem item(pSet);
    // Before the join there is no source to judge by.
    EXPECT_EQ(item.equipable(), ListItem::kUnknown);
    item.join(pSrc, pShared);
    // Rarity 3, fire: the default of rarity 3 is water.
    EXPECT_EQ(item.equipable(), ListItem::kOtherElement);
    // No new join is needed, because the code is worked out from the shared data on each call.
    pShared->rarity = 4;
    EXPECT_EQ(item.equipable(), ListItem::kEquipable);
    // No source row has rarity 6.
    pShared->rarity = 6;
    EXPECT_EQ(item.equipable(), ListItem::kOtherRarity);
    // Level 0 takes precedence: the rarity is still 6, but the answer is now that the set is not
    // owned.
    pSet->setLevel(0);
    EXPECT_EQ(item.equipable(), ListItem::kNotOwned);
    pSet->setLevel(1);
    ListItem none(pSet);
    // The only row has its last flag off, so there is no item to associate, even at level 1.
    none.join(makeSrcItem(sixthsensetest::source(1, {{11, 3, 5, false}})), pShared);
    EXPECT_EQ(none.equipable(), ListItem::kUnknown);
}

} // namespace
} // namespace jqv::sixth_sense
