/*
 * Builds the scripts for the status window, its panels and its skill lists, along with the part of
 * the select screen that carries them. Most functions take a Layout that creates the components,
 * so one object made with a name drops that part from every script it is passed to. The default
 * Layout drops nothing.
 */
#pragma once

#include "../item_gui/detail/DetailLayouts.h"

#include <string>
#include <vector>

// The status window's layouts and the select screen's part around it; a layout made with
// `Layout(name)` leaves out the part of that name.
namespace statustest {

using detailtest::Layout;

constexpr const char* kParentFile = "gui/Equipment/test/status_parent.lua";

// The part the window is made on, named `name`.
inline std::string parentPart(const std::string& name, const Layout& l = Layout())
{
    // One pager for the pages and one billboard for each of the three. The page buttons sit inside
    // PageSwitchFrame, so leaving out the frame takes both of them away.
    return l.sized("kGUI_Group", name, 720, 1280, "",
                   {l.sized("kGUI_Pager", "StatusFrame", 400, 600), l.group("StatusBillboard"),
                    l.group("CommandSkillBillboard"), l.group("PassiveSkillBillboard"),
                    l.group("PageSwitchFrame", {l.button("LeftButton"), l.button("RightButton")})});
}

// The same part as a file of its own, so the window can be tested without the rest of the select
// screen.
inline std::string parentLayout(const Layout& l = Layout())
{
    return Layout::script(parentPart("root", l));
}

inline std::string statusLayout(const Layout& l = Layout())
{
    // AvatarBG encloses the avatar's frame and content, so both go when it is left out;
    // SwitchContent is its sibling.
    return Layout::script(
        l.sized("kGUI_Group", "root", 400, 600, "",
                {l.button("SwitchContent"),
                 l.part("kGUI_Image", "AvatarBG", "",
                        {l.button("AvatarFrame"), l.sized("kGUI_Group", "AvatarContent", 200, 300)})}));
}

inline std::string allStatusLayout(const Layout& l = Layout())
{
    std::vector<std::string> labels;
    for (const char* name :
         {"JobName", "JobLevel", "AllOverPowerValue", "HitPointValue", "AttackValue", "DefenseValue",
          "MagicAttackValue", "MagicDefenseValue", "HitRateValue", "CriticalRateValue", "AvoidRateValue",
          "LightValue", "DarkValue", "FireValue", "WaterValue", "WindValue", "EarthValue"}) {
        labels.push_back(l.label(name));
    }
    return Layout::script(l.sized("kGUI_Group", "parameter_root", 400, 300, "", labels));
}

// The normal and the PvP panel use the same component names and differ only in the root's name. A
// label must therefore be looked up below the right root.
inline std::string avatarStatusLayout(const std::string& rootName, const Layout& l = Layout())
{
    std::vector<std::string> parts;
    for (const char* name : {"JobValue", "AttackValue", "DefenseValue", "MagicAttackValue",
                             "MagicDefenseValue", "OverallPowerValue", "BattlePointValue"}) {
        parts.push_back(l.label(name));
    }
    parts.push_back(l.part("kGUI_Image", "image_element", ""));
    return Layout::script(l.sized("kGUI_Group", rootName, 400, 300, "", parts));
}

inline std::string skillListLayout(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "skills_root", 400, 600, "", {l.scroll("skill_list", 400, 500)}));
}

// Takes no Layout, so a row is complete even when a test leaves out a part of that name elsewhere.
inline std::string skillRowLayout()
{
    const Layout l;
    return Layout::script(l.group("row", {l.label("skill_name"), l.label("skill_level"), l.button("detail"),
                                          l.image("effect_show_kind")}));
}

} // namespace statustest
