#pragma once

#include "../FusionLayouts.h"

#include <string>
#include <vector>

namespace growtest {

// A button whose normal label shows the menu's choice.
inline std::string labelled(const fusiontest::Layout& l, const std::string& name)
{
    return l.button(name, ", normalLabel = { guiType = gui.kGUI_LabelTTF, name = \"" + name +
                              "Label\", text = \"\", fontName = \"Arial\", fontSize = 20 }");
}

// The grow base select's layout; a layout made with `Layout(name)` leaves out the part of that name.
inline std::string baseSelectLayout(const fusiontest::Layout& l = fusiontest::Layout())
{
    std::vector<std::string> tabs;
    for (const char* tab : {"tabWeapon", "tabProtector", "tabAuxiliary"}) {
        tabs.push_back(l.sized("kGUI_Tab", tab, 100, 50));
    }
    return fusiontest::Layout::script(
        l.sized("kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
                {l.image("imageTitle"), l.group("groupTabs", tabs, ", groupAlign = 3"),
                 l.group("groupItemListSetting",
                         {labelled(l, "btnSort"), labelled(l, "btnFilter"), l.group("groupSortChange"),
                          l.button("btnViewModeSwitch"), l.image("imageViewMode")},
                         ", groupAlign = 3"),
                 l.button("btnReturn"), l.scroll("ListScroll", 600, 700),
                 l.sized("kGUI_Scroller", "equipment_scroller", 600, 700, ", position = {360, 500}")}));
}

} // namespace growtest
