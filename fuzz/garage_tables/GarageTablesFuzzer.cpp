// Reads arbitrary text as one of the garage's downloaded tables (the first byte picks which:
// settings, texts, filter labels, sort labels) or as a stored list setting, then asks every label,
// every text, the menu's keeper pictures and the select windows' maxima. Labels are strings or empty,
// a keeper picture is empty or a safe relative resource path, the maxima stay within one move
// request, and a stored number beyond 32 bits or with other characters reads as 0.
#include "garage/GarageItemFilterTable.h"
#include "garage/GarageItemListSetting.h"
#include "garage/GarageItemSortTable.h"
#include "garage/GarageLimits.h"
#include "garage/accomplished/gui/takeout/TakeOutItemSelectWindow.h"
#include "garage/gui/takeout/GarageTakeOutItemSelectWindow.h"
#include "garage_screens/accomplished/DepositItemSelectWindow.h"
#include "garage_screens/deposit/DepositItemSelectWindowBaseImpl.h"
#include "garage_screens/deposit/GarageDepositItemSelectWindow.h"
#include "garage_screens/menu/GarageMenuWindow.h"
#include "resource/ListPath.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/files/FileUtils.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using jqv::garage::GarageItemFilterTable;
using jqv::garage::GarageItemListSetting;
using jqv::garage::GarageItemSortTable;

// Indexed by the input's first byte modulo 5, for remainders 0 to 3.
const char* const kTables[] = {"garage_settings", "garage_texts", "garage_filter_type_labels",
                               "garage_sort_type_labels"};
// The remainder just past the last index of kTables. Another table would need this value and the
// modulus in the entry point raised together.
constexpr std::uint8_t kStoredSetting = 4;
constexpr auto kStorageCategory = static_cast<jqv::LocalStorageUserDataCategory>(5);

