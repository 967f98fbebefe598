/*
 * Builds the Lua layout script that the count select window tests put into their resource package
 * as a file, so the windows are made from text and need no layout on disk.
 */
#pragma once

#include <string>

namespace garagetest {

// The count select layout: the curtain, the nine-slice background and the three buttons, each count
// button with the count label and the inner group on both faces; `withBackground` false leaves the
// background out.
inline std::string countSelectLayout(bool withBackground = true)
{
    // The fragment is one complete entry of the children table with its own trailing comma and
    // line break. Replacing it with an empty string therefore leaves a valid script that merely
    // lacks the component.
    const std::string background =
        withBackground
            ? R"(            { guiType = gui.kGUI_Image9Slice, name = "imageBackground", resource = "gui/garage/frame.png",
              isEnabledContentSize = true, contentSize = {500, 300}, position = {360, 552} },
)"
            : "";
    // The script calls face once per button state, so the normal and the highlighted face get
    // separate tables whose inner components share the same names. A search for bmfontLabelCount
    // has to start at one face to be unambiguous. The count buttons at x 200 and 520 lie 160 to
    // either side of the centre, 360.
    return R"(local gui = jqv.gui
local function face(name)
    return { guiType = gui.kGUI_Group, name = name, isEnabledContentSize = true, contentSize = {160, 80},
             children = {
                 { guiType = gui.kGUI_Group, name = "groupCountButtonInner", isEnabledContentSize = true,
                   contentSize = {160, 80},
                   children = { { guiType = gui.kGUI_BMFontLabelNumber, name = "bmfontLabelCount", number = 0 } } },
             } }
end
local function button(name, x, y)
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, isEnabledContentSize = true,
             contentSize = {160, 80}, normal = face("normal"), highlighted = face("highlighted") }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "garageCountSelect", isEnabledContentSize = true, contentSize = {720, 1104},
        anchor = {0, 0},
        children = {
            { guiType = gui.kGUI_Button, name = "buttonBlackCurtain", position = {360, 552}, isEnabledContentSize = true,
              contentSize = {720, 1104}, normal = { guiType = gui.kGUI_Image, resource = "gui/garage/curtain.png" } },
)" + background +
           R"(            button("buttonCountOne", 200, 552), button("buttonCountMax", 520, 552),
            { guiType = gui.kGUI_Button, name = "buttonCancel", position = {360, 400}, isEnabledContentSize = true,
              contentSize = {160, 80}, normal = { guiType = gui.kGUI_Image, resource = "gui/garage/cancel.png" } },
        } })
end
)";
}

} // namespace garagetest
