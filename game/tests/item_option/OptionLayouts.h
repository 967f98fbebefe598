/*
 * Each window's script is put together as nested strings from the helpers of one `Layout`, and
 * `Layout::script` turns the finished root into the script text. Parts that several windows share
 * come from panel() and centredPanel(), so a change there reaches each window built on them. The
 * status layout and statusParts() both walk EquipmentPrefixStatusArea::componentNames(), which
 * keeps the script and the list of its part names in step when a component is added.
 */
#pragma once

#include "../item_gui/detail/DetailLayouts.h"

#include "item_option/EquipmentPrefixStatusArea.h"

#include <string>
#include <vector>

// The fixture layout scripts of the option windows, with exactly the parts the windows name; a
// `Layout` made with a part's name leaves that part out. Shared by the tests and the fuzz target.
namespace optiontest {

using detailtest::Layout;

inline std::string statusLayout(const Layout& l = Layout())
{
    std::vector<std::string> parts = {l.label("PrefixName")};
    // A component named `X` gives two groups: `XFrame` holding the label `XValue`, and
    // `XDiffFrame` holding `XDiffValue`.
    for (const char* component : jqv::EquipmentPrefixStatusArea::componentNames()) {
        const std::string name(component);
        parts.push_back(l.group(name + "Frame", {l.label(name + "Value")}, ", groupAlign = 3"));
        parts.push_back(l.group(name + "DiffFrame", {l.label(name + "DiffValue")}, ", groupAlign = 3"));
    }
    return Layout::script(l.sized("kGUI_Group", "root", 600, 230, "", parts));
}

inline std::string skillRecordLayout(const Layout& l = Layout())
{
    return Layout::script(l.sized(
        "kGUI_Group", "root", 500, 40, "",
        {l.group("GroupLayout", {l.label("SkillName"), l.label("SkillLlevel"), l.label("Explain")})}));
}

// The panel's content: the scroll area around the parameter layout, then `below`.
inline std::string panel(const Layout& l, const std::vector<std::string>& below, int scrollHeight,
                         const std::string& more = "")
{
    // The content height is written into the script as text; the default scrollHeight of 800 gives
    // `contentSize = {640, 800}`.
    std::vector<std::string> content = {
        l.part("kGUI_ScrollArea", "ParameterAreaLayout",
               ", isEnabledContentSize = true, contentSize = {640, " + std::to_string(scrollHeight) + "}",
               {l.group("ParameterLayout")})};
    // `below` is added beside the scroll area, not inside it, so these parts do not move with the
    // scrolled parameters.
    content.insert(content.end(), below.begin(), below.end());
    return l.group("WindowLayout", content, more);
}

// The panel in the middle of the screen.
inline std::string centredPanel(const Layout& l, int width, int height)
{
    // The position is half of the 720 by 1104 root the callers use; a root of another size needs
    // another position here.
    return l.sized("kGUI_Image9Slice", "Window", width, height,
                   std::string(", resource = \"") + detailtest::kPicture + "\", position = {360, 552}");
}

inline std::string detailLayout(const Layout& l = Layout(), int scrollHeight = 800)
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
                {l.sized("kGUI_Button", "Background", 720, 1104), l.nineSlice("Window", 680, 400),
                 panel(l, {l.button("CloseButton")}, scrollHeight)}));
}

inline std::string resultLayout(const Layout& l = Layout(), int scrollHeight = 800)
{
    // The panel picture and `WindowLayout` are siblings under the root, so both carry the position
    // {360, 552}; moving only one would pull the buttons away from their picture.
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
        {l.sized("kGUI_Button", "Background", 720, 1104), centredPanel(l, 680, 400),
         panel(l, {l.group("Buttons", {l.button("YesButton"), l.button("NoButton")}, ", groupAlign = 3")},
               scrollHeight, ", position = {360, 552}")}));
}

inline std::string listLayout(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
                {l.sized("kGUI_Button", "Background", 720, 1104), l.nineSlice("Window", 500, 700),
                 l.button("CloseButton"), l.scroll("ScrollPrefixNameList", 420, 600)}));
}

inline std::string retryLayout(const Layout& l = Layout())
{
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
        {l.sized("kGUI_Button", "Background", 720, 1104), centredPanel(l, 600, 500),
         l.sized("kGUI_Group", "IconFrame", 90, 90), l.image("ItemCategoryIcon"),
         l.label("ItemName", ", position = {360, 720}"), l.label("PrefixName", ", position = {360, 670}"),
         l.group("PaymentPointFrame", {l.label("PaymentPoint")}, ", groupAlign = 3, position = {360, 560}"),
         l.group("RetryCountFrame", {l.label("labelRetryCount"), l.label("labelUsedRetryCount")},
                 ", groupAlign = 3, position = {360, 500}"),
         l.button("CloseButton"),
         l.group("Buttons", {l.button("ActionButton"), l.button("PaymentButton")}, ", groupAlign = 3"),
         l.button("ListButton")}));
}

// Names the labels and groups that statusLayout() makes: `PrefixName` first, then four names for
// each component, so two components would give 1 + 2 * 4 = 9 names. The suffixes are written out
// here a second time and have to match those in statusLayout().
inline std::vector<std::string> statusParts()
{
    std::vector<std::string> parts = {"PrefixName"};
    for (const char* component : jqv::EquipmentPrefixStatusArea::componentNames()) {
        for (const char* suffix : {"Value", "DiffValue", "Frame", "DiffFrame"}) {
            parts.push_back(std::string(component) + suffix);
        }
    }
    return parts;
}

} // namespace optiontest
