#pragma once

#include "item/ItemFilterInfoTable.h"
#include "item/ItemSortInfoTable.h"
#include "item/category/ID.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <string>

namespace jqv::gui {
class Component;
class DropDownList;
} // namespace jqv::gui

namespace jqv {

class EquipmentBoardListSetting;

// The sort and filter drop-down menus that the change-equipment and equipment list screens build
// the same way over their list settings.
class EquipmentListMenus {
public:
    static constexpr const char* kLayoutFile = "gui/common_base/dropdown/DropDownList.lua";

    using SortChosen = std::function<void(const std::string& text)>;
    using FilterChosen = std::function<void(const std::string& text, ItemFilterInfoTable::FilterType type,
                                            item::category::ID id)>;

    // The screen's list, made and added to the root on first use; null when it cannot be made.
    static gui::DropDownList* prepare(engine::RefPtr<gui::DropDownList>& pList, gui::Component& root);
    // The sort types of the direction the toggle shows, opened on the current sort type.
    static void openSortMenu(gui::DropDownList& list, EquipmentBoardListSetting& setting, bool greater,
                             const SortChosen& chosen);
    // The tab's filters, the category filter as one entry per known category of the setting.
    static void openFilterMenu(gui::DropDownList& list, EquipmentBoardListSetting& setting,
                               const FilterChosen& chosen);
};

} // namespace jqv
