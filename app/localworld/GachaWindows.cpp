#include "localworld/GachaWindows.h"

#include "localworld/Canvas.h"
#include "localworld/GachaWorld.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include <string>
#include <utility>

namespace vardel::localworld {

namespace {

// The parts the gacha's layouts build from. A button stands at its middle; its picture and word sit
// at the middle of its touch area, whose space starts at its lower-left corner.
constexpr const char* kGachaParts = R"lua(local gui = jqv.gui
local function panel(name, x, y, w, h)
    return { guiType = gui.kGUI_Image9Slice, name = name, resource = "gui/common_base/panel.png",
             sliceSize = {w, h}, position = {x, y}, anchor = {0, 0} }
end
local function button(name, x, y, caption, w, h)
    w, h = w or 180, h or 64
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, isEnabledContentSize = true,
             contentSize = {w, h},
             normal = { guiType = gui.kGUI_Image9Slice, resource = "gui/gacha/button.png", sliceSize = {w, h},
                        position = {w / 2, h / 2} },
             normalLabel = { guiType = gui.kGUI_LabelTTF, text = caption, fontName = "Arial", fontSize = 26,
                             position = {w / 2, h / 2} } }
end
local function caption(text, x, y)
    return { guiType = gui.kGUI_LabelTTF, text = text, fontName = "Arial", fontSize = 20, position = {x, y},
             textFillColor = {200, 170, 80} }
end
local function label(name, x, y, size)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = "", fontName = "Arial", fontSize = size or 22,
             position = {x, y} }
end
)lua";

// The list: its title over the panel of banner cells, and the back button.
constexpr const char* kList = R"lua(
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "gachaList", isEnabledContentSize = true, contentSize = {720, 1104},
        anchor = {0, 0},
        children = {
            { guiType = gui.kGUI_Group, name = "groupNodeBase", isEnabledContentSize = true, contentSize = {720, 1104},
              position = {0, 0}, anchor = {0, 0},
              children = {
                  panel("image9Board", 20, 20, 680, 1064),
                  { guiType = gui.kGUI_Image, name = "imageTitle", resource = "gui/gacha/title.png",
                    position = {360, 1040} },
                  { guiType = gui.kGUI_ScrollArea, name = "scrollAreaGachaList", isEnabledContentSize = true,
                    contentSize = {640, 860}, position = {40, 130}, anchor = {0, 0} },
                  button("buttonBack", 130, 70, "Back"),
              } },
        } })
end
)lua";

// One banner cell, anchored at its top left as the list stacks its cells: the banner, the caption
// band with the time left, and the promotion's words under it. The cover shows over a closed gacha.
constexpr const char* kListCell = R"lua(
local function text(kind, name, y)
    return { guiType = kind, name = name, text = "", fontName = "Arial", fontSize = 20, position = {320, y} }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "gachaCell", isEnabledContentSize = true, contentSize = {640, 240},
        anchor = {0, 1},
        children = {
            { guiType = gui.kGUI_Group, name = "groupNodeBase", isEnabledContentSize = true, contentSize = {640, 240},
              position = {0, 0}, anchor = {0, 0},
              children = {
                  { guiType = gui.kGUI_Button, name = "buttonBackground", isEnabledContentSize = true,
                    contentSize = {640, 240}, position = {0, 0}, anchor = {0, 0} },
                  { guiType = gui.kGUI_Group, name = "groupBanner", isEnabledContentSize = true, contentSize = {560, 140},
                    position = {40, 60}, anchor = {0, 0} },
                  { guiType = gui.kGUI_Image, name = "imageBannerCover", resource = "gui/gacha/cover.png",
                    position = {40, 60}, anchor = {0, 0} },
                  { guiType = gui.kGUI_Image9Slice, name = "image9CaptionBackground", resource = "gui/gacha/frame.png",
                    sliceSize = {560, 34}, position = {40, 200}, anchor = {0, 0} },
                  text(gui.kGUI_LabelEdge, "labelSalesRestTime", 217),
                  text(gui.kGUI_LabelTTF, "labelPromotionTextWhenSalesPeriod", 30),
                  text(gui.kGUI_LabelTTF, "labelPromotionText", 30),
              } },
        } })
end
)lua";

// The detail: the title, the banner, the words that explain it, the end of its sales, the pickups, what
// the player holds and what a draw costs under their captions, the gacha's own buttons and the back
// button.
constexpr const char* kDetailParts = R"lua(
local function hidden(component)
    component.visible = false
    return component
