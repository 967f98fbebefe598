#pragma once

#include "game/tests/item_fusion/grow/BaseSelectLayout.h"

#include <string>
#include <vector>

// The extend material select's fixture layout with exactly the parts it names; a `Layout` made with a
// part's name leaves that part out. Shared by the tests and the fuzz target.
namespace extendtest {

using fusiontest::Layout;

inline std::string materialSelect(const Layout& l = Layout())
{
    std::vector<std::string> tabs;
    for (const char* tab : {"tabWeapon", "tabProtector", "tabAuxiliary"}) {
        tabs.push_back(l.sized("kGUI_Tab", tab, 100, 50));
    }
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
        {l.image("imageTitle"), l.button("btnReturn"),
         l.sized("kGUI_TabBar", "tabBarItemList", 400, 50, ", position = {360, 950}", tabs),
         l.group("groupItemListSetting",
                 {growtest::labelled(l, "btnSort"), growtest::labelled(l, "btnFilter"),
                  l.group("groupSortChange"), l.button("btnViewModeSwitch"), l.image("imageViewMode")},
                 ", groupAlign = 3"),
         l.sized("kGUI_Group", "baseItem", 600, 200), l.sized("kGUI_ScrollArea", "ListScroll", 10, 10),
         l.sized("kGUI_Scroller", "equipment_scroller", 600, 700, ", position = {360, 500}")}));
}

} // namespace extendtest
