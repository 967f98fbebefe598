#pragma once

#include "garage/GarageItemFilterTable.h"
#include "garage/GarageItemID.h"
#include "garage/GarageItemSortTable.h"
#include "garage/WorkingGarageItemBox.h"
#include "garage/WorkingGarageItemOne.h"
#include "garage/gui/list/ItemListWindowBase.h"
#include "garage/gui/list/board/GarageItemBoardList.h"
#include "item/category/Filter.h"

#include <memory>
#include <vector>

namespace jqv::garage {

struct GarageItemListWindowTraits {
    using Key = GarageItemID;
    using Item = WorkingGarageItemOne;
    using Board = GarageItemBoardOne;
    using BoardList = GarageItemBoardList;
    using Box = WorkingGarageItemBox;
    static constexpr const char* kLayoutFile = "gui/garage/garage_item_list.lua";
    static constexpr const char* kLoadFailure = "Failed to load [garage item list window] file. %s";
    static constexpr const char* kComponentFailure = "Failed to get component [garage item list window].";
    static constexpr const char* kStorageKey = "garage_item_list";

    static std::vector<GarageItemFilterTable::FilterType> filterTypes()
    {
        return GarageItemFilterTable::kFilterTypesAll;
    }
    static item::category::Predicate tabContent(const item::category::Predicate& tab) { return tab; }
};

// The garage's list of stored kinds, the base of its take-out window.
class GarageItemListWindow : public ItemListWindowBase<GarageItemListWindowTraits> {
public:
    // The row of the key in this window's own mirror of the garage; null without it.
    WorkingGarageItemOne* getWorkingItemFromWorkingInventory(const GarageItemID& id) const;

protected:
    GarageItemListWindow() = default;
    ~GarageItemListWindow() override = default;
};

} // namespace jqv::garage
