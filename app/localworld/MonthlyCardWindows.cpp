#include "localworld/MonthlyCardWindows.h"

#include "localworld/Canvas.h"
#include "localworld/PixelFont.h"
#include "localworld/ShopWindows.h"

#include "shop/monthly_card/MonthlyCardPage.h"

#include <string>

namespace vardel::localworld {

namespace {

// The page: the cards stack downward inside the panel, under its title.
constexpr const char* kPageBase = R"lua(
function createRootWindow()
    return page("monthlyCardPageBase", "MONTHLY CARD", {
        { guiType = gui.kGUI_ScrollArea, name = "ScrollArea", isEnabledContentSize = true,
          contentSize = {640, 900}, position = {40, 120}, anchor = {0, 0},
          scrollDirection = gui.ScrollArea.kScrollVertical, groupAlign = gui.Group.kAlignVertical },
    })
end
)lua";

// A card on its band: its picture on the left; its name and price along the top, its description
// below them and the days left at the foot; the buy button at the lower right.
constexpr const char* kProduct = R"lua(
local function text(name, x, y, size, anchor)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = "", fontName = "Arial", fontSize = size,
             position = {x, y}, anchor = anchor or {0, 0.5} }
end
local function frame(name, x, y, w, h, children)
    return { guiType = gui.kGUI_Group, name = name, isEnabledContentSize = true, contentSize = {w, h},
             position = {x, y}, anchor = {0, 0}, children = children }
end
function createRootWindow()
    local message = text("LabelExtraMsg", 0, 80, 22, {0, 1})
    message.dimensions = {460, 80}
    local buy = button("BtnBuy", 545, 45, 150, 60, "Buy", {
        disabled = { guiType = gui.kGUI_Image9Slice, resource = "gui/shop/button_off.png",
                     sliceSize = {150, 60}, position = {75, 30} } })
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "monthlyCardObjProduct", isEnabledContentSize = true,
        contentSize = {640, 220}, anchor = {0, 1},
        children = {
            frame("windowFrame", 0, 0, 640, 220, {
                { guiType = gui.kGUI_Image9Slice, resource = "gui/shop/band.png", sliceSize = {640, 220},
                  position = {0, 0}, anchor = {0, 0} },
                { guiType = gui.kGUI_Image, resource = "gui/shop/monthly_card/card.png", position = {80, 120} },
                frame("contentsFrame", 160, 10, 460, 200, {
                    text("LabelProductName", 0, 180, 28),
                    text("LabelProductPrice", 460, 180, 28, {1, 0.5}),
                    frame("messageFrame", 0, 80, 460, 80, { message }),
                    text("LabelProductDate", 0, 35, 22),
                }),
                buy,
            }),
        } })
end
)lua";

// The card's picture: a gold card with the month's stone at its middle and its days under it.
std::string cardPng()
{
    constexpr int kWidth = 110;
    constexpr int kHeight = 150;
    Canvas canvas(kWidth, kHeight);
    canvas.fillRect(0, 0, kWidth, kHeight, {210, 170, 60, 255});
    canvas.fillRect(4, 4, kWidth - 8, kHeight - 8, {150, 100, 30, 255});
    paintCentredText(canvas, "MONTH", kWidth / 2, 22, 2, {250, 240, 214, 255}, {40, 20, 10, 255});
    canvas.fillCircle(kWidth / 2, 72, 24, {80, 200, 230, 255});
    canvas.fillCircle(kWidth / 2 - 8, 64, 7, {200, 245, 255, 255});
    paintCentredText(canvas, "30 DAYS", kWidth / 2, 124, 2, {250, 240, 214, 255}, {40, 20, 10, 255});
    return canvas.png();
}

} // namespace

Files monthlyCardWindows()
{
    Files files;
    files[jqv::MonthlyCardPage::kBasePath] = std::string(kShopLayoutParts) + kPageBase;
    files[jqv::MonthlyCardPage::kProductPath] = std::string(kShopLayoutParts) + kProduct;
    files["gui/shop/monthly_card/card.png"] = cardPng();
    return files;
}

} // namespace vardel::localworld
