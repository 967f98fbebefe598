#pragma once

#include "item/ItemFilterInfoTable.h"
#include "item/ItemSortInfoTable.h"
#include "item/category/ID.h"
#include "item/equipment/board/EquipmentBoardOneView.h"
#include "item/equipment/board/ItemAutoSelectOptionFlag.h"
#include "item/equipment/board/TableValue.h"
#include "system/storage/LocalStorageUserDataCategory.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace jqv {

// The list choices of one item-list screen per tab (sort, filter, view mode, the category of the
// category filter) and its auto-select flags, kept in the player's local storage under the screen's
// path key. Nothing is written before saveData.
class EquipmentBoardListSetting {
public:
    using SortType = ItemSortInfoTable::SortType;
    using FilterType = ItemFilterInfoTable::FilterType;
    using ViewMode = EquipmentBoardOneView::ViewMode;
    using FilterList = std::vector<FilterType>;

    struct ItemRecordModeInfo {
        ViewMode viewMode = EquipmentBoardOneView::kStatusOne;
        std::string imagePath;
    };

    static constexpr const char* kInvalidValue = "EquipmentBoardListSetting invalid value.";
    static constexpr SortType kDefaultSortType = 3;
    static constexpr const char* kSortKey = "sort";
    static constexpr const char* kFilterKey = "filter";
    static constexpr const char* kStatusKey = "status";
    static constexpr const char* kFilterCategoryKey = "filter_category";
    static constexpr const char* kAutoSelectKey = "autoselect_option_flags";

    // The process-wide conversion tables between the choices and their stored codes.
    static const ConvertTableValue<SortType>& getSortConvertTable();
    static const ConvertTableValue<FilterType>& getFilterConvertTable();
    static const ConvertTableValue<ViewMode>& getViewModeConvertTable();

    // `filterLists` holds the common filters first, then one list per tab appended to them.
    EquipmentBoardListSetting(std::uint32_t tabCount, std::uint32_t selectCategory, SortType defaultSortType,
                              FilterType defaultFilterType, ViewMode defaultViewMode,
                              LocalStorageUserDataCategory category, std::string pathKey,
                              const std::vector<FilterList>& filterLists,
                              ItemAutoSelectOptionFlags defaultAutoSelectFlags = ItemAutoSelectOptionFlags());
    virtual ~EquipmentBoardListSetting() = default;

    void loadData();
    void saveData();
    void setPathKey(std::string pathKey) { m_pathKey = std::move(pathKey); }
    const std::string& getPathKey() const { return m_pathKey; }
    void setSelectCategory(std::uint32_t tab) { m_selectCategory = tab; }
    std::uint32_t getSelectCategory() const { return m_selectCategory; }
    void setItemCategoryIdTable(const std::vector<item::category::ID>& ids) { m_itemCategoryIdTable = ids; }
    const std::vector<item::category::ID>& getItemCategoryIdTable() const { return m_itemCategoryIdTable; }

    // The current tab's choices; past the tabs a shared default that is never written.
    SortType& getSortType();
    FilterType& getFilterType();
    item::category::ID& getItemCategoryId();
    const FilterList& getFilterTable() const;
    static const std::vector<SortType>& getSortTable();
    void sortChange(bool greater);
    // A choice of the filter menu: its type, and with a category filter the category too.
    void chooseFilter(FilterType type, item::category::ID category);

    const ItemRecordModeInfo& getVecMode() const { return m_viewModeQueue.front(); }
    const ItemRecordModeInfo& viewModeSwitch();
    void resetupViewModeQueue();
    void localwriteViewMode();
    const std::deque<ItemRecordModeInfo>& getViewModeQueue() const { return m_viewModeQueue; }

    // true when automatic selection may pick an item of that rarity, false otherwise.
    bool isAutoSelectOptionRarity(std::int32_t rarity) const;
    // true when automatic selection may pick materials, false otherwise.
    bool isAutoSelectOptionMaterial() const { return m_autoSelectOptionFlags.has(kAutoSelectMaterial); }
    ItemAutoSelectOptionFlags getAutoSelectOptionFlags() const { return m_autoSelectOptionFlags; }
    void setAutoSelectOptionFlags(ItemAutoSelectOptionFlags flags) { m_autoSelectOptionFlags = flags; }

private:
    std::uint32_t m_tabCount;
    std::uint32_t m_selectCategory;
    SortType m_defaultSortType;
    FilterType m_defaultFilterType;
    ViewMode m_defaultViewMode;
    std::string m_pathKey;
    std::vector<SortType> m_sortTypes;
    std::vector<FilterType> m_filterTypes;
    std::vector<ViewMode> m_viewModes;
    std::vector<item::category::ID> m_filterCategories;
    std::deque<ItemRecordModeInfo> m_viewModeQueue;
    std::vector<FilterList> m_filterTables;
    std::vector<item::category::ID> m_itemCategoryIdTable;
    LocalStorageUserDataCategory m_category;
    ItemAutoSelectOptionFlags m_autoSelectOptionFlags;
};

} // namespace jqv
