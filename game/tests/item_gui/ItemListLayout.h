#pragma once

#include "detail/DetailLayouts.h"

#include <string>
#include <vector>

// The fixture layout of the item list window with exactly the parts it names; a `Layout` made with a
// part's name leaves that part out. Shared by the tests and the benchmark.
namespace itemlisttest {

using detailtest::Layout;

inline std::vector<std::string> requiredParts()
{
    return {"buttonBack",
            "imageTitle",
            "groupItemListSetting",
            "buttonViewModeSwitch",
            "buttonFilter",
            "buttonSort",
            "imageViewMode",
            "scrollerItemList",
            "tabBarItemType",
            "tabAll",
            "tabWeapon",
            "tabProtector",
            "tabAccessory",
            "groupPopupLayer",
            "groupFrontLayer",
            "groupTitleLayer",
            "groupBackLayer",
            "groupSortChange",
            "groupItemBoxCount",
            "labelItemBoxCount"};
}

// A button's caption label.
inline std::string caption(const std::string& name)
{
    return ", normalLabel = { guiType = gui.kGUI_LabelTTF, name = \"" + name +
           "\", text = \"\", fontName = \"Arial\", fontSize = 20 }";
}

inline std::string itemListLayout(const Layout& l = Layout())
{
    std::vector<std::string> tabs;
    for (const char* tab : {"tabAll", "tabWeapon", "tabProtector", "tabAccessory"}) {
        tabs.push_back(l.sized("kGUI_Tab", tab, 100, 50));
    }
    return Layout::script(
        l.sized("kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
                {l.group("groupBackLayer"), l.group("groupTitleLayer", {l.image("imageTitle")}),
                 l.sized("kGUI_TabBar", "tabBarItemType", 400, 50, ", position = {360, 950}", tabs),
                 l.group("groupItemListSetting",
                         {l.button("buttonSort", caption("buttonSortLabel")),
                          l.button("buttonFilter", caption("buttonFilterLabel")), l.group("groupSortChange"),
                          l.button("buttonViewModeSwitch"), l.image("imageViewMode")},
                         ", groupAlign = 3"),
                 l.button("buttonBack"), l.group("groupItemBoxCount", {l.label("labelItemBoxCount")}),
                 l.sized("kGUI_Scroller", "scrollerItemList", 600, 700, ", position = {360, 500}"),
                 l.group("groupFrontLayer"), l.sized("kGUI_Group", "groupPopupLayer", 720, 1104)}));
}

// What a derived window rides on the list: its own layer contents.
inline std::string rideLayout()
{
    const Layout l;
    return Layout::script(l.sized("kGUI_Group", "ride", 720, 1104, "",
                                  {l.group("groupBackLayer", {l.image("rideBack")}),
                                   l.group("groupFrontLayer", {l.button("buttonDecide")})}));
}

} // namespace itemlisttest
