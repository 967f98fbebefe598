/*
 * Checks which items the garage filters keep, how filters combine, and how the filter table lists,
 * validates and labels its types. Items are written as short value lists and turned into a working
 * and an accomplished garage item, and keeps() puts both through the same filter. Labels are
 * looked up only after the table's initialize().
 */
#include "GarageListFixture.h"

#include "garage/FilterByFunction.h"
#include "garage/FilterJobEquip.h"
#include "garage/FilterLogicalAND.h"
#include "garage/FilterLogicalOR.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace garagetest {
namespace {

using Table = jqv::garage::GarageItemFilterTable;
using testing::ElementsAre;

class GarageItemFilterTableTest : public GarageListFixture {
protected:
    // Whether the filter keeps the item, asked in both forms; both must agree.
    static bool keeps(const jqv::garage::FilterBase& filter, const ListedItem& listed)
    {
        // The temporary from working() lives to the end of this statement, so the raw pointer is
        // good for the call. If the two forms disagree, the failure is non-fatal and the working
        // form's answer is still returned.
        const bool asWorking = filter(working(listed).get());
        EXPECT_EQ(asWorking, filter(accomplishedOf(listed)));
        return asWorking;
    }
};

TEST_F(GarageItemFilterTableTest, MakesTheFilterOfEachType)
{
    // Job 3 selects bit 3, so the job mask 0x8 is kept and 0x4 is dropped. The category filter
    // keeps 8 as given here, while the fusion filter keeps 7 and so does not go by this list.
    const Table::FilterParam param{3, {8}};
    const struct {
        unsigned type;
        ListedItem kept;
        ListedItem dropped;
    } cases[] = {
        {Table::kElementFire, {1, 0, 1, 4}, {1, 0, 1, 5}},
        {Table::kElementWater, {1, 0, 1, 5}, {1, 0, 1, 4}},
        {Table::kElementWind, {1, 0, 1, 6}, {1, 0, 1, 3}},
        {Table::kElementEarth, {1, 0, 1, 3}, {1, 0, 1, 6}},
        {Table::kElementDark, {1, 0, 1, 1}, {1, 0, 1, 2}},
        {Table::kElementLight, {1, 0, 1, 2}, {1, 0, 1, 1}},
        {Table::kItemCategory, {1, 0, 8}, {1, 0, 7}},
        {Table::kCurrentJobEquip, {1, 0, 1, 0, 0x8}, {1, 0, 1, 0, 0x4}},
        {Table::kFusionMaterial, {1, 0, 7}, {1, 0, 1}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.type);
        const auto pFilter = Table::getFilter(static_cast<Table::FilterType>(one.type), param);
        EXPECT_TRUE(keeps(*pFilter, one.kept));
        EXPECT_FALSE(keeps(*pFilter, one.dropped));
    }
    // Type 0 is kAll and 8 is outside the table; both give a filter that keeps even category 99.
    for (const unsigned everything : {0U, 8U}) {
        EXPECT_TRUE(
            keeps(*Table::getFilter(static_cast<Table::FilterType>(everything), param), {1, 0, 99, 5}));
    }
}

TEST_F(GarageItemFilterTableTest, AJobFilterReadsTheLowEightBitsAndNothingFrom32)
{
    // 0x103 is 259, whose low eight bits are 3, so bit 3 (0x8) decides.
    EXPECT_TRUE(keeps(jqv::garage::FilterJobEquip(0x103), {1, 0, 1, 0, 0x8}));
    // 35 survives the cut to eight bits but lies past a 32-bit mask, so even a mask with every bit
    // set is refused. Job 31 is the last that can match, through the top bit.
    EXPECT_FALSE(keeps(jqv::garage::FilterJobEquip(35), {1, 0, 1, 0, 0xFFFFFFFF}));
    EXPECT_TRUE(keeps(jqv::garage::FilterJobEquip(31), {1, 0, 1, 0, 0x80000000}));
}

TEST_F(GarageItemFilterTableTest, LogicalFiltersKeepEverythingWhenEmptyAndAFunctionFilterNeedsItsFunction)
{
    const ListedItem item{1, 0, 1, 4};
    EXPECT_TRUE(keeps(jqv::garage::FilterLogicalOR({}), item));
    EXPECT_TRUE(keeps(jqv::garage::FilterLogicalAND({}), item));
    const auto pFire = Table::getElementFilter(4);
    const auto pWater = Table::getElementFilter(5);
    // The item's element is 4, so only the fire filter keeps it. With water listed first, OR has
    // to go on after a miss.
    EXPECT_TRUE(keeps(jqv::garage::FilterLogicalOR({pWater, pFire}), item));
    EXPECT_FALSE(keeps(jqv::garage::FilterLogicalAND({pWater, pFire}), item));
    EXPECT_FALSE(keeps(jqv::garage::FilterByFunction(nullptr, nullptr), item));
    const jqv::garage::FilterByFunction onlyWorking(
        [](const jqv::garage::WorkingGarageItemOne*) { return true; }, nullptr);
    // Asked directly and not through keeps(), which would report a failure: the two forms are
    // meant to differ here, as a missing function answers false.
    EXPECT_TRUE(onlyWorking(working(item).get()));
    EXPECT_FALSE(onlyWorking(accomplishedOf(item)));
}

TEST_F(GarageItemFilterTableTest, ListsTheTypesAndTheirLabels)
{
    EXPECT_THAT(Table::kFilterTypesAll, ElementsAre(0, 1, 2, 3, 4, 5, 6, 30, 31, 7));
    // Taking types away keeps the order of the rest. Adding joins the lists end to end without
    // dropping duplicates, so 0 comes out twice.
    EXPECT_THAT(Table::generateFiltersSub(Table::kFilterTypesAll, {Table::kFusionMaterial}),
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 30, 7));
    EXPECT_THAT(Table::generateFiltersAdd({{Table::kAll}, {Table::kItemCategory, Table::kAll}}),
                ElementsAre(0, 7, 0));
    EXPECT_TRUE(Table::isValid(Table::kItemCategory));
    EXPECT_FALSE(Table::isValid(static_cast<Table::FilterType>(8)));

    Table::initialize();
    EXPECT_TRUE(m_log.contains("[ garage ] item filter table initialize."));
    EXPECT_TRUE(m_log.contains("[ garage ][ error ] not exist filter setting. value : element_fire"));
    // A type whose setting is missing is logged as an error but still gives label info with its
    // own type.
    EXPECT_EQ(Table::getFilterLabelInfo(Table::kElementFire, 0).type, Table::kElementFire);
    const Table::FilterLabelInfo all = Table::getFilterLabelInfo(Table::kAll, 0);
    EXPECT_EQ(all.selected, "All items");
    EXPECT_EQ(all.path, "gui/garage/filter/all.png");
    EXPECT_EQ(Table::getFilterLabelInfo("Job").type, Table::kCurrentJobEquip);
    EXPECT_EQ(Table::getFilterLabelInfo("none").type, Table::kAll);
    // For kItemCategory the second argument picks the category: 1 has a label of its own, while
    // the unknown 55 falls back to kAll.
    const Table::FilterLabelInfo sword = Table::getFilterLabelInfo(Table::kItemCategory, 1);
    EXPECT_EQ(sword.type, Table::kItemCategory);
    EXPECT_EQ(sword.line, "Sword");
    const Table::FilterLabelInfo unknown = Table::getFilterLabelInfo(Table::kItemCategory, 55);
    EXPECT_EQ(unknown.type, Table::kAll);
    EXPECT_EQ(unknown.line, "");
}

} // namespace
} // namespace garagetest
