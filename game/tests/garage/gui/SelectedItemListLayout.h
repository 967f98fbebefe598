/*
 * Builds Lua layout scripts for garage pop-ups as strings. popUpLayout writes the root window, the
 * curtain, the optional background and the two buttons, and pastes the caller's rows between them;
 * listLayout supplies the rows for the selected item list and hands its flag on. Passing false for
 * the flag yields a script without imageBackground and otherwise the same.
 */
#pragma once

#include <string>

namespace garagetest {

// A pop-up of the garage with its cancel and decide buttons around `body`.
inline std::string popUpLayout(const std::string& body, bool withBackground = true)
{
    // The body lands unchanged inside the children table, just before buttonCancel, so each of its
    // entries must be valid Lua and end with a comma; an empty body also works. Wrapping the first
    // literal in std::string is what lets + join the pieces.
    return std::string(R"(local gui = jqv.gui
local function button(name, x, y)
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, isEnabledContentSize = true,
             contentSize = {160, 80}, normal = { guiType = gui.kGUI_Image, resource = "gui/garage/button.png" } }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "root", isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0},
        children = {
            { guiType = gui.kGUI_Button, name = "buttonBlackCurtain", position = {360, 552}, isEnabledContentSize = true,
              contentSize = {720, 1104}, normal = { guiType = gui.kGUI_Image, resource = "gui/garage/button.png" } },
)") +
           (withBackground
                ? R"(            { guiType = gui.kGUI_Image9Slice, name = "imageBackground", resource = "gui/garage/button.png",
              isEnabledContentSize = true, contentSize = {600, 800}, position = {360, 552} },
)"
                : "") +
           body + R"(            button("buttonCancel", 200, 200), button("buttonDecision", 520, 200),
        } })
end
)";
}

// The selected item list: the pop-up with its icon grid and its two texts.
inline std::string listLayout(bool withBackground = true)
{
    // Both labels start with empty text, so any wording seen in them comes from the window.
    return popUpLayout(
        R"(            { guiType = gui.kGUI_ScrollArea, name = "scrollAreaIconList", isEnabledContentSize = true,
              contentSize = {560, 500}, position = {360, 600}, scrollDirection = gui.ScrollArea.kScrollVertical },
            { guiType = gui.kGUI_LabelTTF, name = "labelConfirm", text = "", fontName = "Arial", fontSize = 20,
              position = {360, 1000} },
            { guiType = gui.kGUI_LabelTTF, name = "labelCaution", text = "", fontName = "Arial", fontSize = 16,
              position = {360, 960} },
)",
        withBackground);
}

} // namespace garagetest
