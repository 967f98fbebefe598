/*
 * Fits the shared list window to this garage at compile time. The traits name the key, kind, board
 * and list types, the layout and the filters, and the base template takes them as its parameter.
 * The window itself adds just a lookup by key and is meant to be derived from.
 */
#pragma once

#include "garage/GarageItemFilterTable.h"
#include "garage/GarageItemSortTable.h"
#include "garage/accomplished/AccomplishedItem.h"
#include "garage/accomplished/AccomplishedItemID.h"
#include "garage/accomplished/ItemList.h"
#include "garage/accomplished/gui/list/board/ItemBoardList.h"
#include "garage/gui/list/ItemListWindowBase.h"
#include "item/category/Filter.h"

#include <memory>
#include <vector>

namespace jqv::accomplished_item_garage {

// The types must agree with each other: Box hands out Item objects, BoardList shows them as Board
// objects, and Key identifies a kind in both.
struct ItemListWindowTraits {
    using Key = AccomplishedItemID;
    using Item = AccomplishedItem;
    using Board = ItemBoardOne;
    using BoardList = ItemBoardList;
    using Box = ItemList;
    static constexpr const char* kLayoutFile = "gui/garage/accomplished_item/garage_item_list.lua";
    // The %s must stay, as it is the place for the load error's argument.
    static constexpr const char* kLoadFailure =
        "Failed to load [accomplished_item item list window] file. %s";
    static constexpr const char* kComponentFailure =
        "Failed to get component [accomplished_item item list window].";
    static constexpr const char* kStorageKey = "accomplished_item_garage_item_list";

    // Fusion materials are never stored here.
    static std::vector<garage::GarageItemFilterTable::FilterType> filterTypes()
    {
        // Starts from the full set of filter types and takes out the single one listed in the
        // braces.
        return garage::GarageItemFilterTable::generateFiltersSub(
            garage::GarageItemFilterTable::kFilterTypesAll, {garage::GarageItemFilterTable::kFusionMaterial});
    }
    static item::category::Predicate tabContent(const item::category::Predicate& tab)
    {
        // Both conditions must hold, so a tab narrows the equipable items and can't widen them. A
        // tab that accepts everything still shows equipable items alone.
        return item::category::filter::And({item::category::filter::Equipable, tab});
    }
};

// The accomplished-item garage's list of stored kinds, the base of its take-out window.
class ItemListWindow : public garage::ItemListWindowBase<ItemListWindowTraits> {
public:
    // The kind of the key in this window's own list; null without it.
    std::shared_ptr<AccomplishedItem> getItemFromInventory(const AccomplishedItemID& id) const;

protected:
    // Protected, so the window comes into being only as the base of a derived one.
    ItemListWindow() = default;
    ~ItemListWindow() override = default;
};

} // namespace jqv::accomplished_item_garage
