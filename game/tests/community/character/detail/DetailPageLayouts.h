/*
 * Builds the Lua layout texts of the character detail's pages as strings, from the shared helpers
 * for parts, groups, labels and buttons. A page function lists its parts and hands them to the
 * root helper with the page's size and the names to leave out. Nested parts are composed from the
 * inside out by the smaller builders, and the tab bar and the icon containers filter their own
 * children. The names are what ties a layout to its page, so they must match the page's lookups
 * letter for letter.
 */
#pragma once

#include "game/tests/community/CommunityLayouts.h"

#include <string>
#include <vector>

// The character detail's page layouts, with exactly the parts its pages look up; `without` leaves parts
// out. Shared by the tests and the local world.
namespace chardetailtest {

namespace layouts = communitytest::layouts;

// The tabs sit inside the bar's text, so they are filtered here by exact name: RankingTab in
// `without` gives a bar with only the other two.
inline std::string tabBar(const std::vector<std::string>& without)
{
    std::string tabs;
    for (const char* pName : {"MainTab", "StatusTab", "RankingTab"}) {
        bool skipped = false;
        for (const std::string& name : without) {
            skipped = skipped || name == pName;
        }
        if (!skipped) {
            // The comma left after the last tab is valid, because a Lua table allows a trailing
            // separator.
            tabs += layouts::tab(pName) + ", ";
        }
    }
    return "{ guiType = gui.kGUI_TabBar, name = \"SwitchTabBar\", position = {360, 1220}, contentSize = "
           "{720, "
           "80}, children = { " +
           tabs + "} }";
}

// The same list goes to the tab bar and to the root, so it can name a tab as well as one of the
// four outer parts.
inline std::string detailLayout(const std::vector<std::string>& without = {})
{
    return layouts::script(layouts::root(
        {layouts::part("kGUI_Group", "content_frame",
                       ", anchor = {0, 0}, isEnabledContentSize = true, contentSize = {720, 1100}"),
         layouts::part("kGUI_Group", "page_layout",
                       ", anchor = {0, 0}, isEnabledContentSize = true, contentSize = {720, 1100}"),
         tabBar(without),
         layouts::part("kGUI_Group", "telop_frame",
                       ", isEnabledContentSize = true, contentSize = {720, 40}, position = {360, 1160}")},
        720, 1280, without));
}

// A notify icon's container: its button and the marker's group.
inline std::string iconContainer(const std::string& name, const std::vector<std::string>& without = {})
{
    std::string children;
    // A part is matched by searching its text for the name in quotes, so leaving out button does
    // not hit a longer name such as buttonBanner.
    for (const std::string& part : {layouts::button("button"), layouts::group("new_arrival")}) {
        bool skipped = false;
        for (const std::string& missing : without) {
            skipped = skipped || part.find("\"" + missing + "\"") != std::string::npos;
        }
        children += skipped ? "" : part + ", ";
    }
    return layouts::part("kGUI_Group", name, ", children = { " + children + "}");
}

inline std::string mainLayout(const std::vector<std::string>& without = {})
{
    // Both icon containers are built with the default empty list, so their button and marker are
    // complete; only iconContainer() itself can leave those out.
    return layouts::script(layouts::root(
        {layouts::part("kGUI_LabelTTF", "allover_status_value",
                       ", text = \"layout\", fontName = \"Arial\", fontSize = 20"),
         layouts::button("buttonBanner"), iconContainer("gift"), iconContainer("infomation"),
         layouts::label("allover_status_rank_updatetime"), layouts::label("allover_status_rank")},
        720, 1100, without));
}

// The two groups are empty places for the parameter view and the element view, which bring layouts
// of their own.
inline std::string statusLayout(const std::vector<std::string>& without = {})
{
    return layouts::script(
        layouts::root({layouts::group("base_status"), layouts::group("element_status")}, 720, 1100, without));
}

// The text input and the edit button share one content group of 300 by 60, which sits in the
// positioned outer group. The strings are therefore built from the innermost part outwards.
inline std::string commentGroup()
{
    const std::string input =
        layouts::part("kGUI_TextInput", "textInputComment",
                      ", tapSize = {280, 40}, dimensions = {280, 40}, fontName = \"Arial\", fontSize = 20");
    const std::string button = layouts::part(
        "kGUI_Button", "buttonEditComment",
        ", isEnabledContentSize = true, contentSize = {300, 36}, normal = { guiType = gui.kGUI_Image, "
        "resource = \"gui/community/test/frame.png\" }");
    return layouts::part(
        "kGUI_Group", "groupComment",
        ", position = {200, 900}, children = { " +
            layouts::part("kGUI_Group", "groupCommentContent",
                          ", isEnabledContentSize = true, contentSize = {300, 60}, children = { " + input +
                              ", " + button + ", }") +
            ", }");
}

// The clan name and the level are spelled out as TTF labels with placeholder texts, unlike the
// other labels, which come from the shared helper. The icon content has a fixed size for the
// equipment icons to be laid out in.
inline std::string avatarLayout(const std::vector<std::string>& without = {})
{
    return layouts::script(layouts::root(
        {layouts::part("kGUI_Group", "EquipmentIconContent",
                       ", isEnabledContentSize = true, contentSize = {300, 400}, position = {200, 500}"),
         commentGroup(),
         layouts::part("kGUI_LabelTTF", "clan_name",
                       ", text = \"clan\", fontName = \"Arial\", fontSize = 20"),
         layouts::label("char_name"), layouts::label("hunter_rank"),
         layouts::part("kGUI_LabelTTF", "char_level", ", text = \"lv\", fontName = \"Arial\", fontSize = 20"),
         layouts::label("player_code"), layouts::image("job_icon"), layouts::label("world_name")},
        400, 1100, without));
}

} // namespace chardetailtest
