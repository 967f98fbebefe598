/*
 * Builds, as strings, the layout scripts of four windows, plus the picture paths and part names
 * that go with them. Each builder nests calls on a single `Layout` value, so one omission made by
 * the caller reaches every level of the tree, and `Layout::script` wraps the finished root group.
 * `ChangeWindowFixture::startChange` takes the four scripts as its defaults and stores them under
 * the paths the windows load. A builder and its list of required names have to change together,
 * because a name the builder never uses would leave nothing out.
 */
#pragma once

#include "../item_gui/detail/DetailLayouts.h"

#include <string>
#include <vector>

// The fixture layout scripts of the change and list screens' windows, with exactly the parts the
// windows name; a `Layout` made with a part's name leaves that part out. Shared by the tests, the
// benchmark and the fuzz target.
namespace changetest {

using detailtest::Layout;

// These paths appear in no layout below, so `startChange` has to supply them separately and writes
// a small picture for each one.
inline std::vector<std::string> codePictures()
{
    // The second setting title is the one the auto-select test expects after opening the window
    // with `kOptionWindowType_Other`, so that path must stay in the list.
    return {"gui/common_base/checkbox01.png",
            "gui/common_base/checkbox02.png",
            "gui/common_base/titlefont/setting_title_01.png",
            "gui/common_base/titlefont/setting_title_02.png",
            "gui/fusion/gousei03_popup_sozaidodai.png",
            "gui/Equipment/soubi_cange_name01.png",
            "gui/Equipment/soubi_cange_name03.png",
            "gui/Equipment/soubi_cange_name04.png",
            "gui/Equipment/soubi_cange_name05.png"};
}

inline std::string autoSelectLayout(const Layout& l = Layout())
{
    // The content is built first, as a string of its own, and goes in as the last child of
    // `groupBase`. Extra fields such as the alignment start with a comma because they continue a
    // list of fields already begun.
    const std::string content =
        l.group("groupContent", {l.group("groupContentRarities", {}, ", groupAlign = 2"),
                                 l.nineSlice("image9ContentLine", 400, 4), l.group("groupContentOthers")});
    // The base group sits at (360, 552), half of 720 by 1104, so it is centred in the root. Its
    // height of 120 is the starting value the auto-select test compares with when it checks that
    // the panel has grown.
    return Layout::script(l.sized("kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
                                  {l.sized("kGUI_Button", "btnBG", 720, 1104),
                                   l.sized("kGUI_Group", "groupBase", 500, 120, ", position = {360, 552}",
                                           {l.nineSlice("image9BG", 500, 120), l.image("imageTitle"),
                                            l.button("btnClose"), content})}));
}

inline std::string sellConfirmLayout(const Layout& l = Layout())
{
    // The background starts 700 high. The picture test opens this window with seven items and
    // expects 900, so a change to this height moves that expected value too. The material
    // background has the same 520 by 420 as the group around it.
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
        {l.sized(
            "kGUI_Group", "groupBase", 600, 700, ", position = {360, 552}",
            {l.nineSlice("imageBG", 600, 700), l.label("labelPoro"), l.scroll("scrollItemList", 500, 400),
             l.group("groupItemList"),
             l.sized("kGUI_Group", "groupMaterial", 520, 420, "", {l.nineSlice("imageMaterialBG", 520, 420)}),
             l.button("btnOk"), l.button("btnNo"), l.button("btnSixthSenseSoldDetail")})}));
}

// Names from `listLayout` to pass to `Layout` one at a time. `tabBarItemKind`,
// `groupItemListSetting` and `equipment_scroller` are in the layout but not in this list, so a
// loop over the list does not cover their absence.
inline std::vector<std::string> listRequiredParts()
{
    return {
        "btnReturn",      "btnStateChangeSell", "btnStateChangeList", "btnGarage",          "btnSell",
        "btnSort",        "btnFilter",          "btnViewModeSwitch",  "btnAutoSelect",      "groupSellInfo",
        "groupSelectNum", "groupPrice",         "labelSelectNum",     "labelPrice",         "tabAll",
        "tabWeapon",      "tabProtector",       "tabAccessory",       "ListScroll",         "imageViewMode",
        "imageTitle",     "groupSortChange",    "item_box_count",     "item_box_count.text"};
}

