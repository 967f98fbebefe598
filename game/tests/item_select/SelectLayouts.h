/*
 * Composes the layout scripts as strings out of small helpers shared with the equipment tests.
 * Some functions return a part to be nested, such as an icon frame or a title bar, while the
 * others wrap their parts with layout(root(...)) into a complete script with a size. Components
 * are told apart by name, so renaming one here also affects the code that looks it up. The strings
 * are built anew at each call, so a test can take a variant with a part left out without changing
 * the layout of another test.
 */
#pragma once

#include "../item/equipment/EquipmentLayouts.h"
#include "StatusLayouts.h"

#include "item_select/SelectEquipment.h"

#include <string>
#include <utility>
#include <vector>

// The equipment select screen's and its pages' fixture layout scripts and texts. Shared by the tests and
// the fuzz target.
namespace selecttest {

using equipmenttest::button;
using equipmenttest::group;
using equipmenttest::image;
using equipmenttest::label;
using equipmenttest::layout;
using equipmenttest::root;

// The inner group is called "IconFrame" in each frame, so it has to be looked up from the outer
// group, not from the root.
inline std::string iconFrame(const std::string& name)
{
    return group(name, {group("IconFrame")});
}

// `skipped` leaves out one top-level part together with its children: "item_box_count" also takes
// its "text" label away. An empty name, or one that matches no part, gives the full layout without
// any warning.
inline std::string armorLayout(const std::string& skipped = "")
{
    std::vector<std::string> parts;
    const std::vector<std::pair<std::string, std::string>> named = {
        {"Weapons", iconFrame("Weapons")},
        {"Protectors", iconFrame("Protectors")},
        {"Accessorys", iconFrame("Accessorys")},
        {"item_box_count", group("item_box_count", {label("text")})},
        {"EquipmentListButton", button("EquipmentListButton")},
        {"FavoriteListButton", button("FavoriteListButton")},
        {"PvPFavoriteListButton", button("PvPFavoriteListButton")},
        {"sixth_sense_select_button", button("sixth_sense_select_button")},
        {"sixth_sense_equipped_item_frame", group("sixth_sense_equipped_item_frame")},
        {"group_equip_cost", group("group_equip_cost")}};
    for (const auto& [name, part] : named) {
        if (name != skipped) {
            parts.push_back(part);
        }
    }
    return layout(root(parts, 720, 600));
}

// With six columns at most, the twelve slots of the picture test need at least two rows.
inline std::string auxiliaryLayout()
{
    // Closes the table of one tab; the final " } }" closes the children and the tab bar itself.
    const std::string tab = " }";
    return layout(root({"{ guiType = gui.kGUI_GridView, name = \"iconGridView\", isEnabledContentSize = "
                        "true, contentSize = {552, "
                        "460}, columnMax = 6 }",
                        button("DettachAllButton"),
                        "{ guiType = gui.kGUI_TabBar, name = \"auxiliary_tab_bar\", position = {0, 480}, "
                        "contentSize = {552, 60}, children = {"
                        "{ guiType = gui.kGUI_Tab, name = \"all_tab\"" +
                            tab + ", { guiType = gui.kGUI_Tab, name = \"protector_tab\"" + tab +
                            ", { guiType = gui.kGUI_Tab, name = \"accessory_tab\"" + tab + " } }"},
                       720, 600));
}

// ExpGaugeFrame is left empty because the gauge's bar and label come from a layout of their own,
// gaugeLayout(). The ability button is a sibling of the main panel, so leaving it out does not
// touch the panel.
inline std::string jobLayout(bool withShowButton = true)
{
    std::vector<std::string> parts = {
        group("JobMainPanel",
              {label("JobNameValue"), group("LevelFrame", {label("LevelValue"), label("LevelCapValue")}),
               group("ExpFrame", {label("ExpValue"), label("ExpNextValue")}), button("ChangeJobButton"),
               group("EquipmentCategoryIconListFrame"), image("JobIcon"), group("ExpGaugeFrame")}),
        "{ guiType = gui.kGUI_ScrollArea, name = \"AbilityList\" }"};
    if (withShowButton) {
        parts.push_back(button("ShowJobAbilityButton"));
    }
    return layout(root(parts, 720, 600));
}

// Holds only the frame: the slots are not part of the layout, so the page has to add them.
inline std::string shapeLayout()
{
    return layout(root({iconFrame("Shapes")}, 720, 300));
}

// For 250 of 1000 experience the bar is scaled to 0.25 in x and the label shows the remaining 750.
inline std::string gaugeLayout()
{
    return layout(root({image("ExpBar"), label("ExpRemainValue")}, 300, 20));
}

// A raw string, so the JSON quotes need no escaping. The sequence of a closing parenthesis and a
// quote ends it and must not occur inside a text.
constexpr const char* kSelectTexts = R"({
    "detach_auxiliary_text": "Detach every item?",
    "favorite_texts": {"name": "Set %d", "respons_errors": {"forbidden": "Forbidden", "unknown": "Unknown"}},
    "error_texts": {"mes1": "Boxes not ready", "mes2": "Equip failed", "mes3": "No weapon"},
    "protect_error": "Protect failed:",
    "sixth_sense_change_error": "Sixth sense failed",
    "store_pvp_equipments_error": "PvP set failed",
    "store_pvp_equipments_max_cost_error": "PvP set too costly",
    "itembox_texts": {"weapon": "Weapons", "protector": "Protectors", "inventory": "Bag"},
    "empty_text": "none",
    "core": {"unknown_text": "Unknown core", "empty_text": "No core"}
})";

// Both title bars use the same two button names, so a button must be searched for below its own
// bar.
inline std::string titleBar(const std::string& name)
{
    return image(name, "", equipmenttest::children({button("BackButton"), button("SwitchButton")}));
}

inline std::string selectLayout()
{
    std::string tabs =
        "{ guiType = gui.kGUI_TabBar, name = \"SwitchTabBar\", position = {0, 900}, contentSize = "
        "{720, 60}, children = {";
    // The names come from the screen's own table, so the layout follows when a tab is added or
    // reordered. Lua accepts the comma left after the last tab.
    for (const char* pName : jqv::SelectEquipment::s_tabNames) {
        tabs += std::string("{ guiType = gui.kGUI_Tab, name = \"") + pName + "\" },";
    }
    tabs += " } }";
    const std::string pager =
        "{ guiType = gui.kGUI_Pager, name = \"ContentPage\", isEnabledContentSize = true, "
        "contentSize = {720, 800} }";
    // The normal and the PvP title bar are both present, and the status part is the very one the
    // status window's tests use, under another name.
    return layout(root({titleBar("title_bar"), titleBar("title_bar_pvp"), tabs, pager,
                        statustest::parentPart("StatusWindow")},
                       720, 1104));
}

} // namespace selecttest
