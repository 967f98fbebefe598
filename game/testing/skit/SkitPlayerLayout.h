/*
 * Supplies a Lua script, kept as a raw string, whose createRootWindow builds the skit window as a
 * 720 by 1280 group with named children.
 */
#pragma once

// The skit player's layout with every part the player looks up, for the tests and fuzz targets that
// play skits.
namespace skittest {

// The Lua helper button gives a button a fully transparent 100 by 100 rectangle as its normal
// state, so the three buttons need no picture. Parts are told apart by name alone, so a name
// changed here has to change in the lookups too.
constexpr const char* kSkitPlayerLayout = R"(local gui = jqv.gui
local function button(name)
    return { guiType = gui.kGUI_Button, name = name, anchor = {0, 0},
             normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 0},
                        isEnabledContentSize = true, contentSize = {100, 100}, anchor = {0, 0} } }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "SkitEventPlayer", isEnabledContentSize = true,
        contentSize = {720, 1280}, anchor = {0.5, 0.5},
        children = {
            button("BtnTouchScreen"), button("BtnRepeat"), button("BtnSkip"),
            { guiType = gui.kGUI_Group, name = "GroupImages", isEnabledContentSize = true, contentSize = {720, 1280} },
            { guiType = gui.kGUI_Image9Slice, name = "Img9NameBG", resource = "skitevent/image/plate.png",
              sliceSize = {200, 50} },
            { guiType = gui.kGUI_LabelTTF, name = "LabelName", text = "", fontName = "Arial", fontSize = 28 },
            { guiType = gui.kGUI_Group, name = "GroupTextArea", isEnabledContentSize = true, contentSize = {640, 300} },
            { guiType = gui.kGUI_Image, name = "ImgNext", resource = "skitevent/image/plate.png" },
        } })
end
)";

} // namespace skittest
