/*
 * Supplies the gift box's screens as files in memory, keyed by their path: three Lua layouts held
 * as string constants and one coin picture painted on demand. Each script defines a
 * createRootWindow that hands one nested table to createGUIComponent, where a child's position
 * counts from its parent group and not from the screen. giftWindows gathers the scripts and the
 * picture in one Files value and keeps nothing between calls. The page and the row are tied
 * together by measure alone: a row is 680 wide, as is the scroll area of the list, so the two have
 * to change together.
 */
#include "localworld/GiftWindows.h"

#include "localworld/Canvas.h"
#include "localworld/GiftWorld.h"
#include "localworld/PixelFont.h"

#include "base/utility/MultiID.h"
#include "gift/GiftDetailWindow.h"

#include <cstdint>
#include <string>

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

// One gift of the page: its light words on a slate band, its icon at the left, the dates at the right,
// the touch over it all, the selection marks and the mask.
constexpr const char* kGiftRow = R"lua(local gui = jqv.gui
local function label(name, x, y)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = "", fontName = "Arial", fontSize = 22,
             position = {x, y}, anchor = {0, 0} }
end
local function mark(name, colour)
    return { guiType = gui.kGUI_SolidColorRectangle, name = name, colorRGBA = colour, isEnabledContentSize = true,
             contentSize = {40, 40}, position = {630, 70}, anchor = {0, 0}, visible = false }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "giftObject", isEnabledContentSize = true, contentSize = {680, 120},
        children = {
            { guiType = gui.kGUI_SolidColorRectangle, name = "objectBG", colorRGBA = {50, 70, 110, 255},
              isEnabledContentSize = true, contentSize = {680, 116}, anchor = {0, 0} },
            { guiType = gui.kGUI_Group, name = "SpriteIconFrame", isEnabledContentSize = true, contentSize = {92, 92},
              position = {10, 12}, anchor = {0, 0} },
            { guiType = gui.kGUI_Group, name = "ItemIconFrame", isEnabledContentSize = true, contentSize = {92, 92},
              position = {10, 12}, anchor = {0, 0} },
            { guiType = gui.kGUI_BMFontLabelNumber, name = "bmlabelporoValue", number = 0, visible = false,
              resource = "gui/number/digits.bss", dimensions = {90, 30}, position = {56, 20} },
            { guiType = gui.kGUI_Group, name = "giftTextFrame", isEnabledContentSize = true, contentSize = {400, 100},
              position = {120, 10}, anchor = {0, 0},
              children = {
                  label("giftTitle", 0, 60),
                  { guiType = gui.kGUI_Group, name = "categoryIconFrame", isEnabledContentSize = true,
                    contentSize = {30, 30}, position = {0, 20}, anchor = {0, 0} },
                  label("giftMsg", 0, 20),
              } },
            label("giftDate", 540, 70), label("giftTime", 540, 30),
            { guiType = gui.kGUI_Button, name = "TouchButton", isEnabledContentSize = true, contentSize = {680, 116},
              position = {340, 58} },
            mark("giftSelectImage", {40, 160, 60, 255}), mark("giftSelectGetOnlyImage", {60, 90, 200, 255}),
            mark("giftSelectSellOnlyImage", {200, 140, 40, 255}),
            { guiType = gui.kGUI_SolidColorRectangle, name = "BlackMask", colorRGBA = {0, 0, 0, 160},
              isEnabledContentSize = true, contentSize = {680, 116}, anchor = {0, 0}, visible = false },
        } })
end
)lua";

