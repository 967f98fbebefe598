// Reads arbitrary lines as the stored texts of one list setting's key paths (sort, filter, view mode
// and category of each of four tabs, then the auto-select flags), loads, saves and loads again. No
// exception escapes, every loaded choice is a table value or the default, and the second load
// gives back what was saved.
#include "item/equipment/board/EquipmentBoardListSetting.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using jqv::EquipmentBoardListSetting;
using jqv::LocalStorageUserAccessor;

constexpr auto kCategory = static_cast<jqv::LocalStorageUserDataCategory>(2);
// Used both for writing the raw lines and for building the setting; if the two differed, the
// setting would not read the fuzzed texts.
constexpr const char* kKey = "ListEquipmentSell_itemlist_setting";
constexpr std::uint32_t kTabs = 4;

// Holds four values for each tab in the order sort, filter, view, category, so 16 for the four
// tabs, plus the flags that all tabs share.
struct Choices {
    std::vector<int> values;
    int flags = 0;
    bool operator==(const Choices& other) const { return values == other.values && flags == other.flags; }
};

// Both statics are set up on the first call only. The directory is declared before the storage is
// configured with its path and stays until exit.
void prepareStorage()
{
    static testkit::TemporaryDirectory s_data("list-settings-fuzz");
    static const bool s_ready = [] {
        LocalStorageUserAccessor::configure(s_data.path(), "1");
        LocalStorageUserAccessor::initialize();
        LocalStorageUserAccessor::loadAccount("F");
        return true;
    }();
    (void)s_ready;
}

// Builds both settings from the same arguments, so a difference between them can only come from
// the storage. The lists have five entries: kAll first, then one for each tab.
EquipmentBoardListSetting make()
{
    std::vector<EquipmentBoardListSetting::FilterList> lists = {{jqv::ItemFilterInfoTable::kAll}};
    for (std::uint32_t tab = 0; tab < kTabs; ++tab) {
        lists.push_back({jqv::ItemFilterInfoTable::kItemCategory});
    }
    return EquipmentBoardListSetting(kTabs, 0, 3, jqv::ItemFilterInfoTable::kAll,
                                     jqv::EquipmentBoardOneView::kStatusOne, kCategory, kKey, lists,
                                     jqv::ItemAutoSelectOptionFlags(1));
}

// Visits every tab and so leaves the last one selected in the setting it is given.
Choices read(EquipmentBoardListSetting& setting)
{
    Choices choices;
    for (std::uint32_t tab = 0; tab < kTabs; ++tab) {
        setting.setSelectCategory(tab);
        const int sort = setting.getSortType();
        const int filter = setting.getFilterType();
        // Called after the tab is selected and before getVecMode(), so that the view read belongs
        // to this tab.
        setting.resetupViewModeQueue();
        const int view = static_cast<int>(setting.getVecMode().viewMode);
        // Sort and filter must be found in their conversion tables. The category id and the flags
        // are not judged here; they only take part in the comparison of the two loads.
        if (!EquipmentBoardListSetting::getSortConvertTable().findValue(sort) ||
            !EquipmentBoardListSetting::getFilterConvertTable().findValue(
                static_cast<jqv::ItemFilterInfoTable::FilterType>(filter)) ||
            view > 3) {
            std::abort();
        }
        choices.values.insert(choices.values.end(),
                              {sort, filter, view, static_cast<int>(setting.getItemCategoryId())});
    }
    choices.flags = setting.getAutoSelectOptionFlags().value();
    return choices;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    prepareStorage();
    // Removes the previous input's texts; an input with fewer lines then leaves the remaining keys
    // unset.
    LocalStorageUserAccessor::clearAccountSetting();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    std::size_t at = 0;
    // The "<=" lets an empty input give one empty line, and "a\n" give "a" and an empty line. At
    // most 17 lines are taken: four for each of four tabs, and the flags.
    while (at <= text.size() && lines.size() < kTabs * 4 + 1) {
        // For the last line find() returns npos, the largest value, and min() turns it into the
        // end of the text.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    const char* const kKeys[] = {"sort", "filter", "status", "filter_category"};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (line == kTabs * 4) {
            LocalStorageUserAccessor::set(kCategory, {kKey, "autoselect_option_flags"}, lines[line]);
            continue;
        }
        LocalStorageUserAccessor::set(kCategory, {kKey, kKeys[line % 4], "tab" + std::to_string(line / 4)},
                                      lines[line]);
    }
    EquipmentBoardListSetting first = make();
    const Choices loaded = read(first);
    // read() left the last tab selected, so the setting goes back to the first tab before it is
    // saved.
    first.setSelectCategory(0);
    first.resetupViewModeQueue();
    first.saveData();
    // Must be built after saveData(), as it is to load what the first setting wrote.
    EquipmentBoardListSetting second = make();
    if (!(read(second) == loaded)) {
        std::abort();
    }
    return 0;
}
