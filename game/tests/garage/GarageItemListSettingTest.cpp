/*
 * Checks how the list setting keeps a filter, a sort and a category ID for each tab, and how these
 * go to user storage and back. The select calls change the current tab in memory,
 * saveStorageData() writes the tabs out as decimal text, and loadStorageData() reads the text back
 * and validates it. The tests also read and write the storage directly, so the stored form is
 * checked apart from the class that makes it.
 */
#include "GarageListFixture.h"

#include "garage/GarageItemListSetting.h"

#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::garage::GarageItemListSetting;
using Filters = jqv::garage::GarageItemFilterTable;
using Sorts = jqv::garage::GarageItemSortTable;

// Shared by the settings under test and the direct storage calls, so that both reach the same
// entries.
const auto kGarageCategory = static_cast<jqv::LocalStorageUserDataCategory>(5);

GarageItemListSetting::CategoryInfo tab(const std::string& name)
{
    GarageItemListSetting::CategoryInfo info;
    info.name = name;
    // Tabs start at sort 1, which differs from the 0 that an absent or unreadable text loads as,
    // so a test can tell a loaded sort from an untouched one.
    info.sort = Sorts::kRarityGreater;
    return info;
}

std::string stored(const std::string& key, const std::string& tabName)
{
    std::string text;
    jqv::LocalStorageUserAccessor::get(kGarageCategory, {"garage_item_list", key, tabName}, text);
    return text;
}

class GarageItemListSettingTest : public GarageListFixture {};

TEST_F(GarageItemListSettingTest, StoresEachTabsChoicesAsDecimalTextUnderItsKeyPath)
{
    auto pSetting = GarageItemListSetting::create({tab("tab_all"), tab("tab_weapon")}, "garage_item_list",
                                                  kGarageCategory);
    ASSERT_NE(pSetting, nullptr);
    // The select calls below act on the current tab, so the tab has to be chosen first.
    pSetting->selectCategory("tab_weapon");
    pSetting->selectFilter(Filters::kItemCategory);
    pSetting->selectFilterItemCategoryId(12);
    pSetting->selectSort(Sorts::kSkillIDLess);
    pSetting->saveStorageData();
    EXPECT_EQ(stored("filter", "tab_weapon"), "7");
    EXPECT_EQ(stored("sort", "tab_weapon"), "2");
    EXPECT_EQ(stored("filter_category", "tab_weapon"), "12");
    // Saving covers the tab that was not selected too: it is stored with the sort it was created
    // with.
    EXPECT_EQ(stored("sort", "tab_all"), "1");

    // This setting has one tab where the first had two, so the values are found by the tab's name
    // and not by its position.
    auto pLoaded = GarageItemListSetting::create({tab("tab_weapon")}, "garage_item_list", kGarageCategory);
    pLoaded->loadStorageData();
    EXPECT_EQ(pLoaded->getCurrentCategoryInfo()->filter, Filters::kItemCategory);
    EXPECT_EQ(pLoaded->getCurrentCategoryInfo()->sort, Sorts::kSkillIDLess);
    EXPECT_EQ(pLoaded->getCurrentCategoryInfo()->filterCategoryId, 12u);
}

