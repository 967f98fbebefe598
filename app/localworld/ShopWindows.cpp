#include "localworld/ShopWindows.h"

#include "localworld/Canvas.h"
#include "localworld/Pictures.h"

#include "shop/ShopExtendInventory.h"
#include "shop/ShopPage.h"
#include "shop/ShopRecoverEP.h"
#include "shop/ShopSelectMenu.h"

#include <cstdlib>
#include <string>

namespace vardel::localworld {

namespace {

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
    return page("shopPageBase", "STONE SHOP", { contentCenter() },
                { guiType = gui.kGUI_SolidColorRectangle, name = "BlackBG", colorRGBA = {0, 0, 0, 160},
                  isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} })
end
)lua";

// The stone shop's list of what is on sale: its rows stack downward; a few rows need no bar.
constexpr const char* kScrollList = R"lua(
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "shopScrollList", isEnabledContentSize = true, contentSize = {640, 900},
        anchor = {0, 0},
        children = {
            { guiType = gui.kGUI_ScrollArea, name = "ScrollArea", isEnabledContentSize = true,
              contentSize = {640, 900}, position = {0, 0}, anchor = {0, 0},
              scrollDirection = gui.ScrollArea.kScrollVertical, scrollBarType = gui.ScrollArea.kScrollBar_Invisible,
              groupAlign = gui.Group.kAlignVertical, groupGap = 12 },
        } })
end
)lua";

// One product of the stone shop on its band: the stone, the product's name, its price and its
// message, and the buy button, dimmed while the product cannot be bought; the band takes the touch.
constexpr const char* kProduct = R"lua(
local function text(name, x, y, size)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = "", fontName = "Arial", fontSize = size,
             position = {x, y}, anchor = {0, 0.5} }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "shopObjProduct", isEnabledContentSize = true, contentSize = {640, 140},
        anchor = {0, 1},
        children = {
            { guiType = gui.kGUI_Button, name = "TouchButton", position = {320, 70}, isEnabledContentSize = true,
              contentSize = {640, 140},
              normal = { guiType = gui.kGUI_Image9Slice, resource = "gui/shop/band.png", sliceSize = {640, 140},
                         position = {320, 70} } },
            { guiType = gui.kGUI_Image, resource = "gui/shop/stone.png", position = {70, 70} },
            text("LabelProductName", 130, 104, 30),
            word("PRICE", 160, 64, 22),
            text("LabelProductPrice", 210, 64, 26),
            text("LabelExtraMsg", 130, 28, 20),
            button("BtnBuy", 550, 70, 140, 70, "Buy",
                   { disabled = { guiType = gui.kGUI_Image9Slice, resource = "gui/shop/button_off.png",
                                  sliceSize = {140, 70}, position = {70, 35} } }),
        } })
end
)lua";

// The page of the law on selling at a distance: the web view fills its place under the title.
constexpr const char* kBusinessLaw = R"lua(
function createRootWindow()
    return page("shopBusinessLaw", "LEGAL NOTICE", {
        { guiType = gui.kGUI_Group, name = "GroupWebViewSize", isEnabledContentSize = true,
          contentSize = {680, 900}, position = {20, 100}, anchor = {0, 0} } })
end
)lua";

// The EP refill's page and its window: the price in stones and the stones held on paper, the
// refill or, when the stones are short, the buy button in its place, and cancel.
constexpr const char* kRecoverEPPage = R"lua(
function createRootWindow()
    return page("shopPageEP", "RECOVER EP", { contentCenter() })
end
)lua";

constexpr const char* kRecoverEPWindow = R"lua(
function createRootWindow()
    local costCaption, cost = row("Cost in stones", "LabelCost", 620)
    local ownCaption, own = row("Your stones", "LabelOwnStone", 540)
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "shopWindowRecoverEP", isEnabledContentSize = true,
        contentSize = {640, 900}, anchor = {0, 0},
        children = {
            paper(20, 180, 600, 660),
            line(nil, "Refill your EP to the full with stones.", 320, 760, {0.5, 0.5}),
            costCaption, cost, ownCaption, own,
            button("BtnRecover", 200, 300, 200, 80, "Recover"),
            button("BtnBuy", 200, 300, 200, 80, "Buy stones"),
            button("BtnCancel", 440, 300, 200, 80, "Cancel"),
        } })
