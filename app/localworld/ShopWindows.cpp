#include "localworld/ShopWindows.h"

#include <string>

namespace vardel::localworld {

namespace {

// The parts the shop's layouts build from. A button stands at its middle; its picture and word sit at
// the middle of its touch area, whose space starts at its lower-left corner.
constexpr const char* kShopParts = R"lua(local gui = jqv.gui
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
)lua";

// The shop's menu: a dimmed backdrop that closes it, the panel with its title over the column of its
// choices; the web shop's choice stays hidden until the menu offers it. The column stacks its choices
// downward from their top left corners.
constexpr const char* kMenu = R"lua(
local function choice(name, caption, hidden)
    return button(name, 0, 0, 400, 80, caption, { anchor = {0, 1}, visible = not hidden })
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "shopPopWindow", isEnabledContentSize = true, contentSize = {720, 1104},
        anchor = {0, 0},
        children = {
            { guiType = gui.kGUI_Button, name = "Background", isEnabledContentSize = true, contentSize = {720, 1104},
              position = {360, 552},
              normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 120},
                         isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} } },
            { guiType = gui.kGUI_Image9Slice, name = "image9BG", resource = "gui/shop/band.png",
              isEnabledContentSize = true, contentSize = {440, 580}, position = {360, 552},
              children = {
                  word("SHOP", 220, 540, 32),
                  { guiType = gui.kGUI_Group, name = "btnGroup", isEnabledContentSize = true, contentSize = {400, 460},
                    position = {220, 260}, groupAlign = gui.Group.kAlignVertical, gap = 12,
                    children = { choice("btnBuyStone", "Buy stones"), choice("btnRecoverEP", "Recover EP"),
                                 choice("btnExtendInventory", "More bag space"),
                                 choice("btnOpenMonthlyCard", "Monthly card"),
                                 choice("btnOpenMShop", "Web shop", true),
                                 choice("btnClosePopMenu", "Close") } },
              } },
        } })
end
)lua";

// The stone shop's page: the backdrop shown over another screen, the page's own panel and title, the
// back button and the content's place.
constexpr const char* kPageBase = R"lua(
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "shopPageBase", isEnabledContentSize = true, contentSize = {720, 1104},
        position = {360, 552},
        children = {
            { guiType = gui.kGUI_SolidColorRectangle, name = "BlackBG", colorRGBA = {0, 0, 0, 160},
              isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} },
            { guiType = gui.kGUI_Image9Slice, name = "image9Page", resource = "gui/common_base/panel.png",
              sliceSize = {680, 1064}, position = {20, 20}, anchor = {0, 0} },
            word("STONE SHOP", 360, 1050, 32),
            { guiType = gui.kGUI_Group, name = "GroupContentCenter", isEnabledContentSize = true,
              contentSize = {640, 900}, position = {40, 120}, anchor = {0, 0} },
            button("BtnBack", 110, 1050, 140, 60, "Back"),
        } })
end
)lua";

// The age question above one button per age band.
constexpr const char* kAgeCheck = R"lua(
local function band(name, y, caption) return button(name, 320, y, 400, 120, caption) end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "shopAgeCheck", isEnabledContentSize = true, contentSize = {640, 900},
        anchor = {0, 0},
        children = { word("How old are you?", 320, 860), word("Stones are sold by age.", 320, 810, 24),
                     band("BtnOverAge", 620, "20 or older"), band("BtnRangeAge", 440, "16 to 19"),
                     band("BtnUnderAge", 260, "Under 16") } })
end
)lua";

// The age band's confirmation: its question and warning in a group, yes and no.
constexpr const char* kAgeConfirm = R"lua(
local function line(name)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = "-", fontName = "Arial", fontSize = 26 }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "shopAgeCheckPhase2", isEnabledContentSize = true, contentSize = {640, 900},
        anchor = {0, 0},
        children = {
            { guiType = gui.kGUI_Group, name = "groupTexts", isEnabledContentSize = true, contentSize = {600, 300},
              position = {320, 600}, groupAlign = gui.Group.kAlignVertical, gap = 20,
              children = { line("LabelConfirm"), line("LabelWarning") } },
            button("BtnYes", 180, 150, 200, 90, "Yes"), button("BtnNo", 460, 150, 200, 90, "No"),
        } })
end
)lua";

std::string withParts(const char* layout)
{
    return std::string(kShopParts) + layout;
}

} // namespace

Files shopWindows()
{
    return {{"gui/shop/shop_popWindow.lua", withParts(kMenu)},
            {"gui/shop/shop_pageBase.lua", withParts(kPageBase)},
            {"gui/shop/shop_windowAgeCheck.lua", withParts(kAgeCheck)},
            {"gui/shop/shop_windowAgeCheckPhase2.lua", withParts(kAgeConfirm)}};
}

} // namespace vardel::localworld
