#include "localworld/EquipmentWindowsSale.h"

#include "localworld/Canvas.h"
#include "localworld/LayoutParts.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include "item_change/ItemAutoSelectOptionWindow.h"
#include "item_change/SellEquipmentConfirm.h"

#include <string>

namespace vardel::localworld {

namespace {

constexpr const char* kLightPanel = "gui/Equipment/sale_panel.png";
constexpr const char* kContentLine = "gui/Equipment/sale_line.png";

// A light nine-slice panel, a curtain button over the whole screen and a captioned button.
constexpr const char* kSaleParts = R"lua(
local function lightPanel(name, x, y, w, h)
    local part = panel(name, x, y, w, h)
    part.resource = "gui/Equipment/sale_panel.png"
    return part
end
local function curtain(name)
    return { guiType = gui.kGUI_Button, name = name, position = {0, 0}, anchor = {0, 0},
             normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 150},
                        isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} } }
end
local function captioned(name, x, y, w, h, caption)
    local part = button(name, x, y, w, h, caption)
    part.normalLabel.position = {w / 2, h / 2}
    part.normalLabel.fontSize = 24
    return part
end
local function words(name, x, y, size, text)
    local part = label(name, x, y, size)
    part.text = text or ""
    part.colorRGBA = {40, 40, 60, 255}
    return part
end
)lua";

// The automatic pick's options: the rarities the pick may reach and the other options, a line between
// them, on a light panel that grows with its lists, over a curtain that closes it.
constexpr const char* kAutoSelectWindow = R"lua(
function createRootWindow()
    return root("item_autoselect_window", 720, 1104, {
        curtain("btnBG"),
        group("groupBase", 110, 380, { anchor = {0, 0}, isEnabledContentSize = true, contentSize = {500, 420},
          children = {
            lightPanel("image9BG", 0, 0, 500, 420),
            image("imageTitle", 180, 48),
            captioned("btnClose", 340, 20, 140, 56, "Close"),
            group("groupContent", 40, 250, { anchor = {0, 0}, children = {
                group("groupContentRarities", 0, 0, { anchor = {0, 0}, isEnabledContentSize = true,
                    contentSize = {300, 150}, groupAlign = gui.Group.kAlignVertical }),
                { guiType = gui.kGUI_Image9Slice, name = "image9ContentLine", resource = "gui/Equipment/sale_line.png",
                  sliceSize = {300, 4}, position = {0, 0}, anchor = {0, 0} },
                group("groupContentOthers", 0, 0, { anchor = {0, 0}, isEnabledContentSize = true,
                    contentSize = {300, 50}, groupAlign = gui.Group.kAlignVertical }),
            } }),
        } }),
    })
end
)lua";

// The sell confirmation: the items to sell in rows of icons on their own board, the poro they bring,
// the sixth senses they give and the sell and cancel buttons, over a curtain.
constexpr const char* kSellConfirm = R"lua(
function createRootWindow()
    return root("equipment_sell_confirm", 720, 1104, {
        curtain("curtain"),
        group("groupBase", 40, 160, { anchor = {0, 0}, isEnabledContentSize = true, contentSize = {640, 600},
          children = {
            lightPanel("imageBG", 0, 0, 640, 600),
            words("title", 320, 560, 30, "SELL THESE ITEMS?"),
            group("groupMaterial", 50, 180, { anchor = {0, 0}, isEnabledContentSize = true, contentSize = {540, 340},
              children = { panel("imageMaterialBG", 0, 0, 540, 340) } }),
            scrollArea("scrollItemList", 75, 195, 490, 310),
            group("groupItemList", 75, 195, { anchor = {0, 0}, isEnabledContentSize = true, contentSize = {490, 310} }),
            words("poroCaption", 200, 140, 26, "YOU GET"),
            words("labelPoro", 360, 140, 28),
            words("poroUnit", 470, 140, 26, "PORO"),
            captioned("btnSixthSenseSoldDetail", 50, 90, 540, 40, "Sixth senses gained"),
            captioned("btnNo", 60, 20, 240, 60, "Cancel"),
            captioned("btnOk", 340, 20, 240, 60, "Sell"),
        } }),
    })
end
)lua";

std::string saleScript(const char* layout)
{
    return std::string(kLayoutParts) + kSaleParts + layout;
}

// The options' title: its words on a band.
std::string titlePicture(const std::string& words)
{
    Canvas canvas(300, 48);
    canvas.fillRect(0, 0, 300, 48, {40, 60, 100, 255});
    paintCentredText(canvas, words, 150, 24, 3, {250, 240, 200, 255});
    return canvas.png();
}

} // namespace

Files equipmentSaleWindows()
{
    Files files;
    files[jqv::ItemAutoSelectOptionWindow::kLayoutFile] = saleScript(kAutoSelectWindow);
    files[jqv::SellEquipmentConfirm::kLayoutFile] = saleScript(kSellConfirm);
    files[kLightPanel] = framePng(64, 64, {235, 230, 215, 255}, {200, 170, 80, 255});
    files[kContentLine] = plainPng(16, 4, {150, 140, 120, 255});
    files["gui/common_base/titlefont/setting_title_01.png"] = titlePicture("AUTO PICK");
    files["gui/common_base/titlefont/setting_title_02.png"] = titlePicture("PICK OPTIONS");
    return files;
}

} // namespace vardel::localworld
