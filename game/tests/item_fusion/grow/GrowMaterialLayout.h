/*
 * Assembles the script text of a 720 by 1104 window whose parts are nested under one root.
 * `materialSelect` makes the tabs first, because the tab bar takes them as its child list, and
 * hands the finished tree to `Layout::script`. Parts are left out by name, so the names in
 * `requiredParts` have to be spelled as they are there, `btnBastSelect` included.
 */
#pragma once

#include "game/tests/item_gui/detail/DetailLayouts.h"

#include <string>
#include <vector>

// The fixture layout of the grow material select with exactly the parts it names; a `Layout` made with
// a part's name leaves that part out. Shared by the tests and the benchmark.
namespace growtest {

using detailtest::Layout;

// Starts with a comma because the text is appended to a button's own attributes:
// `caption("btnSortLabel")` adds an empty label of that name to `btnSort`.
inline std::string caption(const std::string& name)
{
    return ", normalLabel = { guiType = gui.kGUI_LabelTTF, name = \"" + name +
           "\", text = \"\", fontName = \"Arial\", fontSize = 20 }";
}

// `root`, `groupItemListSetting` and `ListScroll` are built by `materialSelect` too but are not
// listed here.
inline std::vector<std::string> requiredParts()
{
    return {"btnReturn",         "btnDecision",      "btnBastSelect",
            "labelSelectCount",  "labelSelectLimit", "tabBarItemList",
            "tabWeapon",         "tabProtector",     "tabAuxiliary",
            "btnSort",           "btnFilter",        "imageViewMode",
            "btnViewModeSwitch", "imageTitle",       "imageDecisionBtnMeaningless",
            "groupSortChange",   "baseItem",         "equipment_scroller"};
}

inline std::string materialSelect(const Layout& l = Layout())
{
    std::vector<std::string> tabs;
    for (const char* tab : {"tabWeapon", "tabProtector", "tabAuxiliary"}) {
        tabs.push_back(l.sized("kGUI_Tab", tab, 100, 50));
    }
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
        {l.image("imageTitle"), l.button("btnReturn"), l.button("btnDecision"),
         l.image("imageDecisionBtnMeaningless"), l.button("btnBastSelect"), l.label("labelSelectCount"),
         l.label("labelSelectLimit"),
         l.sized("kGUI_TabBar", "tabBarItemList", 400, 50, ", position = {360, 950}", tabs),
         l.group("groupItemListSetting",
                 {l.button("btnSort", caption("btnSortLabel")),
                  l.button("btnFilter", caption("btnFilterLabel")), l.group("groupSortChange"),
                  l.button("btnViewModeSwitch"), l.image("imageViewMode")},
                 ", groupAlign = 3"),
         l.sized("kGUI_Group", "baseItem", 600, 200), l.sized("kGUI_ScrollArea", "ListScroll", 10, 10),
         l.sized("kGUI_Scroller", "equipment_scroller", 600, 700, ", position = {360, 500}")}));
}

} // namespace growtest
