/*
 * Checks the garage sort table against a second, plainer definition of the same orders. The
 * sortoracle functions compare two items at a time: a value comparison comes first, and a fallback
 * by key or address settles ties. The tests sort lists through the table and compare them with
 * written-out orders or with std::sort run on the oracle. The last test covers reversing,
 * validating and labelling the sort types.
 */
#include "GarageListFixture.h"

#include "garage/GarageListValues.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace garagetest {
namespace {

using SortTable = jqv::garage::GarageItemSortTable;
using testing::ElementsAre;

// The orders compared pair by pair, as the list's order is defined; the product sorts from keys read
// once, and every order must agree with these.
namespace sortoracle {

using jqv::garage::GarageListValues;
using jqv::garage::WorkingGarageItemOne;
using AccomplishedPtr = std::shared_ptr<jqv::accomplished_item_garage::AccomplishedItem>;

// Each answers whether its first item goes before its second.
struct PairOrder {
    // Working items are compared through raw pointers and accomplished items through shared
    // pointers, matching the helpers below; neither may be null, as both are dereferenced or used
    // as an identity.
    std::function<bool(const WorkingGarageItemOne*, const WorkingGarageItemOne*)> working;
    std::function<bool(const AccomplishedPtr&, const AccomplishedPtr&)> accomplished;
};

// The default orders: by key for working items; by object address for accomplished items, which
// only makes the order strict.
bool keyLess(const WorkingGarageItemOne* pA, const WorkingGarageItemOne* pB)
{
    // The level cap step counts only between equal item IDs, so ID 1 step 1 goes before ID 2 step
    // 0.
    if (pA->id.getItemID() != pB->id.getItemID()) {
        return pA->id.getItemID().getValue() < pB->id.getItemID().getValue();
    }
    return pA->id.getLevelCapStep() < pB->id.getLevelCapStep();
}

bool keyGreater(const WorkingGarageItemOne* pA, const WorkingGarageItemOne* pB)
{
    // Swapping the arguments keeps the order strict: equal keys give false both ways, whereas
    // negating keyLess would give true both ways and break std::sort.
    return keyLess(pB, pA);
}

bool addressLess(const AccomplishedPtr& pA, const AccomplishedPtr& pB)
{
    // std::less gives a total order even for pointers to unrelated objects, which the built-in <
    // does not promise.
    return std::less<const void*>()(pA.get(), pB.get());
}

bool addressGreater(const AccomplishedPtr& pA, const AccomplishedPtr& pB)
{
    return addressLess(pB, pA);
}

// -1 when a goes first in ascending order, 1 when b does, 0 on a tie.
int compareRarity(const GarageListValues& a, const GarageListValues& b)
{
    // Rarities can be negative, and comparing them, unlike subtracting, cannot overflow.
    return a.rarity == b.rarity ? 0 : (a.rarity < b.rarity ? -1 : 1);
}

// Items without native skills go last in both directions: -2 when only a has them, 2 when only b
// has them, otherwise -1, 0 or 1 in ascending order of the first skill's id and level.
int compareFirstSkill(const GarageListValues& a, const GarageListValues& b)
{
    const bool aHas = !a.pNativeSkills->empty();
    const bool bHas = !b.pNativeSkills->empty();
    if (!aHas || !bHas) {
        // Two items without skills tie and go on to the fallback. The value 2 is kept apart from 1
        // so that ordered() can tell a placement that ignores direction from one that follows it.
        return aHas == bHas ? 0 : (aHas ? -2 : 2);
    }
    const auto& skillA = a.pNativeSkills->front();
    const auto& skillB = b.pNativeSkills->front();
    if (skillA.skillID != skillB.skillID) {
        return skillA.skillID.getValue() < skillB.skillID.getValue() ? -1 : 1;
    }
    const auto levelA = static_cast<unsigned>(skillA.level);
    const auto levelB = static_cast<unsigned>(skillB.level);
    return levelA == levelB ? 0 : (levelA < levelB ? -1 : 1);
}

using Compare = int (*)(const GarageListValues&, const GarageListValues&);

template <class Item, class Fallback>
bool ordered(Compare compare, bool ascending, const Item& a, const Item& b, Fallback fallback)
{
    // Dereferencing works for raw and shared pointers alike, which lets one template serve both
    // kinds of item.
    const int order = compare(GarageListValues::of(*a), GarageListValues::of(*b));
    // Handled before the direction is looked at; otherwise a descending sort would bring the items
    // without skills to the front.
    if (order == -2 || order == 2) {
        return order == -2;
    }
    if (order != 0) {
        return ascending ? order < 0 : order > 0;
    }
    // The caller has already picked a fallback that fits the direction, so it is not reversed
    // again here.
    return fallback(a, b);
}

PairOrder orderBy(Compare compare, bool ascending)
{
    // The captures are by value because the returned functions outlive this call. The fallback
    // turns round with the direction, so ties reverse as well: keys 10 and 11 of equal rarity come
    // out as 11, 10 in descending order.
    return PairOrder{[compare, ascending](const WorkingGarageItemOne* pA, const WorkingGarageItemOne* pB) {
                         return ordered(compare, ascending, pA, pB, ascending ? &keyLess : &keyGreater);
                     },
                     [compare, ascending](const AccomplishedPtr& pA, const AccomplishedPtr& pB) {
                         return ordered(compare, ascending, pA, pB,
                                        ascending ? &addressLess : &addressGreater);
                     }};
}

// A type outside the table gives the default order.
PairOrder pairOrderOf(jqv::garage::GarageItemSortTable::SortType type)
{
    using SortTable = jqv::garage::GarageItemSortTable;
    switch (type) {
    case SortTable::kRarityLess:
        return orderBy(&compareRarity, true);
    case SortTable::kRarityGreater:
        return orderBy(&compareRarity, false);
    case SortTable::kSkillIDLess:
        return orderBy(&compareFirstSkill, true);
    case SortTable::kSkillIDGreater:
        return orderBy(&compareFirstSkill, false);
    default:
        return PairOrder{&keyLess, &addressLess};
    }
}

} // namespace sortoracle

class GarageItemSortTableTest : public GarageListFixture {
protected:
    // The item ids in the order the sort gives, for working items.
    static std::vector<unsigned> sorted(SortTable::SortType type, const std::vector<ListedItem>& items)
    {
        std::vector<std::shared_ptr<jqv::garage::WorkingGarageItemOne>> rows;
        rows.reserve(items.size());
        for (const ListedItem& item : items) {
            rows.push_back(working(item));
        }
        SortTable::sortItems(type, rows);
        std::vector<unsigned> ids;
        ids.reserve(rows.size());
        for (const auto& pRow : rows) {
            // Packs ID and step into one number, so ID 1 step 1 reads 11 and ID 3 step 0 reads 30.
            // This stays unambiguous only while steps are below 10.
            ids.push_back(pRow->id.getItemID().getValue() * 10 + pRow->id.getLevelCapStep());
        }
        return ids;
    }
};

TEST_F(GarageItemSortTableTest, OrdersByRarityFallingBackToTheKey)
{
    const std::vector<ListedItem> items{
        {3, 0, 1, 0, 0, 5}, {1, 1, 1, 0, 0, 5}, {1, 0, 1, 0, 0, 5}, {2, 0, 1, 0, 0, -1}};
    // Item 20 has rarity -1 and goes first; the other three share rarity 5 and follow by key. The
    // descending order is the exact reverse, and type 9, outside the table, goes by key alone.
    EXPECT_THAT(sorted(SortTable::kRarityLess, items), ElementsAre(20, 10, 11, 30));
    EXPECT_THAT(sorted(SortTable::kRarityGreater, items), ElementsAre(30, 11, 10, 20));
    EXPECT_THAT(sorted(static_cast<SortTable::SortType>(9), items), ElementsAre(10, 11, 20, 30));
}

TEST_F(GarageItemSortTableTest, OrdersByTheFirstNativeSkillWithItemsWithoutSkillsLastBothWays)
{
    const std::vector<ListedItem> items{{1, 0, 1, 0, 0, 0, {}},
                                        {2, 0, 1, 0, 0, 0, {{7, 1}}},
                                        {3, 0, 1, 0, 0, 0, {{5, 2}}},
                                        {4, 0, 1, 0, 0, 0, {{5, 1}, {9, 9}}},
                                        {5, 0, 1, 0, 0, 0, {}}};
    // Only the first skill counts, so item 40 sorts by skill 5 level 1 and its {9, 9} is ignored.
    // Item 30 has the same skill at level 2 and comes next, then 20 with skill 7.
    EXPECT_THAT(sorted(SortTable::kSkillIDLess, items), ElementsAre(40, 30, 20, 10, 50));
    // Items 10 and 50 stay last in descending order too, but their tie is settled by the reversed
    // key, so 50 now precedes 10.
    EXPECT_THAT(sorted(SortTable::kSkillIDGreater, items), ElementsAre(20, 30, 40, 50, 10));
}

TEST_F(GarageItemSortTableTest, SortingAWholeListGivesTheOrderOfItsComparisonsForEveryType)
{
    // Equal rarities, equal first skills, equal keys but the step, and items without skills.
    const std::vector<ListedItem> listed{{4, 1, 1, 0, 0, 2, {{5, 1}}}, {4, 0, 1, 0, 0, 2, {{5, 1}}},
                                         {9, 0, 1, 0, 0, -3, {}},      {2, 0, 1, 0, 0, 7, {{5, 2}}},
                                         {7, 0, 1, 0, 0, 2, {}},       {1, 0, 1, 0, 0, 7, {{3, 9}, {1, 1}}},
                                         {3, 2, 1, 0, 0, 0, {{5, 1}}}};
    std::vector<std::shared_ptr<jqv::garage::WorkingGarageItemOne>> rows;
    std::vector<std::shared_ptr<jqv::accomplished_item_garage::AccomplishedItem>> kinds;
    for (const ListedItem& item : listed) {
        rows.push_back(working(item));
        kinds.push_back(accomplishedOf(item));
    }
    // Types 0 to 3 are the table's own and 9 stands for an unknown one. Each pass sorts fresh
    // copies, so the order left by one type cannot influence the next.
    for (const unsigned type : {0U, 1U, 2U, 3U, 9U}) {
        const auto sortType = static_cast<SortTable::SortType>(type);
        const sortoracle::PairOrder order = sortoracle::pairOrderOf(sortType);
        auto expectedRows = rows;
        // std::sort is not stable, so the expected result is unique only because no two items
        // share both ID and step.
        std::sort(expectedRows.begin(), expectedRows.end(),
                  [&](const auto& pA, const auto& pB) { return order.working(pA.get(), pB.get()); });
        auto sortedRows = rows;
        SortTable::sortItems(sortType, sortedRows);
        // Shared pointers compare by identity, so this demands the very same objects in the same
        // places and not just equal contents.
        EXPECT_EQ(sortedRows, expectedRows) << type;

        auto expectedKinds = kinds;
        // Ties here go by object address, which can change from run to run. Both sides sort the
        // same objects, so the comparison still holds.
        std::sort(expectedKinds.begin(), expectedKinds.end(), order.accomplished);
        auto sortedKinds = kinds;
        SortTable::sortItems(sortType, sortedKinds);
        EXPECT_EQ(sortedKinds, expectedKinds) << type;
    }
}

TEST_F(GarageItemSortTableTest, AccomplishedItemsSortByTheirItemsWithAnAddressTieBreak)
{
    auto pLow = accomplishedOf({1, 0, 1, 0, 0, 2});
    auto pHigh = accomplishedOf({2, 0, 1, 0, 0, 8});
    auto pTwin = accomplishedOf({3, 0, 1, 0, 0, 8});
    const sortoracle::PairOrder less = sortoracle::pairOrderOf(SortTable::kRarityLess);
    EXPECT_TRUE(less.accomplished(pLow, pHigh));
    EXPECT_FALSE(less.accomplished(pHigh, pLow));
    // Which twin has the lower address is unknown, so the check asks only that exactly one of them
    // goes before the other.
    EXPECT_NE(less.accomplished(pHigh, pTwin), less.accomplished(pTwin, pHigh));

    // The list's sort gives one order of the twins whichever comes first.
    std::vector<std::shared_ptr<jqv::accomplished_item_garage::AccomplishedItem>> forward{pTwin, pHigh, pLow};
    std::vector<std::shared_ptr<jqv::accomplished_item_garage::AccomplishedItem>> backward{pLow, pHigh,
                                                                                           pTwin};
    SortTable::sortItems(SortTable::kRarityLess, forward);
    SortTable::sortItems(SortTable::kRarityLess, backward);
    EXPECT_EQ(forward.front(), pLow);
    // Equal lists mean that the twins' order comes from the tie-break and not from where they
    // stood in the input.
    EXPECT_EQ(forward, backward);
}

TEST_F(GarageItemSortTableTest, ReversesAndLabelsItsTypes)
{
    const struct {
        unsigned type;
        unsigned reverse;
        bool less;
    } cases[] = {{0, 1, true}, {1, 0, false}, {2, 3, true}, {3, 2, false}, {9, 1, false}};
    // Types pair up as 0 with 1 and 2 with 3, the even one ascending. The unknown 9 reverses to 1
    // and does not count as ascending.
    for (const auto& one : cases) {
        const auto type = static_cast<SortTable::SortType>(one.type);
        EXPECT_EQ(SortTable::getReverseSort(type), one.reverse) << one.type;
        EXPECT_EQ(SortTable::isLess(type), one.less) << one.type;
    }
    EXPECT_FALSE(SortTable::isValid(static_cast<SortTable::SortType>(4)));
    SortTable::initialize();
    EXPECT_EQ(SortTable::getSortLabelInfo(SortTable::kSkillIDGreater).line, "Skill down");
    EXPECT_EQ(SortTable::getSortLabelInfo("Rarity up").type, SortTable::kRarityLess);
    // An unknown label falls back to kRarityGreater, which is type 1 and not the table's first
    // type.
    EXPECT_EQ(SortTable::getSortLabelInfo("none").type, SortTable::kRarityGreater);
    EXPECT_FALSE(m_log.contains("not exist sort setting"));
}

} // namespace
} // namespace garagetest
