#include "localworld/GiftWindows.h"

namespace vardel::localworld {

namespace {

// The page, laid out from its lower-left corner. A button's word sits at the middle of its touch
// area; an error picture, shown in place of a disabled action button, repeats the button's word on
// its red plate. The page buttons keep clear of the screen's edge at the scale the page gives them.
constexpr const char* kGiftPage = R"lua(local gui = jqv.gui
local function plate(picture, w, h)
    return { guiType = gui.kGUI_Image9Slice, resource = picture, sliceSize = {w, h}, position = {w / 2, h / 2} }
end
local function word(text, x, y, size)
    return { guiType = gui.kGUI_LabelTTF, text = text, fontName = "Arial", fontSize = size or 24,
             position = {x, y} }
end
local function button(name, x, y, w, h, caption, picture)
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, isEnabledContentSize = true,
             contentSize = {w, h}, normal = plate(picture or "gui/gift/button.png", w, h),
             normalLabel = word(caption, w / 2, h / 2) }
end
local function errorPlate(name, x, y, caption)
    return { guiType = gui.kGUI_Image9Slice, name = name, resource = "gui/gift/error.png", sliceSize = {200, 70},
             position = {x, y}, visible = false, children = { word(caption, 100, 35) } }
end
local function label(name, x, y)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = "", fontName = "Arial", fontSize = 26,
             position = {x, y} }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "giftPage", isEnabledContentSize = true, contentSize = {720, 1104},
        position = {360, 552},
        children = {
            { guiType = gui.kGUI_SolidColorRectangle, name = "pageBG", colorRGBA = {40, 50, 70, 255},
              isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} },
            word("GIFT BOX", 360, 1050, 32),
            button("ButtonBack", 100, 1050, 140, 60, "Back"),
            word("GIFTS", 560, 1050),
            { guiType = gui.kGUI_BMFontLabelNumber, name = "BmLabelTotalGift", number = 0,
              resource = "gui/number/digits.bss", dimensions = {80, 40}, position = {650, 1050} },
            { guiType = gui.kGUI_Group, name = "GroupNothing", isEnabledContentSize = true, contentSize = {720, 900},
              anchor = {0, 0}, children = { word("No gifts are waiting.", 360, 600, 28) } },
            { guiType = gui.kGUI_Group, name = "GroupGetGift", isEnabledContentSize = true, contentSize = {720, 1000},
              anchor = {0, 0},
              children = {
                  { guiType = gui.kGUI_ScrollArea, name = "giftScrollArea", isEnabledContentSize = true,
                    contentSize = {680, 760}, position = {20, 220}, anchor = {0, 0},
                    scrollDirection = gui.ScrollArea.kScrollVertical, groupAlign = gui.Group.kAlignVertical,
                    groupGap = 4 },
                  { guiType = gui.kGUI_Group, name = "giftPager", isEnabledContentSize = true, contentSize = {720, 80},
                    position = {0, 130}, anchor = {0, 0},
                    children = { button("BtnPrev", 70, 40, 60, 50, "<"), label("CurrentPage", 150, 40),
                                 word("/", 180, 40, 26), label("MaxPages", 210, 40),
                                 button("BtnNext", 290, 40, 60, 50, ">"), button("BtnSort", 560, 40, 220, 60, "") } },
                  { guiType = gui.kGUI_Group, name = "giftControl", isEnabledContentSize = true,
                    contentSize = {720, 120}, position = {0, 0}, anchor = {0, 0},
                    children = { button("BtnGetGifts", 120, 60, 200, 70, "Receive all"),
                                 button("BtnGetSelects", 120, 60, 200, 70, "Receive"),
                                 errorPlate("BtnGetError", 120, 60, "Receive all"),
                                 errorPlate("BtnGetSelectsError", 120, 60, "Receive"),
                                 button("BtnSellGifts", 340, 60, 200, 70, "Pick to sell"),
                                 button("BtnSellSelects", 340, 60, 200, 70, "Sell"),
                                 button("BtnSellError", 340, 60, 200, 70, "Pick to sell", "gui/gift/error.png"),
                                 errorPlate("BtnSellSelectsError", 340, 60, "Sell"),
                                 { guiType = gui.kGUI_Group, name = "item_box_count", isEnabledContentSize = true,
                                   contentSize = {220, 60}, position = {480, 30}, anchor = {0, 0},
                                   children = { word("BAG", 40, 30), label("text", 140, 30) } } } },
              } },
        } })
end
)lua";

} // namespace

Files giftWindows()
{
    return {{"gui/gift/gift_page.lua", kGiftPage}};
}

} // namespace vardel::localworld