end
local function detail(buttons)
    local parts = {
        label("labelExplainText", 360, 810, 24),
        { guiType = gui.kGUI_Image, name = "imageSalesPeriod", resource = "gui/gacha/period.png",
          position = {190, 760} },
        label("labelSalesPeriod", 440, 760),
        { guiType = gui.kGUI_Group, name = "groupPickupIcon", isEnabledContentSize = true,
          contentSize = {540, 220}, position = {90, 500}, anchor = {0, 0} },
        caption("YOU HAVE", 200, 480),
        label("labelHaveCost", 200, 440),
        caption("A DRAW COSTS", 500, 480),
        label("labelCost", 500, 440),
        button("buttonBack", 130, 70, "Back"),
    }
    for _, part in ipairs(buttons) do table.insert(parts, part) end
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "gachaDetail", isEnabledContentSize = true, contentSize = {720, 1104},
        children = {
            { guiType = gui.kGUI_Group, name = "groupNodeBase", isEnabledContentSize = true,
              contentSize = {720, 1104}, position = {0, 0}, anchor = {0, 0},
              children = {
                  panel("image9Board", 20, 20, 680, 1064),
                  { guiType = gui.kGUI_Image, name = "imageTitle", resource = "gui/gacha/title.png",
                    position = {360, 1040} },
                  { guiType = gui.kGUI_Group, name = "groupBanner", isEnabledContentSize = true,
                    contentSize = {560, 140}, position = {80, 860}, anchor = {0, 0} },
                  { guiType = gui.kGUI_Group, name = "groupDetail", isEnabledContentSize = true,
                    contentSize = {720, 860}, position = {0, 0}, anchor = {0, 0}, children = parts },
              } },
        } })
end
)lua";

// A payment gacha draws for stones, or sends the player to buy them; its information shows on demand.
constexpr const char* kPaymentDetail = R"lua(
function createRootWindow()
    return detail({
        button("buttonDraw", 360, 320, "Draw", 240, 80),
        button("buttonBuyMagicStone", 360, 320, "Buy stones", 240, 80),
        hidden(button("buttonGachaInfo", 600, 760, "Info", 120, 50)),
        { guiType = gui.kGUI_Group, name = "infoDescriptionGroup", isEnabledContentSize = true,
          contentSize = {300, 60}, position = {40, 720}, anchor = {0, 0}, visible = false },
        { guiType = gui.kGUI_Group, name = "infoDescriptionFlash", isEnabledContentSize = true,
          contentSize = {160, 60}, position = {560, 740}, anchor = {0, 0}, visible = false },
    })
end
)lua";

// A money gacha draws once, or as often as the money pays for with the count on the second button. The
// window pins the single draw's middle to the middle or the left edge of their band, and the second
// button's middle stays at its right edge.
constexpr const char* kMoneyDetail = R"lua(
function createRootWindow()
    local multi = button("buttonDrawMulti", 240, 40, "Draw x", 200, 80)
    multi.anchorStyles = { anchor = {gui.kRight, gui.kVerticalCenter} }
    multi.normalLabel.position = {80, 40}
    multi.children = { { guiType = gui.kGUI_Group, name = "groupMultiDrawCount", isEnabledContentSize = true,
                         contentSize = {50, 40}, position = {135, 20}, anchor = {0, 0} } }
    return detail({
        { guiType = gui.kGUI_Group, name = "groupDrawButtons", isEnabledContentSize = true,
          contentSize = {240, 80}, position = {240, 280}, anchor = {0, 0},
          children = { button("buttonDraw", 0, 40, "Draw", 200, 80), multi } },
    })
end
)lua";

// The draw's result: the dimmed screen, the frame with its title, the prizes' place and the close
// button.
constexpr const char* kResult = R"lua(
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "gachaResult", isEnabledContentSize = true, contentSize = {720, 1104},
        children = {
            { guiType = gui.kGUI_Button, name = "buttonBlackCurtain", isEnabledContentSize = true,
              contentSize = {720, 1104}, position = {0, 0}, anchor = {0, 0},
              normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 120},
                         isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} } },
            { guiType = gui.kGUI_Group, name = "groupNodeBase", isEnabledContentSize = true,
              contentSize = {600, 400}, position = {60, 350}, anchor = {0, 0},
              children = {
                  { guiType = gui.kGUI_Button, name = "buttonWindow", isEnabledContentSize = true,
                    contentSize = {600, 400}, position = {0, 0}, anchor = {0, 0} },
                  { guiType = gui.kGUI_Image9Slice, name = "imageBackground", resource = "gui/common_base/panel.png",
                    sliceSize = {600, 400}, position = {0, 0}, anchor = {0, 0} },
                  { guiType = gui.kGUI_LabelTTF, text = "YOU GOT", fontName = "Arial", fontSize = 30,
                    position = {300, 350} },
                  { guiType = gui.kGUI_Group, name = "groupIcon", isEnabledContentSize = true,
                    contentSize = {540, 140}, position = {30, 160}, anchor = {0, 0} },
                  button("buttonClose", 300, 70, "OK"),
              } },
        } })
