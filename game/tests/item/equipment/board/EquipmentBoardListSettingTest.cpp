/*
 * Checks that the equipment list's choices (sort, filter, view mode, item category and auto-select
 * flags) load from the user's local storage, change in memory and go back on saveData. The fixture
 * opens an account in a temporary folder. Tests then either plant raw text with store() and build
 * a setting over it, or save a setting and read the text back with stored(). A setting takes its
 * values from storage when it is constructed, so text must be planted before make(). Unusable text
 * is expected to fall back field by field.
 */
#include "item/equipment/board/EquipmentBoardListSetting.h"

#include "../../../system/LogCapture.h"

#include "system/storage/LocalStorageUserAccessor.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using jqv::EquipmentBoardListSetting;
using jqv::ItemAutoSelectOptionFlags;
using jqv::ItemFilterInfoTable;
using jqv::LocalStorageUserAccessor;
using jqv::LocalStorageUserDataCategory;

constexpr auto kCategory = static_cast<LocalStorageUserDataCategory>(3);
constexpr const char* kKey = "ChangeEquipment_itemlist_setting";

using Filters = std::vector<EquipmentBoardListSetting::FilterList>;

// The first list is common to the tabs and each of the seven after it belongs to one tab, so tab n
// has its own filters at index n + 1: tab 6 uses index 7, the last one.
Filters changeFilters()
{
    Filters lists = {{ItemFilterInfoTable::kAll, ItemFilterInfoTable::kUnGrowth}};
    for (int tab = 0; tab < 7; ++tab) {
        lists.push_back({ItemFilterInfoTable::kItemCategory});
    }
    return lists;
}

// The settings over a real account folder; `reload` reads the files back as a new login does.
class EquipmentBoardListSettingTest : public ::testing::Test {
protected:
    // m_data is already constructed when this body runs, so its path can be handed over. The
    // storage is configured first, then initialized, and the account is loaded last, because get
    // and set in the tests work on the loaded account.
    EquipmentBoardListSettingTest()
    {
        m_log.captureEverySeverity();
        LocalStorageUserAccessor::configure(m_data.path(), "1");
        LocalStorageUserAccessor::initialize();
        LocalStorageUserAccessor::loadAccount("A");
    }
    // The accessor's state is static and would leak into the next test. It is cleared here while
    // the temporary folder still exists, since members are destroyed after this body.
    ~EquipmentBoardListSettingTest() override { LocalStorageUserAccessor::clear(); }

    static void reload() { LocalStorageUserAccessor::loadAccount("A"); }

    // A new setting starts on tab 0. Sort 3, filter kAll and mode kStatusOne are the fallbacks
    // that the tests expect wherever storage holds nothing usable.
    static EquipmentBoardListSetting make(std::uint32_t tabs = 7, ItemAutoSelectOptionFlags flags = {})
    {
        return EquipmentBoardListSetting(tabs, 0, 3, ItemFilterInfoTable::kAll,
                                         jqv::EquipmentBoardOneView::kStatusOne, kCategory, kKey,
                                         changeFilters(), flags);
    }

    // Plants raw text past the setting, so a test can store values that saveData would not write.
    // An empty tab addresses a value shared by the tabs, such as the auto-select flags.
    static void store(const std::string& key, const std::string& tab, const std::string& text)
    {
        if (tab.empty()) {
            LocalStorageUserAccessor::set(kCategory, {kKey, key}, text);
        } else {
            LocalStorageUserAccessor::set(kCategory, {kKey, key, tab}, text);
        }
    }

    // Returns an empty string when nothing is stored, because text then stays as it was built. A
    // missing value and a stored empty one therefore look the same here.
    static std::string stored(const std::string& key, const std::string& tab = "")
    {
        std::string text;
        if (tab.empty()) {
            LocalStorageUserAccessor::get(kCategory, {kKey, key}, text);
        } else {
            LocalStorageUserAccessor::get(kCategory, {kKey, key, tab}, text);
        }
        return text;
    }

