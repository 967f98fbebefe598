/*
 * Keeps the filter, sort and filter category chosen in each tab and carries them to and from the
 * user's device storage as decimal text. The select calls and switchSort change the current tab in
 * memory alone; saveStorageData then writes every tab. Loading overwrites the tabs' choices, so it
 * has to come before changes that should last. In both directions a filter or sort number outside
 * its table is logged and skipped, while the tab's other values are still handled.
 */
#include "garage/GarageItemListSetting.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include <cstdint>
#include <limits>

namespace jqv::garage {

namespace {

constexpr const char* kInvalidValue = "EquipmentBoardListSetting invalid value.";
constexpr unsigned kFirstCategoryAlias = 8;
constexpr unsigned kLastCategoryAlias = 29;

void logInvalidValue()
{
    log::push(log::Garage, log::Error, "[ ERROR ] %s", kInvalidValue);
    debug::logAssertFailure(kInvalidValue);
}

// The stored numbers of a filter type: its own value; 8 to 29 also read as the category filter.
bool filterOfNumber(unsigned number, GarageItemFilterTable::FilterType& filter)
{
    // The range is tested before the table lookup because the enum has no members between 7 and
    // 30: 12 becomes kItemCategory, while 30 goes on to isValid.
    if (number >= kFirstCategoryAlias && number <= kLastCategoryAlias) {
        filter = GarageItemFilterTable::kItemCategory;
        return true;
    }
    const auto type = static_cast<GarageItemFilterTable::FilterType>(number);
    // On failure `filter` is left untouched, which lets loadTab pass the tab's own field and keep
    // its earlier choice.
    if (!GarageItemFilterTable::isValid(type)) {
        return false;
    }
    filter = type;
    return true;
}

// Base-10 digits that fit 32 bits; anything else, the empty text included, reads as 0.
unsigned parseStored(const std::string& text)
{
    if (text.empty()) {
        return 0;
    }
    // With 64 bits the check after each digit comes before any wrap: the value is at most
    // 4294967295 when it is multiplied by ten. "4294967296" therefore gives 0, not a wrapped
    // number.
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

} // namespace

std::unique_ptr<GarageItemListSetting> GarageItemListSetting::create(const std::vector<CategoryInfo>& tabs,
                                                                     const std::string& name,
                                                                     LocalStorageUserDataCategory category)
{
    if (tabs.empty()) {
        return nullptr;
    }
    std::unique_ptr<GarageItemListSetting> pSetting(new GarageItemListSetting());
    for (const CategoryInfo& tab : tabs) {
        // The setting works on its own copies, so later changes to the caller's tabs do not reach
        // it.
        pSetting->m_categories.emplace(tab.name, std::make_shared<CategoryInfo>(tab));
    }
    // The map is unordered, so the starting tab need not be the first of `tabs`; a caller that
    // needs a certain one selects it by name.
    pSetting->m_pCurrentCategory = pSetting->m_categories.begin()->second.get();
    // Without a name there is no accessor, and both loading and saving return at once.
    if (!name.empty()) {
        pSetting->m_pSettingAccessor = std::make_shared<SettingAccessor>(SettingAccessor{category, name});
    }
    return pSetting;
}

void GarageItemListSetting::selectCategory(const std::string& name)
{
    const auto found = m_categories.find(name);
    // An unknown name keeps the current tab.
    if (found != m_categories.end()) {
        m_pCurrentCategory = found->second.get();
    }
}

void GarageItemListSetting::selectFilter(GarageItemFilterTable::FilterType filter)
{
    // The value is not checked here; one outside the table stays in memory and is refused when the
    // tab is saved.
    if (m_pCurrentCategory != nullptr) {
        m_pCurrentCategory->filter = filter;
    }
}

void GarageItemListSetting::selectFilterItemCategoryId(item::category::ID category)
{
    if (m_pCurrentCategory != nullptr) {
        m_pCurrentCategory->filterCategoryId = category;
    }
}

void GarageItemListSetting::selectSort(GarageItemSortTable::SortType sort)
{
    if (m_pCurrentCategory != nullptr) {
        m_pCurrentCategory->sort = sort;
    }
}

void GarageItemListSetting::switchSort(bool less)
{
    // With kSkillIDGreater and `less` true, isLess gives false, the two differ and the sort
    // becomes kSkillIDLess. A second call with the same argument changes nothing.
    if (m_pCurrentCategory != nullptr && GarageItemSortTable::isLess(m_pCurrentCategory->sort) != less) {
        m_pCurrentCategory->sort = GarageItemSortTable::getReverseSort(m_pCurrentCategory->sort);
    }
}

void GarageItemListSetting::saveStorageData() const
{
    if (!m_pSettingAccessor || m_categories.empty()) {
        return;
    }
    for (const auto& entry : m_categories) {
        saveTab(*entry.second);
    }
    // One save follows after all tabs have been set, instead of one per tab.
    LocalStorageUserAccessor::save();
}

void GarageItemListSetting::saveTab(const CategoryInfo& tab) const
{
    const SettingAccessor& accessor = *m_pSettingAccessor;
    GarageItemFilterTable::FilterType filter = GarageItemFilterTable::kAll;
    // The comparison refuses the aliases that filterOfNumber accepts: 12 comes back as 7, which is
    // not 12, so nothing is written. Only a type's own number reaches the storage.
    if (filterOfNumber(tab.filter, filter) && filter == tab.filter) {
        LocalStorageUserAccessor::set(accessor.category,
                                      {accessor.name, SettingAccessor::kFilterDataKey, tab.name},
                                      std::to_string(static_cast<unsigned>(filter)));
    } else {
        logInvalidValue();
    }
    if (GarageItemSortTable::isValid(tab.sort)) {
        LocalStorageUserAccessor::set(accessor.category,
                                      {accessor.name, SettingAccessor::kSortDataKey, tab.name},
                                      std::to_string(static_cast<unsigned>(tab.sort)));
    } else {
        logInvalidValue();
    }
    // The category has no table to be checked against here, so it is written as it stands.
    LocalStorageUserAccessor::set(accessor.category,
                                  {accessor.name, SettingAccessor::kFilterItemCategoryKey, tab.name},
                                  std::to_string(tab.filterCategoryId));
}

void GarageItemListSetting::loadStorageData()
{
    if (!m_pSettingAccessor || m_categories.empty()) {
        return;
    }
    for (auto& entry : m_categories) {
        loadTab(*entry.second);
    }
}

void GarageItemListSetting::loadTab(CategoryInfo& tab) const
{
    const SettingAccessor& accessor = *m_pSettingAccessor;
    std::string filterText;
    std::string sortText;
    std::string categoryText;
    LocalStorageUserAccessor::get(accessor.category,
                                  {accessor.name, SettingAccessor::kFilterDataKey, tab.name}, filterText);
    LocalStorageUserAccessor::get(accessor.category, {accessor.name, SettingAccessor::kSortDataKey, tab.name},
                                  sortText);
    LocalStorageUserAccessor::get(
        accessor.category, {accessor.name, SettingAccessor::kFilterItemCategoryKey, tab.name}, categoryText);
    // A stored alias such as "12" is accepted here and lands in the tab as kItemCategory, so the
    // next save writes 7.
    if (!filterOfNumber(parseStored(filterText), tab.filter)) {
        logInvalidValue();
    }
    // Text that is not a number has already become 0 and so selects kRarityLess without a log
    // entry. A number such as 9 is logged and leaves the tab's sort as it was.
    const auto sort = static_cast<GarageItemSortTable::SortType>(parseStored(sortText));
    if (GarageItemSortTable::isValid(sort)) {
        tab.sort = sort;
    } else {
        logInvalidValue();
    }
    tab.filterCategoryId = parseStored(categoryText);
}

} // namespace jqv::garage