inline std::string listLayout(const Layout& l = Layout())
{
    std::vector<std::string> tabs;
    for (const char* tab : {"tabAll", "tabWeapon", "tabProtector", "tabAccessory"}) {
        // Four tabs of 100 by 50 add up to the 400 by 50 given to `tabBarItemKind` below, so
        // another tab or a wider one needs a wider bar.
        tabs.push_back(l.sized("kGUI_Tab", tab, 100, 50));
    }
    // `item_box_count.text` is one complete part name with a dot in it, and it belongs to a label
    // inside the group `item_box_count`. Both names are required parts, so neither may be
    // shortened or merged.
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
        {l.image("imageTitle"),
         l.part("kGUI_TabBar", "tabBarItemKind", ", position = {360, 950}, contentSize = {400, 50}", tabs),
         l.group("groupItemListSetting",
                 {l.button("btnSort"), l.button("btnFilter"), l.group("groupSortChange"),
                  l.button("btnViewModeSwitch"), l.image("imageViewMode")},
                 ", groupAlign = 3"),
         l.button("btnReturn"), l.button("btnStateChangeSell"), l.button("btnStateChangeList"),
         l.button("btnGarage"), l.button("btnAutoSelect"),
         l.group("groupSellInfo", {l.group("groupSelectNum", {l.label("labelSelectNum")}),
                                   l.group("groupPrice", {l.label("labelPrice")}), l.button("btnSell")}),
         l.group("item_box_count", {l.label("item_box_count.text")}), l.scroll("ListScroll", 600, 700),
         l.sized("kGUI_Scroller", "equipment_scroller", 600, 700, ", position = {360, 500}")}));
}

// A button's caption, the label the screen writes its choice into.
inline std::string caption(const std::string& name)
{
    // The text continues the field list of a button, hence the leading comma.
    // `caption("SortLabel")` adds a `normalLabel` table named SortLabel with empty text. The name
    // goes between the quotes unchanged, so it must not contain a quote or a backslash.
    return ", normalLabel = { guiType = gui.kGUI_LabelTTF, name = \"" + name +
           "\", text = \"\", fontName = \"Arial\", fontSize = 20 }";
}

inline std::vector<std::string> changeRequiredParts()
{
    // Shorter than the layout: the sort and filter buttons, `NumEquipment`, `ListScroll`,
    // `group_equip_cost` and others are present in `changeLayout` without being listed here.
    return {"BackButton",       "viewmode_switch",    "viewmode_label_image",
            "TargetBoardFrame", "equipment_scroller", "sortChange"};
}

inline std::string changeLayout(const Layout& l = Layout())
{
    // `viewmode_switch` is made with `part` so that it can hold the image as its child.
    // `duplicated_soubi02_01.png` is used as a part name here although it looks like a file name,
    // so it does not belong in `codePictures`.
    return Layout::script(
        l.sized("kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
                {l.button("BackButton"),
                 l.part("kGUI_Button", "viewmode_switch", "", {l.image("viewmode_label_image")}),
                 l.sized("kGUI_Group", "TargetBoardFrame", 592, 118, ", position = {360, 950}"),
                 l.group("groupControls",
                         {l.button("Sort", caption("SortLabel")), l.button("Filter", caption("FilterLabel")),
                          l.group("sortChange")},
                         ", groupAlign = 3"),
                 l.label("NumEquipment"), l.image("duplicated_soubi02_01.png"), l.group("group_equip_cost"),
                 l.scroll("ListScroll", 600, 600),
                 l.sized("kGUI_Scroller", "equipment_scroller", 600, 700, ", position = {360, 450}")}));
}

} // namespace changetest