    // Reads the file on disk instead of the accessor's memory, which proves that a save reached
    // the folder.
    static std::string fileText()
    {
        std::ifstream file(LocalStorageUserAccessor::createFilePath(kCategory));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    testkit::TemporaryDirectory m_data{"list-setting"};
    LogCapture m_log;
};

TEST_F(EquipmentBoardListSettingTest, ChoicesSurviveASaveAndANewLogin)
{
    {
        // The inner scope destroys this setting before the reload, so the second one can only get
        // its values from storage.
        EquipmentBoardListSetting setting = make();
        setting.setSelectCategory(2);
        setting.getSortType() = 8;
        setting.getFilterType() = ItemFilterInfoTable::kItemCategory;
        setting.getItemCategoryId() = 301;
        setting.viewModeSwitch();
        setting.setAutoSelectOptionFlags(ItemAutoSelectOptionFlags(0x424));
        setting.saveData();
    }
    EXPECT_NE(fileText().find(kKey), std::string::npos);
    reload();
    EquipmentBoardListSetting setting = make();
    // The getters work on the selected tab, so tab 2 is chosen before anything is read. The view
    // mode queue is then set up again for that tab, as it was built while tab 0 was selected.
    setting.setSelectCategory(2);
    setting.resetupViewModeQueue();
    EXPECT_EQ(setting.getSortType(), 8);
    EXPECT_EQ(setting.getFilterType(), ItemFilterInfoTable::kItemCategory);
    EXPECT_EQ(setting.getItemCategoryId(), 301U);
    EXPECT_EQ(setting.getVecMode().viewMode, jqv::EquipmentBoardOneView::kStatusTwo);
    EXPECT_EQ(setting.getAutoSelectOptionFlags().value(), 0x424);
    EXPECT_EQ(stored("sort", "tab2"), "8");
    EXPECT_EQ(stored("filter", "tab2"), "15");
    EXPECT_EQ(stored("status", "tab2"), "1");
    EXPECT_EQ(stored("filter_category", "tab2"), "301");
    // The flags are stored once, without a tab, and as a decimal number: 0x424 is 1024 + 32 + 4 =
    // 1060.
    EXPECT_EQ(stored("autoselect_option_flags"), "1060");
    // The other tabs keep the defaults.
    EXPECT_EQ(stored("sort", "tab0"), "3");
    EXPECT_EQ(stored("filter_category", "tab6"), "0");
}

TEST_F(EquipmentBoardListSettingTest, NothingIsWrittenBeforeSaving)
{
    EquipmentBoardListSetting setting = make();
    // The getter returns a reference, so this changes the setting in memory while storage stays
    // untouched until saveData.
    setting.getSortType() = 9;
    EXPECT_EQ(stored("sort", "tab0"), "");
}

TEST_F(EquipmentBoardListSettingTest, StoredFilterCodesReadThroughTheTable)
{
    struct Case {
        std::string text;
        ItemFilterInfoTable::FilterType loaded;
        bool logged;
    };
    // Several codes may load as one filter: 15, 23 and 37 all give kItemCategory. Leading digits
    // count, so "6abc" reads as 6, while "abc" reads as 0 and gives kAll. Empty text takes the
    // default without a log entry; an unknown code takes it with one. 4294967296 is 2^32 and would
    // become 0, thus kAll, if it were cut to 32 bits.
    const Case kCases[] = {
        {"23", ItemFilterInfoTable::kItemCategory, false},
        {"15", ItemFilterInfoTable::kItemCategory, false},
        {"37", ItemFilterInfoTable::kItemCategory, false},
        {"2", ItemFilterInfoTable::kFavorited, false},
        {"38", ItemFilterInfoTable::kCurrentJobEquip, false},
        {"41", static_cast<ItemFilterInfoTable::FilterType>(45), false},
        {"6abc", ItemFilterInfoTable::kUnGrowth, false},
        {"abc", ItemFilterInfoTable::kAll, false},
        {"", ItemFilterInfoTable::kSell, false},
        {"42", ItemFilterInfoTable::kSell, true},
        {"99999999999", ItemFilterInfoTable::kSell, true},
        {"4294967296", ItemFilterInfoTable::kSell, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        m_log.clear();
        store("filter", "tab0", c.text);
        // The default here is kSell, not kAll, so a fallback can be told apart from text that
        // reads as code 0.
        EquipmentBoardListSetting setting(1, 0, 3, ItemFilterInfoTable::kSell,
                                          jqv::EquipmentBoardOneView::kStatusOne, kCategory, kKey,
                                          changeFilters());
        EXPECT_EQ(setting.getFilterType(), c.loaded);
        EXPECT_EQ(m_log.contains("[ ERROR ] EquipmentBoardListSetting invalid value."), c.logged);
        EXPECT_EQ(m_log.contains("Assert failed: EquipmentBoardListSetting invalid value."), c.logged);
    }
}

TEST_F(EquipmentBoardListSettingTest, TheCategoryFilterIsWrittenAsItsFirstCode)
{
    // Code 23 loads as kItemCategory, and saving turns the filter back into a single code, 15. A
    // load followed by a save can therefore change the stored text without changing the choice.
    store("filter", "tab0", "23");
    EquipmentBoardListSetting setting = make(1);
    setting.saveData();
    EXPECT_EQ(stored("filter", "tab0"), "15");
}

TEST_F(EquipmentBoardListSettingTest, AValueWithoutACodeIsLoggedAndNotWritten)
{
    EquipmentBoardListSetting setting = make(2);
    // kUnEquiped has no stored code, so saving skips this one value. The other values of the same
    // tab, such as its sort, are still written.
    setting.getFilterType() = ItemFilterInfoTable::kUnEquiped;
    setting.setSelectCategory(1);
    // 44 is just past the highest sort that loads, 43, so it is skipped in the same way while tab
    // 1's filter is still saved as 0.
    setting.getSortType() = 44;
    setting.saveData();
    EXPECT_EQ(stored("filter", "tab0"), "");
    EXPECT_EQ(stored("filter", "tab1"), "0");
    EXPECT_EQ(stored("sort", "tab1"), "");
    EXPECT_EQ(stored("sort", "tab0"), "3");
    EXPECT_TRUE(m_log.contains("[ ERROR ] EquipmentBoardListSetting invalid value."));
}

TEST_F(EquipmentBoardListSettingTest, DamagedNumbersKeepTheDefaults)
{
    struct Case {
        std::string sort;
        std::string category;
        std::string flags;
        int sortType;
        unsigned categoryId;
        int flagValue;
    };
    // The three fields treat bad text differently. "x" gives sort 0 but leaves the flags at their
    // default of 1, and "-1" gives sort 0 yet is a valid flags value. The limits are tested on
    // both sides: sort 43 loads and 44 does not, category 4294967295 loads and one more gives 0,
    // and flags of 2147483648 are one too many for an int.
    const Case kCases[] = {
        {"7", "202", "16", 7, 202, 16},
        {"99999999999", "99999999999", "99999999999", 3, 0, 1},
        {"-1", "-1", "-1", 0, 0, -1},
        {"x", "x", "x", 0, 0, 1},
        {"44", "4294967295", "2147483648", 3, 4294967295U, 1},
        {"43", "4294967296", "-2147483648", 43, 0, -2147483647 - 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.sort + " " + c.category + " " + c.flags);
        store("sort", "tab0", c.sort);
        store("filter_category", "tab0", c.category);
        store("autoselect_option_flags", "", c.flags);
        EquipmentBoardListSetting setting = make(1, ItemAutoSelectOptionFlags(1));
        EXPECT_EQ(setting.getSortType(), c.sortType);
        EXPECT_EQ(setting.getItemCategoryId(), c.categoryId);
        EXPECT_EQ(setting.getAutoSelectOptionFlags().value(), c.flagValue);
    }
}

TEST_F(EquipmentBoardListSettingTest, SortChangePicksTheMemberOfThePair)
{
    struct Case {
        int before;
        bool greater;
        int after;
    };
    // Sorts come in pairs of an even and an odd number. True selects the odd one and false the
    // even one, whichever was set before, so repeating a call changes nothing: 4 and 5 both become
    // 5 with true.
    const Case kCases[] = {{4, true, 5}, {5, true, 5}, {5, false, 4}, {4, false, 4}, {0, true, 1}};
    for (const Case& c : kCases) {
        EquipmentBoardListSetting setting = make(1);
        setting.getSortType() = c.before;
        setting.sortChange(c.greater);
        EXPECT_EQ(setting.getSortType(), c.after) << c.before << " " << c.greater;
    }
}

TEST_F(EquipmentBoardListSettingTest, TheViewModeQueueTurnsToTheSavedMode)
{
    // Mode 2 is in the queue, so the constructor turns 0, 1, 2, 3 into 2, 3, 0, 1 with the saved
    // mode in front. Mode 6 is not in it and serves the second half of the test.
    store("status", "tab0", "2");
    store("status", "tab1", "6");
    EquipmentBoardListSetting setting = make(2);
    std::vector<unsigned> order;
    for (const auto& entry : setting.getViewModeQueue()) {
        order.push_back(entry.viewMode);
    }
    EXPECT_EQ(order, (std::vector<unsigned>{2, 3, 0, 1}));
    EXPECT_EQ(setting.getVecMode().imagePath, "gui/Equipment/soubi_cange_name05.png");
    // Switching moves on to the next entry, and getVecMode then reports that new front entry with
    // its own picture.
    EXPECT_EQ(setting.viewModeSwitch().viewMode, jqv::EquipmentBoardOneView::kSkillWeapon);
    EXPECT_EQ(setting.getVecMode().imagePath, "gui/Equipment/soubi_cange_name01.png");
    // A mode the queue does not hold leaves it in its first order.
    setting.setSelectCategory(1);
    setting.resetupViewModeQueue();
    EXPECT_EQ(setting.getVecMode().viewMode, jqv::EquipmentBoardOneView::kStatusOne);
}

TEST_F(EquipmentBoardListSettingTest, TheHighestRarityBitIsTheCeiling)
{
    struct Case {
        int flags;
        int rarity;
        bool allowed;
    };
    // 0x24 sets bits 2 and 5, so rarities up to 5 pass, even 0, whose own bit is clear. 0x400 is
    // the material flag and gives no ceiling, so alone it allows no rarity. Only the upper bound
    // is compared, which is why -3 passes under bit 9.
    const Case kCases[] = {{0x24, 5, true},   {0x24, 0, true},        {0x24, 6, false}, {0x400, 0, false},
                           {0, 0, false},     {0x1, 0, true},         {0x1, 1, false},  {0x200, 9, true},
                           {0x200, -3, true}, {0x10 | 0x400, 4, true}};
    for (const Case& c : kCases) {
        EquipmentBoardListSetting setting = make(1, ItemAutoSelectOptionFlags(c.flags));
        EXPECT_EQ(setting.isAutoSelectOptionRarity(c.rarity), c.allowed) << c.flags << " " << c.rarity;
    }
    EXPECT_TRUE(make(1, ItemAutoSelectOptionFlags(0x400)).isAutoSelectOptionMaterial());
    // 0x3FF sets bits 0 to 9, every one below the material flag, and still does not count as
    // material.
    EXPECT_FALSE(make(1, ItemAutoSelectOptionFlags(0x3FF)).isAutoSelectOptionMaterial());
}

TEST_F(EquipmentBoardListSettingTest, WithoutTabsOnlyTheFlagsAreStored)
{
    EquipmentBoardListSetting setting = make(0, ItemAutoSelectOptionFlags(0x10));
    EXPECT_EQ(setting.getSortType(), 3);
    // With no tab to hold it, the assigned value is lost and the next read gives the default 3
    // again.
    setting.getSortType() = 9;
    EXPECT_EQ(setting.getSortType(), 3);
    EXPECT_FALSE(setting.getFilterTable().empty());
    setting.saveData();
    EXPECT_EQ(stored("sort", "tab0"), "");
    EXPECT_EQ(stored("filter_category", "tab0"), "");
    EXPECT_EQ(stored("autoselect_option_flags"), "16");
}

TEST_F(EquipmentBoardListSettingTest, EachTabOffersTheCommonFiltersAndItsOwn)
{
    EquipmentBoardListSetting setting = make();
    setting.setSelectCategory(6);
    EXPECT_EQ(setting.getFilterTable(), (EquipmentBoardListSetting::FilterList{
                                            ItemFilterInfoTable::kAll, ItemFilterInfoTable::kUnGrowth,
                                            ItemFilterInfoTable::kItemCategory}));
    // Seven tabs are numbered 0 to 6, so 7 is out of range. It gives an empty filter table and the
    // default filter.
    setting.setSelectCategory(7);
    EXPECT_TRUE(setting.getFilterTable().empty());
    EXPECT_EQ(setting.getFilterType(), ItemFilterInfoTable::kAll);
    const auto& sorts = EquipmentBoardListSetting::getSortTable();
    // The size is asserted first because the lines below index into the table. The table is a
    // display order, not a numeric one: position 6 holds 42 and position 18 holds 14.
    ASSERT_EQ(sorts.size(), 42U);
    EXPECT_EQ(sorts[6], 42);
    EXPECT_EQ(sorts[16], 38);
    EXPECT_EQ(sorts[18], 14);
    EXPECT_EQ(sorts.back(), 37);
}

} // namespace