void check(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// The first call does the whole setup: the package root is set and its file written before the
// storage accessor is configured, initialized and given an account. Later calls only return the
// same directory, which stays for the run because it is static.
const testkit::TemporaryDirectory& packageRoot()
{
    static const testkit::TemporaryDirectory s_root("fuzz-garage-tables");
    static const bool s_rooted = [] {
        engine::FileUtils::getInstance().setPackageRoot(s_root.path());
        s_root.writeFile("binfilelist.txt", "");
        jqv::LocalStorageUserAccessor::configure(s_root.path() + "/data", "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("A");
        return true;
    }();
    static_cast<void>(s_rooted);
    return s_root;
}

// Puts the text in place as the only listed table and loads it. The list row carries the table's
// size in bytes, so both files are rewritten for each input, and before the resource manager and
// the texts are initialized. A 12-byte text for index 1 is listed with size 12 as
// ./json_resource/garage_texts.json.
void storeTable(const std::string& name, const std::string& table)
{
    const testkit::TemporaryDirectory& root = packageRoot();
    const std::string path = "json_resource/" + name + ".json";
    root.writeFile(path, table);
    root.writeFile("filelist.txt", "0123abcd " + std::to_string(table.size()) + " ./" + path +
                                       " 1400000000\n0123abcd 0 ./binfilelist.txt 1400000000\n");
    jqv::ResourceManager::initialize();
    jqv::LocalizeText::initialize({"./" + path});
}

void checkLabels()
{
    // Both label tables are dropped first, so that labels kept from an earlier input don't stand
    // in for those of the table just stored.
    GarageItemFilterTable::terminate();
    GarageItemSortTable::terminate();
    // Each label's line is fed back into the lookup by text, so lines made up by the input are
    // searched for as well. The results are discarded: the test is that both directions get
    // through any table. The last category is the largest 32-bit value.
    for (const GarageItemFilterTable::FilterType type : GarageItemFilterTable::kFilterTypesAll) {
        for (const jqv::item::category::ID category : {0U, 101U, 4294967295U}) {
            const auto label = GarageItemFilterTable::getFilterLabelInfo(type, category);
            static_cast<void>(GarageItemFilterTable::getFilterLabelInfo(label.line));
        }
    }
    // The lookup is also tried with an empty line, whether or not a label produced one.
    static_cast<void>(GarageItemFilterTable::getFilterLabelInfo(std::string()));
    for (const GarageItemSortTable::SortType type : GarageItemSortTable::kSortTypeAll) {
        const auto label = GarageItemSortTable::getSortLabelInfo(type);
        static_cast<void>(GarageItemSortTable::getSortLabelInfo(label.line));
    }
}

// Nothing is compared here; each lookup and its conversion to a string only has to survive a key
// that is absent or holds another type, which is the usual case when a different table was stored.
void checkTexts()
{
    for (const char* key :
         {"garage_texts.deposit.deposit_auto_select_warning", "garage_texts.deposit.deposit_confirm",
          "garage_texts.deposit.deposit_caution", "garage_texts.deposit.deposit_success",
          "garage_texts.deposit.deposit_error", "garage_texts.deposit.protect_error",
          "garage_texts.takeout.takeout_confirm", "garage_texts.takeout.takeout_caution",
          "garage_texts.takeout.takeout_success", "garage_texts.takeout.takeout_error",
          "accomplished_item_garage_texts.deposit.deposit_success",
          "accomplished_item_garage_texts.takeout.takeout_error"}) {
        static_cast<void>(jqv::LocalizeText::get("garage_texts", key).string_value());
    }
}

// Runs for each of the four tables, so the settings are also read when the stored one is not
// garage_settings and the keys are absent. The limits have to hold then too.
void checkSettings()
{
    for (const char* key :
         {"garage_settings.menu.character_image", "garage_settings.menu.character_sealed_image",
          "accomplished_item_garage_settings.menu.character_image",
          "accomplished_item_garage_settings.menu.character_sealed_image"}) {
        const std::string path = jqv::garage::GarageMenuWindow::readPicturePath(key);
        check(path.empty() || jqv::resource::IsSafeListPath(path));
    }
    // The number comes straight from the table, so selectableMaxOf has to bring it down to
    // kMaxMoveEntries; only that upper bound is checked.
    for (const char* key : {jqv::garage::GarageDepositTraits::kSelectableMaxKey,
                            jqv::accomplished_item_garage::DepositTraits::kSelectableMaxKey}) {
        const auto maximum =
            jqv::garage::deposit::selectableMaxOf(jqv::LocalizeText::get("garage_settings", key).int_value());
        check(maximum <= jqv::garage::kMaxMoveEntries);
    }
    check(jqv::garage::GarageTakeOutItemSelectWindow::readSelectableMaxCount() <=
          jqv::garage::kMaxMoveEntries);
    check(jqv::accomplished_item_garage::TakeOutItemSelectWindow::readSelectableMaxCount() <=
          jqv::garage::kMaxMoveEntries);
}

// Decimal digits within 32 bits; anything else reads as 0.
unsigned expectedNumber(const std::string& text)
{
    // Wider than the result, so a value past 32 bits is seen before it is cut. The test after each
    // digit keeps the value small enough for the next multiplication: "4294967295" is returned as
    // it is, "4294967296" gives 0, and so does an empty text.
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return 0;
        }
    }
    return static_cast<unsigned>(value);
}

// Stores one text as filter, sort and filter category alike. The first two need only load as valid
// types, but the category must be the exact number: "101" loads as 101, "12x" as 0.
void checkStoredSetting(const std::string& text)
{
    // Called for its setup alone: the storage accessor must be ready before anything is stored
    // below.
    packageRoot();
    GarageItemListSetting::CategoryInfo tab;
    tab.name = "tab_all";
    const auto pSetting = GarageItemListSetting::create({tab}, "garage_item_list", kStorageCategory);
    for (const char* value : {"filter", "sort", "filter_category"}) {
        // The path repeats the name given to create and the tab's name, which is how
        // loadStorageData is to find the values; it therefore has to run after this loop.
        jqv::LocalStorageUserAccessor::set(kStorageCategory, {"garage_item_list", value, "tab_all"}, text);
    }
    pSetting->loadStorageData();
    const GarageItemListSetting::CategoryInfo& loaded = *pSetting->getCurrentCategoryInfo();
    check(GarageItemFilterTable::isValid(loaded.filter));
    check(GarageItemSortTable::isValid(loaded.sort));
    check(loaded.filterCategoryId == expectedNumber(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no byte to pick the kind, and size - 1 below would wrap.
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Byte 7 gives 2, the filter labels; byte 9 gives 4, the stored setting, which needs no table
    // and returns early.
    const std::uint8_t kind = data[0] % 5;
    if (kind == kStoredSetting) {
        checkStoredSetting(text);
        return 0;
    }
    storeTable(kTables[kind], text);
    checkLabels();
    checkTexts();
    checkSettings();
    // Ends what storeTable began, so the next input initializes the texts afresh from its own
    // table.
    jqv::LocalizeText::terminate();
    return 0;
}