TEST_F(GarageItemListSettingTest, ReadsStoredTextsThroughTheNumberTables)
{
    // Filter 15 is an alias that loads as 7. 4294967295 is the largest value taken; 4294967296 no
    // longer fits 32 bits and, like "x", reads as 0 without an error. A number outside its table,
    // such as sort 9 or filter 32, is reported and leaves the tab's starting value, while the
    // other values of the same row still load.
    const struct {
        const char* filter;
        const char* sort;
        const char* category;
        unsigned wantFilter;
        unsigned wantSort;
        unsigned wantCategory;
        bool invalid;
    } cases[] = {
        {"15", "3", "4", 7, 3, 4, false},        {"30", "0", "4294967295", 30, 0, 4294967295U, false},
        {"4294967296", "x", "", 0, 0, 0, false}, {"2", "9", "1", 2, 1, 1, true},
        {"32", "1", "1", 1, 1, 1, true},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.filter);
        jqv::LocalStorageUserAccessor::set(kGarageCategory, {"garage_item_list", "filter", "tab"},
                                           one.filter);
        jqv::LocalStorageUserAccessor::set(kGarageCategory, {"garage_item_list", "sort", "tab"}, one.sort);
        jqv::LocalStorageUserAccessor::set(kGarageCategory, {"garage_item_list", "filter_category", "tab"},
                                           one.category);
        auto pInfo = tab("tab");
        // Starts at 1 and not at kAll, so that the row with filter 32 shows the starting value
        // being kept and not a reset to 0.
        pInfo.filter = Filters::kElementFire;
        auto pSetting = GarageItemListSetting::create({pInfo}, "garage_item_list", kGarageCategory);
        // Cleared on each pass so that a message from an earlier row cannot satisfy the checks
        // below.
        m_log.clear();
        pSetting->loadStorageData();
        EXPECT_EQ(pSetting->getCurrentCategoryInfo()->filter, one.wantFilter);
        EXPECT_EQ(pSetting->getCurrentCategoryInfo()->sort, one.wantSort);
        EXPECT_EQ(pSetting->getCurrentCategoryInfo()->filterCategoryId, one.wantCategory);
        EXPECT_EQ(m_log.contains("[ ERROR ] EquipmentBoardListSetting invalid value."), one.invalid);
        EXPECT_EQ(m_log.contains("Assert failed: EquipmentBoardListSetting invalid value."), one.invalid);
    }
}

TEST_F(GarageItemListSettingTest, ATabNeverStoredLoadsZerosAndSavesAnAliasAsSeven)
{
    auto pSetting = GarageItemListSetting::create({tab("fresh")}, "garage_item_list", kGarageCategory);
    pSetting->loadStorageData();
    EXPECT_EQ(pSetting->getCurrentCategoryInfo()->filter, Filters::kAll);
    // The tab was created with kRarityGreater, so loading has replaced it: an absent value counts
    // as 0 and does not keep the starting one.
    EXPECT_EQ(pSetting->getCurrentCategoryInfo()->sort, Sorts::kRarityLess);
    // 20 is another alias of 7. Loading turns it into the real type, so the next save rewrites the
    // stored text.
    jqv::LocalStorageUserAccessor::set(kGarageCategory, {"garage_item_list", "filter", "fresh"}, "20");
    pSetting->loadStorageData();
    pSetting->saveStorageData();
    EXPECT_EQ(stored("filter", "fresh"), "7");
}

TEST_F(GarageItemListSettingTest, SwitchesTheSortDirectionOnlyWhenItDiffers)
{
    auto pSetting = GarageItemListSetting::create({tab("tab")}, "", kGarageCategory);
    pSetting->switchSort(true);
    EXPECT_EQ(pSetting->getCurrentCategoryInfo()->sort, Sorts::kRarityLess);
    // The argument names the wanted direction and is not a toggle, so asking for ascending order
    // twice leaves the sort as it is.
    pSetting->switchSort(true);
    EXPECT_EQ(pSetting->getCurrentCategoryInfo()->sort, Sorts::kRarityLess);
    // An unknown tab name leaves the current tab selected.
    pSetting->selectCategory("none");
    EXPECT_EQ(pSetting->getCurrentCategoryInfo()->name, "tab");
}

TEST_F(GarageItemListSettingTest, NoTabsGiveNoSettingAndABlankNameStoresNothing)
{
    // An empty tab list gives a null pointer, so a caller has to check the result before using it.
    EXPECT_EQ(GarageItemListSetting::create({}, "garage_item_list", kGarageCategory), nullptr);
    auto pSetting = GarageItemListSetting::create({tab("blank")}, "", kGarageCategory);
    pSetting->selectSort(Sorts::kSkillIDGreater);
    pSetting->saveStorageData();
    EXPECT_EQ(stored("sort", "blank"), "");
}

} // namespace
} // namespace garagetest
