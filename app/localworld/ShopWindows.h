#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The parts the shop's layouts build from. A button stands at its middle; its picture and word sit at
// the middle of its touch area, whose space starts at its lower-left corner.
inline constexpr const char* kShopLayoutParts = R"lua(local gui = jqv.gui
local function word(text, x, y, size)
    return { guiType = gui.kGUI_LabelTTF, text = text, fontName = "Arial", fontSize = size or 28,
             position = {x, y} }
end
local function button(name, x, y, w, h, caption, more)
    local part = { guiType = gui.kGUI_Button, name = name, position = {x, y}, isEnabledContentSize = true,
                   contentSize = {w, h},
                   normal = { guiType = gui.kGUI_Image9Slice, resource = "gui/shop/button.png",
                              sliceSize = {w, h}, position = {w / 2, h / 2} },
                   normalLabel = word(caption, w / 2, h / 2) }
    for key, value in pairs(more or {}) do part[key] = value end
    return part
end
-- Dark words on the paper of the shop's windows, left or right of the point as the anchor says.
local function line(name, text, x, y, anchor)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = text, fontName = "Arial", fontSize = 26,
             position = {x, y}, anchor = anchor or {0, 0.5}, colorRGBA = {60, 40, 20, 255} }
end
local function paper(x, y, w, h)
    return { guiType = gui.kGUI_Image9Slice, resource = "gui/shop/paper.png", sliceSize = {w, h},
             position = {x, y}, anchor = {0, 0} }
end
-- A caption at the left of a row of the paper, its value at the right.
local function row(caption, name, y)
    return line(nil, caption, 60, y), line(name, "-", 580, y, {1, 0.5})
end
local function contentCenter()
    return { guiType = gui.kGUI_Group, name = "GroupContentCenter", isEnabledContentSize = true,
             contentSize = {640, 900}, position = {40, 120}, anchor = {0, 0} }
end
-- A page of the shop: its panel with its title and back button, its parts over them, and under the
-- panel its backdrop when it has one.
local function page(name, title, parts, backdrop)
    local children = {}
    if backdrop ~= nil then table.insert(children, backdrop) end
    table.insert(children, { guiType = gui.kGUI_Image9Slice, name = "image9Page",
                             resource = "gui/common_base/panel.png", sliceSize = {680, 1064}, position = {20, 20},
                             anchor = {0, 0} })
    table.insert(children, word(title, 360, 1050, 32))
    table.insert(children, button("BtnBack", 110, 1050, 140, 60, "Back"))
    for _, part in ipairs(parts) do table.insert(children, part) end
    return createGUIComponent({ guiType = gui.kGUI_Group, name = name, isEnabledContentSize = true,
                                contentSize = {720, 1104}, position = {360, 552}, children = children })
end
)lua";

// The shop's menu and pages as the package brings them: the stone shop's page with its age check,
// its list of products and a product's row, its legal notice, and the EP refill's and the bag
// extension's pages with their windows; their panels and titles, each button with its word, and the
// paper and the stone they show.
Files shopWindows();

} // namespace vardel::localworld