// A gift's detail over the dimmed page: on its frame the gift's icon with its money under it, its
// title and message beside it, the day it must be received by and the close button. Its body pops up
// and down about its middle.
constexpr const char* kGiftInfo = R"lua(local gui = jqv.gui
local function label(name, text, x, y, size)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = text, fontName = "Arial", fontSize = size,
             position = {x, y}, anchor = {0, 0.5} }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "giftInfo", isEnabledContentSize = true, contentSize = {720, 1104},
        position = {360, 552},
        children = {
            { guiType = gui.kGUI_SolidColorRectangle, name = "infoCurtain", colorRGBA = {0, 0, 0, 120},
              isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} },
            { guiType = gui.kGUI_Group, name = "groupBase", isEnabledContentSize = true, contentSize = {600, 460},
              position = {360, 552}, anchor = {0.5, 0.5},
              children = {
                  { guiType = gui.kGUI_Image9Slice, name = "infoBG", resource = "gui/gift/frame.png",
                    sliceSize = {600, 460}, position = {0, 0}, anchor = {0, 0} },
                  { guiType = gui.kGUI_LabelTTF, text = "GIFT", fontName = "Arial", fontSize = 30,
                    position = {300, 420} },
                  { guiType = gui.kGUI_Group, name = "IconFrame", isEnabledContentSize = true, contentSize = {92, 92},
                    position = {30, 280}, anchor = {0, 0} },
                  { guiType = gui.kGUI_BMFontLabelNumber, name = "bmlabelporoValue", number = 0, visible = false,
                    resource = "gui/number/digits.bss", dimensions = {90, 30}, position = {76, 262} },
                  label("infoTitle", "", 140, 350, 28), label("infoMsg", "", 140, 300, 24),
                  label("infoLimitDate", "Receive by ", 40, 190, 24),
                  { guiType = gui.kGUI_Button, name = "infoBtnClose", position = {300, 70}, isEnabledContentSize = true,
                    contentSize = {200, 70},
                    normal = { guiType = gui.kGUI_Image9Slice, resource = "gui/gift/button.png", sliceSize = {200, 70},
                               position = {100, 35} },
                    normalLabel = { guiType = gui.kGUI_LabelTTF, text = "Close", fontName = "Arial", fontSize = 26,
                                    position = {100, 35} } },
              } },
        } })
end
)lua";

// The money gift's icon, a gold coin: the picture the gift box names after the gift's icon id.
std::string coinPng()
{
    // The same 92 as the SpriteIconFrame and ItemIconFrame groups of the row and the IconFrame
    // group of the detail, so the coin has the size of the frames set aside for icons. Nothing in
    // the code links these numbers: a new size here has to be carried into both scripts by hand.
    constexpr int kSize = 92;
    Canvas canvas(kSize, kSize);
    // The dark disc goes down first and the brighter one over it, so that radii 38 and 32 leave a
    // rim of 6 pixels. In the other order the dark disc would hide the bright one whole. From the
    // centre at 46 the rim reaches out 38 pixels, which leaves 8 unpainted on each side of the
    // coin.
    canvas.fillCircle(kSize / 2, kSize / 2, 38, {160, 120, 30, 255});
    canvas.fillCircle(kSize / 2, kSize / 2, 32, {230, 190, 60, 255});
    // The letter repeats the rim's brown, as in the inner disc's yellow it could not be seen. It
    // shares the discs' centre at 46, 46 and has to be painted after them to stay on top.
    paintCentredText(canvas, "G", kSize / 2, kSize / 2, 5, {160, 120, 30, 255});
    return canvas.png();
}

} // namespace

// Builds the whole set anew at each call, the coin included. In the page script several buttons
// share one place: BtnGetGifts and BtnGetSelects both sit at 120, 60 of giftControl, BtnSellGifts,
// BtnSellSelects and BtnSellError at 340, 60. The plates made by errorPlate start hidden, but
// these buttons do not, so whoever drives the page has to choose which one of each stack shows.
// When one of them is moved, the others of its stack, error plates included, have to move with it.
Files giftWindows()
{
    // The detail's path comes from GiftDetailWindow's own constant, and the coin's name is made
    // from GiftWorld::kMoneyIcon, the id staffGift sends as its icon, so a changed id renames the
    // picture along with the gift. Some measures in the scripts depend on each other. Six rows of
    // 120 with five gaps of 4 take 740 of the list's 760, so a seventh is reached by scrolling. In
    // the detail the icon ends at 30 + 92 = 122 and the words begin at 140; their anchor is at the
    // left, so a longer title grows away from the icon.
    return {
        {"gui/gift/gift_page.lua", kGiftPage},
        {"gui/gift/gift_objC.lua", kGiftRow},
        {jqv::GiftDetailWindow::kLayoutPath, kGiftInfo},
        {"gui/gift/" + jqv::MultiID(static_cast<std::uint32_t>(GiftWorld::kMoneyIcon)).toString() + ".png",
         coinPng()}};
}

} // namespace vardel::localworld
