#pragma once

#include "garage/GarageItemFilterTable.h"
#include "garage/GarageItemSortTable.h"
#include "item/category/ID.h"
#include "system/storage/LocalStorageUserDataCategory.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace jqv::garage {

// A list screen's choices per tab (filter, sort, filter category), stored on the device under
// [name, value key, tab] when the setting has a name.
class GarageItemListSetting {
public:
    struct CategoryInfo {
        std::string name;
        std::vector<GarageItemFilterTable::FilterType> filterTypes;
        std::vector<GarageItemSortTable::SortType> sortTypes;
        std::vector<item::category::ID> tabCategories;
        std::vector<item::category::ID> filterCategories;
        GarageItemFilterTable::FilterType filter = GarageItemFilterTable::kAll;
        GarageItemSortTable::SortType sort = GarageItemSortTable::kRarityGreater;
        item::category::ID filterCategoryId = 0;
    };

    struct SettingAccessor {
        static constexpr const char* kFilterDataKey = "filter";
        static constexpr const char* kSortDataKey = "sort";
        static constexpr const char* kFilterItemCategoryKey = "filter_category";

        LocalStorageUserDataCategory category;
        std::string name;
    };

    virtual ~GarageItemListSetting() = default;

    // Null without tabs; a later tab with a name already taken is dropped.
    static std::unique_ptr<GarageItemListSetting> create(const std::vector<CategoryInfo>& tabs,
                                                         const std::string& name,
                                                         LocalStorageUserDataCategory category);

    void selectCategory(const std::string& name);
    CategoryInfo* getCurrentCategoryInfo() const { return m_pCurrentCategory; }
    void selectFilter(GarageItemFilterTable::FilterType filter);
    void selectFilterItemCategoryId(item::category::ID category);
    void selectSort(GarageItemSortTable::SortType sort);
    // Reverses the sort when its direction differs from `less`.
    void switchSort(bool less);

    void loadStorageData();
    void saveStorageData() const;

private:
    GarageItemListSetting() = default;
    void loadTab(CategoryInfo& tab) const;
    void saveTab(const CategoryInfo& tab) const;

    std::unordered_map<std::string, std::shared_ptr<CategoryInfo>> m_categories;
    CategoryInfo* m_pCurrentCategory = nullptr;
    std::shared_ptr<SettingAccessor> m_pSettingAccessor;
};

} // namespace jqv::garage