end
)lua";

// The bag's extension page and its window: what one extension adds and costs, the stones held, the
// bag's room now and after it and what may still be added, on paper; extend or, when the stones are
// short, the buy button in its place, and cancel.
constexpr const char* kExtendInventoryPage = R"lua(
function createRootWindow()
    return page("shopPageExtendInventory", "MORE BAG SPACE", { contentCenter() })
end
)lua";

constexpr const char* kExtendInventoryWindow = R"lua(
function createRootWindow()
    local children = { paper(20, 180, 600, 660),
                       line(nil, "Make room for more items in your bag.", 320, 780, {0.5, 0.5}) }
    local rows = { {"Slots added", "LabelInventoryValue"}, {"Cost in stones", "LabelCost"},
                   {"Your stones", "LabelOwnStone"}, {"Bag now", "LabelCurrentInventory"},
                   {"Bag after", "LabelNextInventory"}, {"Can still add", "LabelExtendableInventory"} }
    for at, entry in ipairs(rows) do
        local caption, value = row(entry[1], entry[2], 720 - at * 60)
        table.insert(children, caption)
        table.insert(children, value)
    end
    table.insert(children, button("BtnExtend", 200, 260, 200, 80, "Extend"))
    table.insert(children, button("BtnBuy", 200, 260, 200, 80, "Buy stones"))
    table.insert(children, button("BtnCancel", 440, 260, 200, 80, "Cancel"))
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "shopWindowExtendInventory", isEnabledContentSize = true,
        contentSize = {640, 900}, anchor = {0, 0}, children = children })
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
    return std::string(kShopLayoutParts) + layout;
}

// A payment stone: a cut gem of pale blue, lit at its upper left.
std::string stonePng()
{
    constexpr int kSize = 72;
    constexpr int kHalf = kSize / 2;
    Canvas canvas(kSize, kSize);
    for (int y = 4; y < kSize - 4; ++y) {
        const int half = kHalf - 4 - std::abs(y - kHalf);
        for (int x = kHalf - half; x <= kHalf + half; ++x) {
            const bool lit = x < kHalf && y < kHalf;
            canvas.set(x, y, lit ? Rgba{170, 235, 245, 255} : Rgba{70, 180, 215, 255});
        }
    }
    canvas.outline(-70);
    return canvas.png();
}

} // namespace

Files shopWindows()
{
    return {{jqv::ShopSelectMenu::kLayoutPath, withParts(kMenu)},
            {jqv::ShopPage::kBasePath, withParts(kPageBase)},
            {jqv::ShopPage::kAgeCheckPath, withParts(kAgeCheck)},
            {jqv::ShopPage::kAgeCheckPhase2Path, withParts(kAgeConfirm)},
            {jqv::ShopPage::kScrollListPath, withParts(kScrollList)},
            {jqv::ShopPage::kProductPath, withParts(kProduct)},
            {jqv::ShopPage::kBusinessLawPath, withParts(kBusinessLaw)},
            {jqv::ShopRecoverEP::kPagePath, withParts(kRecoverEPPage)},
            {jqv::ShopRecoverEP::kWindowPath, withParts(kRecoverEPWindow)},
            {jqv::ShopExtendInventory::kPagePath, withParts(kExtendInventoryPage)},
            {jqv::ShopExtendInventory::kWindowPath, withParts(kExtendInventoryWindow)},
            {"gui/shop/paper.png", framePng(40, 40, {235, 222, 190, 255}, {150, 110, 60, 255})},
            {"gui/shop/stone.png", stonePng()}};
}

} // namespace vardel::localworld
