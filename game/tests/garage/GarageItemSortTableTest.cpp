#include "GarageListFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace garagetest {
namespace {

using SortTable = jqv::garage::GarageItemSortTable;
using testing::ElementsAre;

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
        const SortTable::SortFunc sort = SortTable::getSortFunc(type);
        std::sort(rows.begin(), rows.end(),
                  [&](const auto& pA, const auto& pB) { return sort.working(pA.get(), pB.get()); });
        std::vector<unsigned> ids;
        ids.reserve(rows.size());
        for (const auto& pRow : rows) {
            ids.push_back(pRow->id.getItemID().getValue() * 10 + pRow->id.getLevelCapStep());
        }
        return ids;
    }
};

TEST_F(GarageItemSortTableTest, OrdersByRarityFallingBackToTheKey)
{
    const std::vector<ListedItem> items{
        {3, 0, 1, 0, 0, 5}, {1, 1, 1, 0, 0, 5}, {1, 0, 1, 0, 0, 5}, {2, 0, 1, 0, 0, -1}};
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
    EXPECT_THAT(sorted(SortTable::kSkillIDLess, items), ElementsAre(40, 30, 20, 10, 50));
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
    for (const unsigned type : {0U, 1U, 2U, 3U, 9U}) {
        const auto sortType = static_cast<SortTable::SortType>(type);
        const SortTable::SortFunc order = SortTable::getSortFunc(sortType);
        auto expectedRows = rows;
        std::sort(expectedRows.begin(), expectedRows.end(),
                  [&](const auto& pA, const auto& pB) { return order.working(pA.get(), pB.get()); });
        auto sortedRows = rows;
        SortTable::sortItems(sortType, sortedRows);
        EXPECT_EQ(sortedRows, expectedRows) << type;

        auto expectedKinds = kinds;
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
    const SortTable::SortFunc less = SortTable::getSortFunc(SortTable::kRarityLess);
    EXPECT_TRUE(less.accomplished(pLow, pHigh));
    EXPECT_FALSE(less.accomplished(pHigh, pLow));
    EXPECT_NE(less.accomplished(pHigh, pTwin), less.accomplished(pTwin, pHigh));
}

TEST_F(GarageItemSortTableTest, ReversesAndLabelsItsTypes)
{
    const struct {
        unsigned type;
        unsigned reverse;
        bool less;
    } cases[] = {{0, 1, true}, {1, 0, false}, {2, 3, true}, {3, 2, false}, {9, 1, false}};
    for (const auto& one : cases) {
        const auto type = static_cast<SortTable::SortType>(one.type);
        EXPECT_EQ(SortTable::getReverseSort(type), one.reverse) << one.type;
        EXPECT_EQ(SortTable::isLess(type), one.less) << one.type;
    }
    EXPECT_FALSE(SortTable::isValid(static_cast<SortTable::SortType>(4)));
    SortTable::initialize();
    EXPECT_EQ(SortTable::getSortLabelInfo(SortTable::kSkillIDGreater).line, "Skill down");
    EXPECT_EQ(SortTable::getSortLabelInfo("Rarity up").type, SortTable::kRarityLess);
    EXPECT_EQ(SortTable::getSortLabelInfo("none").type, SortTable::kRarityGreater);
    EXPECT_FALSE(m_log.contains("not exist sort setting"));
}

} // namespace
} // namespace garagetest
