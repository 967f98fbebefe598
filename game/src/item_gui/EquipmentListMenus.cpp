/*
 * Fills one reusable drop-down list with either sort or filter entries and opens it on the current
 * choice. Callers run prepare first, because the open methods only append entries and would
 * otherwise add to those of the last menu.
 */
#include "item_gui/EquipmentListMenus.h"

#include "gui/DropDownList.h"
#include "item/ItemPaths.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/board/EquipmentBoardListSetting.h"

namespace jqv {

gui::DropDownList* EquipmentListMenus::prepare(engine::RefPtr<gui::DropDownList>& pList, gui::Component& root)
{
    // The caller's pointer keeps the list between openings, so it is created and added to the root
    // just once.
    if (!pList) {
        pList = gui::DropDownList::create(kLayoutFile);
        if (!pList) {
            return nullptr;
        }
        root.addChildComponent(pList.get());
    }
    pList->resetTextAll();
    return pList.get();
}

void EquipmentListMenus::openSortMenu(gui::DropDownList& list, EquipmentBoardListSetting& setting,
                                      bool greater, const SortChosen& chosen)
{
    for (const ItemSortInfoTable::SortType type : EquipmentBoardListSetting::getSortTable()) {
        // Skips types of the other direction: with greater true, those for which isLess is true
        // are left out.
        if (ItemSortInfoTable::isLess(type) == greater) {
            continue;
        }
        list.addTextBack(ItemSortInfoTable::getNameFromType(type), ItemSortInfoTable::getIconPath(type),
                         chosen);
    }
    list.open(ItemSortInfoTable::getNameFromType(setting.getSortType()));
}

void EquipmentListMenus::openFilterMenu(gui::DropDownList& list, EquipmentBoardListSetting& setting,
                                        const FilterChosen& chosen)
{
    for (const ItemFilterInfoTable::FilterType type : setting.getFilterTable()) {
        if (type != ItemFilterInfoTable::kItemCategory) {
            // Plain filters have no category, so 0 goes in its place, both for the lookups and to
            // the callback.
            list.addTextBack(ItemFilterInfoTable::getNameFromType(type, 0),
                             ItemFilterInfoTable::getIconPath(type, 0),
                             [chosen, type](const std::string& text) { chosen(text, type, 0); });
            continue;
        }
        for (const item::category::ID id : setting.getItemCategoryIdTable()) {
            const item::category::CategoryInfo& category = item::category::CategoryTable::findCategory(id);
            // A category whose own ID is 0 counts as unknown: three IDs with one unknown give two
            // entries.
            if (category.getID() == 0) {
                continue;
            }
            // The callback outlives this loop, so it holds copies of chosen and id.
            list.addTextBack(category.getCaption(), item::generatePathFromItemCategory(id),
                             [chosen, id](const std::string& text) {
                                 chosen(text, ItemFilterInfoTable::kItemCategory, id);
                             });
        }
    }
    list.open(ItemFilterInfoTable::getNameFromType(setting.getFilterType(), setting.getItemCategoryId()));
}

} // namespace jqv