end
)lua";

// The count's digits, named by the digit.
constexpr const char* kMultiDrawDigit = "gui/gacha/gacha_button02_number/gacha_button02_number";

std::string withParts(const char* layout, const char* more = "")
{
    return std::string(kGachaParts) + layout + more;
}

// A title's picture: its words on a dark band in a gold edge.
std::string titlePng(const std::string& words, int width = 360, int height = 64, int scale = 3)
{
    Canvas canvas(width, height);
    canvas.fillRect(0, 0, width, height, {200, 170, 80, 255});
    canvas.fillRect(4, 4, width - 8, height - 8, {25, 40, 70, 255});
    paintCentredText(canvas, words, width / 2, height / 2, scale, {250, 240, 200, 255}, {0, 0, 0, 255});
    return canvas.png();
}

// The hunters' banner: its name over a sword on a teal plate.
std::string huntersBannerPng()
{
    constexpr int kWidth = 560;
    constexpr int kHeight = 140;
    Canvas canvas(kWidth, kHeight);
    canvas.fillRect(0, 0, kWidth, kHeight, {200, 170, 80, 255});
    canvas.fillRect(5, 5, kWidth - 10, kHeight - 10, {30, 110, 120, 255});
    canvas.fillRect(60, 30, 10, 80, {220, 220, 230, 255});
    canvas.fillRect(40, 92, 50, 8, {200, 160, 60, 255});
    canvas.fillRect(490, 30, 10, 80, {220, 220, 230, 255});
    canvas.fillRect(470, 92, 50, 8, {200, 160, 60, 255});
    paintCentredText(canvas, "HUNTERS GACHA", kWidth / 2, 54, 4, {250, 240, 200, 255}, {0, 0, 0, 255});
    paintCentredText(canvas, "A NEW SWORD AWAITS", kWidth / 2, 100, 2, {250, 240, 200, 255});
    return canvas.png();
}

// A digit of the second draw button's count: light with a dark shadow on a clear ground.
std::string digitPng(int digit)
{
    constexpr int kScale = 3;
    Canvas canvas(textWidth("0", kScale) + kScale, textHeight(kScale) + kScale);
    paintText(canvas, std::to_string(digit), 0, 0, kScale, {250, 240, 200, 255}, {0, 0, 0, 255});
    return canvas.png();
}

} // namespace

Files gachaWindows()
{
    Files files{{"gui/gacha/gacha_list.lua", withParts(kList)},
                {"gui/gacha/gacha_list_one_vardel.lua", withParts(kListCell)},
                {"gui/gacha/gacha_list_one_poro.lua", withParts(kListCell)},
                {"gui/gacha/gacha_detail_vardel.lua", withParts(kDetailParts, kPaymentDetail)},
                {"gui/gacha/gacha_detail_poro.lua", withParts(kDetailParts, kMoneyDetail)},
                {"gui/gacha/gacha_result_itemlist.lua", withParts(kResult)}};
    const std::pair<const char*, const char*> titles[] = {{"gui/gacha/title.png", "GACHA"},
                                                          {"gui/gacha/title_payment.png", "STONE GACHA"},
                                                          {"gui/gacha/title_poro.png", "PORO GACHA"}};
    for (const auto& [path, words] : titles) {
        files[path] = titlePng(words);
    }
    files["gui/gacha/banner/" + std::string(GachaWorld::kBanner) + "/" + GachaWorld::kBanner + ".png"] =
        huntersBannerPng();
    files["gui/gacha/cover.png"] = framePng(560, 140, {40, 40, 50, 255}, {90, 90, 100, 255});
    for (int digit = 0; digit <= 9; ++digit) {
        files[std::string(kMultiDrawDigit) + std::to_string(digit) + ".png"] = digitPng(digit);
    }
    files["gui/gacha/period.png"] = titlePng("UNTIL", 160, 40, 2);
    return files;
}

} // namespace vardel::localworld
