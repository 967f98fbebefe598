/*
 * Keeps the list choices of each tab in memory and moves them to and from local storage as decimal
 * text. The constructor fills the vectors with defaults, lays the stored values over them and then
 * turns the view mode queue to the selected tab's mode. Sort, filter and category are changed
 * through references into the vectors, but the live view mode is the front of the queue until
 * localwriteViewMode copies it back. A change of tab therefore needs localwriteViewMode before
 * setSelectCategory and resetupViewModeQueue after it, or the new tab takes over the old tab's
 * mode.
 */
#include "item/equipment/board/EquipmentBoardListSetting.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace jqv {
namespace {

// Held in 64 bits so that parseUnsigned can compare a value that has already passed 32 bits.
constexpr std::uint64_t kCodeLimit = std::numeric_limits<std::uint32_t>::max();

void logInvalidValue()
{
    log::push(log::Item, log::Error, "[ ERROR ] %s", EquipmentBoardListSetting::kInvalidValue);
    debug::logAssertFailure(EquipmentBoardListSetting::kInvalidValue);
}

// The index counts from zero, so the first tab is stored under "tab0". A new order of the tabs
// would hand the stored choices to other tabs.
std::string tabKey(std::size_t tab)
{
    return "tab" + std::to_string(tab);
}

// Base-10 leading digits (none read as 0); empty when they pass 32 bits, so a damaged text can
// never name a value by wrapping.
std::optional<std::uint32_t> parseUnsigned(const std::string& text)
{
    // Before each step the value is at most 4294967295, so ten times that plus 9 still fits 64
    // bits and the check after the step can't miss an overflow. "12x" gives 12, "" and "x" give 0,
    // and "4294967296" gives an empty result.
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > kCodeLimit) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

// A signed decimal with an optional sign; empty without digits or beyond 32 bits.
std::optional<std::int32_t> parseSigned(const std::string& text)
{
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        at = 1;
    }
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not. The
    // minimum is widened before it is negated, because its negation doesn't fit 32 bits.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    bool digits = false;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        digits = true;
        if (value > limit) {
            return std::nullopt;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

bool readText(LocalStorageUserDataCategory category, std::initializer_list<std::string> keys,
              std::string& out)
{
    // An empty text counts as absent, so the caller keeps its default. parseUnsigned would
    // otherwise turn it into the valid code 0.
    return LocalStorageUserAccessor::get(category, keys, out) && !out.empty();
}

// Writes the first code of each tab's value. A value without an entry or without codes is logged
// and skipped, which leaves the text stored earlier for that tab in place.
template <class Enum>
void saveSet(const char* keyName, LocalStorageUserDataCategory category, const std::string& pathKey,
             const std::vector<Enum>& values, const ConvertTableValue<Enum>& table)
{
    for (std::size_t tab = 0; tab < values.size(); ++tab) {
        const TableValue<Enum>* pEntry = table.findValue(values[tab]);
        if (pEntry == nullptr || pEntry->codes.empty()) {
            logInvalidValue();
            continue;
        }
        LocalStorageUserAccessor::set(category, {pathKey, keyName, tabKey(tab)},
                                      std::to_string(pEntry->codes[0]));
    }
}

// Overwrites only the tabs whose stored code is known, so `values` must already have one element
// per tab, filled with the defaults.
template <class Enum>
void loadSet(const char* keyName, LocalStorageUserDataCategory category, const std::string& pathKey,
             std::vector<Enum>& values, const ConvertTableValue<Enum>& table)
{
    for (std::size_t tab = 0; tab < values.size(); ++tab) {
        std::string text;
        if (!readText(category, {pathKey, keyName, tabKey(tab)}, text)) {
            continue;
        }
        const std::optional<std::uint32_t> code = parseUnsigned(text);
        // A text beyond 32 bits has no code and ends like an unknown code: it is logged and the
        // tab keeps its default.
        const TableValue<Enum>* pEntry = code ? table.findCode(*code) : nullptr;
        if (pEntry == nullptr) {
            logInvalidValue();
            continue;
        }
        values[tab] = pEntry->value;
    }
}

// Each value from 0 to count - 1 is its own code. The enum numbers are thus the stored format, and
// renumbering them would change the meaning of saved choices.
template <class Enum> ConvertTableValue<Enum> identityTable(std::uint32_t count)
{
    std::vector<TableValue<Enum>> entries;
    for (std::uint32_t value = 0; value < count; ++value) {
        entries.push_back({static_cast<Enum>(value), {value}});
    }
    return ConvertTableValue<Enum>(std::move(entries));
}

// The filter types have gaps in their numbers while the codes run from 0 to 41 without one: type 3
// is stored as 2, type 10 as 6.
ConvertTableValue<ItemFilterInfoTable::FilterType> makeFilterTable()
{
    using F = ItemFilterInfoTable::FilterType;
    const std::pair<std::int32_t, std::uint32_t> kSingles[] = {
        {0, 0},  {1, 1},  {3, 2},   {4, 3},   {5, 4},   {7, 5},   {10, 6}, {11, 7},
        {12, 8}, {13, 9}, {14, 10}, {15, 11}, {16, 12}, {17, 13}, {18, 14}};
    std::vector<TableValue<F>> entries;
    for (const auto& single : kSingles) {
        entries.push_back({static_cast<F>(single.first), {single.second}});
    }
    TableValue<F> category{ItemFilterInfoTable::kItemCategory, {}};
    // The category filter owns the 23 codes 15 to 37. saveSet writes the first, 15, and the chosen
    // category is stored apart under kFilterCategoryKey.
    for (std::uint32_t code = 15; code <= 37; ++code) {
        category.codes.push_back(code);
    }
    entries.push_back(std::move(category));
    entries.push_back({ItemFilterInfoTable::kCurrentJobEquip, {38}});
    entries.push_back({ItemFilterInfoTable::kExtendBase, {39}});
    entries.push_back({ItemFilterInfoTable::kExtendMaterial, {40}});
    entries.push_back({static_cast<F>(45), {41}});
    return ConvertTableValue<F>(std::move(entries));
}

} // namespace

const ConvertTableValue<EquipmentBoardListSetting::SortType>& EquipmentBoardListSetting::getSortConvertTable()
{
    // 44 covers the types 0 to 43, and 43 is the highest that getSortTable lists. A higher type
    // would find no entry and not be saved.
    static const ConvertTableValue<SortType> s_table = identityTable<SortType>(44);
    return s_table;
}

const ConvertTableValue<EquipmentBoardListSetting::FilterType>&
EquipmentBoardListSetting::getFilterConvertTable()
{
    static const ConvertTableValue<FilterType> s_table = makeFilterTable();
    return s_table;
}

const ConvertTableValue<EquipmentBoardListSetting::ViewMode>&
EquipmentBoardListSetting::getViewModeConvertTable()
{
    // Covers the modes numbered 0 to 7; raise the count when a mode is added beyond them.
    static const ConvertTableValue<ViewMode> s_table = identityTable<ViewMode>(8);
    return s_table;
}

EquipmentBoardListSetting::EquipmentBoardListSetting(std::uint32_t tabCount, std::uint32_t selectCategory,
                                                     SortType defaultSortType, FilterType defaultFilterType,
                                                     ViewMode defaultViewMode,
                                                     LocalStorageUserDataCategory category,
                                                     std::string pathKey,
                                                     const std::vector<FilterList>& filterLists,
                                                     ItemAutoSelectOptionFlags defaultAutoSelectFlags)
    : m_tabCount(tabCount), m_selectCategory(selectCategory), m_defaultSortType(defaultSortType),
      m_defaultFilterType(defaultFilterType), m_defaultViewMode(defaultViewMode),
      m_pathKey(std::move(pathKey)), m_category(category), m_autoSelectOptionFlags(defaultAutoSelectFlags)
{
    // Starts at 1 because the first list is the common one, so list 1 belongs to tab 0. {common,
    // a, b} gives common + a for tab 0 and common + b for tab 1. With fewer than two lists no
    // table is made.
    for (std::size_t list = 1; list < filterLists.size(); ++list) {
        FilterList table = filterLists.front();
        table.insert(table.end(), filterLists[list].begin(), filterLists[list].end());
        m_filterTables.push_back(std::move(table));
    }
    // Must run before the queue is set up, which reads m_viewModes. With the vectors still empty
    // the queue would stay at kStatusOne.
    loadData();
    resetupViewModeQueue();
}

// Starts again from the defaults, so a later call drops unsaved choices. The queue isn't touched:
// call resetupViewModeQueue afterwards, or the next saveData writes the old front over the loaded
// mode.
void EquipmentBoardListSetting::loadData()
{
    m_sortTypes.assign(m_tabCount, m_defaultSortType);
    m_filterTypes.assign(m_tabCount, m_defaultFilterType);
    m_viewModes.assign(m_tabCount, m_defaultViewMode);
    m_filterCategories.assign(m_tabCount, 0);
    loadSet(kSortKey, m_category, m_pathKey, m_sortTypes, getSortConvertTable());
    loadSet(kFilterKey, m_category, m_pathKey, m_filterTypes, getFilterConvertTable());
    loadSet(kStatusKey, m_category, m_pathKey, m_viewModes, getViewModeConvertTable());
    for (std::size_t tab = 0; tab < m_filterCategories.size(); ++tab) {
        std::string text;
        if (!readText(m_category, {m_pathKey, kFilterCategoryKey, tabKey(tab)}, text)) {
            continue;
        }
        // Any number within 32 bits is taken, without a table check; text without digits gives
        // category 0, and a larger number leaves the 0 assigned above.
        if (const std::optional<std::uint32_t> id = parseUnsigned(text)) {
            m_filterCategories[tab] = *id;
        }
    }
    std::string flags;
    if (readText(m_category, {m_pathKey, kAutoSelectKey}, flags)) {
        // Text that can't be parsed leaves the current flags, which during construction are the
        // caller's defaults.
        if (const std::optional<std::int32_t> value = parseSigned(flags)) {
            m_autoSelectOptionFlags = ItemAutoSelectOptionFlags(*value);
        }
    }
}

void EquipmentBoardListSetting::saveData()
{
    // Comes first because the selected tab's current mode is only in the queue; without it the
    // vector would be saved with the mode from before the last switch.
    localwriteViewMode();
    saveSet(kSortKey, m_category, m_pathKey, m_sortTypes, getSortConvertTable());
    saveSet(kFilterKey, m_category, m_pathKey, m_filterTypes, getFilterConvertTable());
    saveSet(kStatusKey, m_category, m_pathKey, m_viewModes, getViewModeConvertTable());
    for (std::size_t tab = 0; tab < m_filterCategories.size(); ++tab) {
        LocalStorageUserAccessor::set(m_category, {m_pathKey, kFilterCategoryKey, tabKey(tab)},
                                      std::to_string(m_filterCategories[tab]));
    }
    LocalStorageUserAccessor::set(m_category, {m_pathKey, kAutoSelectKey},
                                  std::to_string(m_autoSelectOptionFlags.value()));
    // Follows the last set call, so one save covers all the values above.
    LocalStorageUserAccessor::save();
}

// Returns a reference, so assigning to the result changes the selected tab's choice. Past the tabs
// the fallback is kDefaultSortType, not the default given to the constructor.
EquipmentBoardListSetting::SortType& EquipmentBoardListSetting::getSortType()
{
    static SortType s_default = kDefaultSortType;
    if (m_selectCategory >= m_sortTypes.size()) {
        // Set again on each call, since an earlier caller may have written through the reference
        // it was given.
        s_default = kDefaultSortType;
        return s_default;
    }
    return m_sortTypes[m_selectCategory];
}

// Works like getSortType, with kAll as the fallback.
EquipmentBoardListSetting::FilterType& EquipmentBoardListSetting::getFilterType()
{
    static FilterType s_default = ItemFilterInfoTable::kAll;
    if (m_selectCategory >= m_filterTypes.size()) {
        s_default = ItemFilterInfoTable::kAll;
        return s_default;
    }
    return m_filterTypes[m_selectCategory];
}

item::category::ID& EquipmentBoardListSetting::getItemCategoryId()
{
    static item::category::ID s_default = 0;
    if (m_selectCategory >= m_filterCategories.size()) {
        s_default = 0;
        return s_default;
    }
    return m_filterCategories[m_selectCategory];
}

// Tests the number of tables, which may differ from the number of tabs; a tab without a table gets
// an empty list.
const EquipmentBoardListSetting::FilterList& EquipmentBoardListSetting::getFilterTable() const
{
    static const FilterList s_empty;
    return m_selectCategory < m_filterTables.size() ? m_filterTables[m_selectCategory] : s_empty;
}

// The order of the entries is deliberate and isn't numeric: 42 and 43 follow 5, and 38 and 39
// follow 13. Types 40 and 41 have stored codes but aren't listed.
const std::vector<EquipmentBoardListSetting::SortType>& EquipmentBoardListSetting::getSortTable()
{
    static const std::vector<SortType> s_table = [] {
        std::vector<SortType> table = {0, 1, 2, 3, 4, 5, 42, 43, 6, 7, 8, 9, 10, 11, 12, 13, 38, 39};
        for (SortType type = 14; type <= 37; ++type) {
            table.push_back(type);
        }
        return table;
    }();
    return s_table;
}

// Sort types come in even and odd pairs, the lowest bit being the direction. With `greater` both 6
// and 7 become 7, without it both become 6, so repeating a call changes nothing.
void EquipmentBoardListSetting::sortChange(bool greater)
{
    SortType& type = getSortType();
    type = greater ? (type | 1) : (type & ~1);
}

void EquipmentBoardListSetting::chooseFilter(FilterType type, item::category::ID category)
{
    getFilterType() = type;
    // Other filter types leave the category alone, so it is still there when the category filter
    // comes back.
    if (type == ItemFilterInfoTable::kItemCategory) {
        getItemCategoryId() = category;
    }
}

// Moves the front mode to the back and returns the new front. The reference lasts until the next
// switch or resetup removes that element. The tab's stored choice doesn't change here.
const EquipmentBoardListSetting::ItemRecordModeInfo& EquipmentBoardListSetting::viewModeSwitch()
{
    m_viewModeQueue.push_back(m_viewModeQueue.front());
    m_viewModeQueue.pop_front();
    return m_viewModeQueue.front();
}

void EquipmentBoardListSetting::resetupViewModeQueue()
{
    m_viewModeQueue = {{EquipmentBoardOneView::kStatusOne, "gui/Equipment/soubi_cange_name03.png"},
                       {EquipmentBoardOneView::kStatusTwo, "gui/Equipment/soubi_cange_name04.png"},
                       {EquipmentBoardOneView::kStatusElement, "gui/Equipment/soubi_cange_name05.png"},
                       {EquipmentBoardOneView::kSkillWeapon, "gui/Equipment/soubi_cange_name01.png"}};
    if (m_selectCategory >= m_viewModes.size()) {
        return;
    }
    const ViewMode wanted = m_viewModes[m_selectCategory];
    // Turns the queue until the wanted mode is in front, after which the remaining turns do
    // nothing. kStatusElement needs two turns, leaving kSkillWeapon, kStatusOne and kStatusTwo
    // behind it. A mode that isn't in the queue takes all four turns and ends at kStatusOne again.
    for (std::size_t turn = 0; turn < 4; ++turn) {
        if (m_viewModeQueue.front().viewMode != wanted) {
            m_viewModeQueue.push_back(m_viewModeQueue.front());
            m_viewModeQueue.pop_front();
        }
    }
}

// The queue holds four modes from construction on and a switch keeps that number, so there is a
// front to read.
void EquipmentBoardListSetting::localwriteViewMode()
{
    if (m_selectCategory < m_viewModes.size()) {
        m_viewModes[m_selectCategory] = m_viewModeQueue.front().viewMode;
    }
}

// The highest flag among bits 0 to 9 is the ceiling, and lower flags have no effect. With bits 2
// and 4 set, rarity 4 passes and 5 doesn't. Without one of these flags no rarity passes.
bool EquipmentBoardListSetting::isAutoSelectOptionRarity(std::int32_t rarity) const
{
    for (std::int32_t ceiling = 9; ceiling >= 0; --ceiling) {
        if (m_autoSelectOptionFlags.has(static_cast<ItemAutoSelectOptionFlag>(1 << ceiling))) {
            return ceiling >= rarity;
        }
    }
    return false;
}

} // namespace jqv
