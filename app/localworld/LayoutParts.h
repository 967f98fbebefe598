#pragma once

namespace vardel::localworld {

// The parts the local world's layouts build from: panels, labels, buttons of a dark band with their
// caption centred on it, scrollers, scroll areas, grids and the root; a layout's script follows them.
inline constexpr const char* kLayoutParts = R"lua(local gui = jqv.gui
local function panel(name, x, y, w, h)
    return { guiType = gui.kGUI_Image9Slice, name = name, resource = "gui/common_base/panel.png",
             sliceSize = {w, h}, position = {x, y}, anchor = {0, 0} }
end
local function image(name, x, y)
    return { guiType = gui.kGUI_Image, name = name, position = {x or 0, y or 0} }
end
local function group(name, x, y, more)
    local part = { guiType = gui.kGUI_Group, name = name, position = {x or 0, y or 0} }
    for key, value in pairs(more or {}) do part[key] = value end
    return part
end
local function label(name, x, y, size)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = "", fontName = "Arial", fontSize = size or 28,
             position = {x or 0, y or 0} }
end
local function number(name, x, y)
    return { guiType = gui.kGUI_BMFontLabelNumber, name = name, position = {x or 0, y or 0} }
end
local function button(name, x, y, w, h, caption)
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, anchor = {0, 0},
             normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {30, 110, 120, 255},
                        isEnabledContentSize = true, contentSize = {w, h}, anchor = {0, 0} },
             normalLabel = { guiType = gui.kGUI_LabelTTF, text = caption or "", fontName = "Arial",
                             fontSize = 28, position = {w / 2, h / 2} } }
end
local function scroller(name, x, y, w, h)
    return { guiType = gui.kGUI_Scroller, name = name, position = {x, y},
             isEnabledContentSize = true, contentSize = {w, h} }
end
local function scrollArea(name, x, y, w, h)
    return { guiType = gui.kGUI_ScrollArea, name = name, position = {x, y}, anchor = {0, 0},
             isEnabledContentSize = true, contentSize = {w, h},
             scrollDirection = gui.ScrollArea.kScrollVertical }
end
local function grid(name, x, y, w, h)
    return { guiType = gui.kGUI_GridView, name = name, position = {x, y}, anchor = {0, 0},
             isEnabledContentSize = true, contentSize = {w, h} }
end
local function root(name, w, h, children)
    return createGUIComponent({ guiType = gui.kGUI_Group, name = name, isEnabledContentSize = true,
                                contentSize = {w, h}, anchor = {0, 0}, children = children })
end
)lua";

// After the common parts: a label that shows its words from the start, and a picture of a resource.
inline constexpr const char* kCaptionParts = R"lua(
local function caption(name, x, y, size, text)
    local part = label(name, x, y, size)
    part.text = text
    return part
end
local function picture(name, x, y, resource)
    local part = image(name, x, y)
    part.resource = resource
    return part
end
)lua";

} // namespace vardel::localworld
