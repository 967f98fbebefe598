/*
 * Builds the garage screens' resources in memory as a map from path to content: Lua layouts, PNG
 * pictures and JSON tables. garageWindows is the entry: it joins each layout to the shared Lua
 * parts through script, lets addPictures paint the images, and dumps the settings, texts and
 * labels. The three kinds refer to one another by plain path strings, so a picture's key, the
 * resource a layout names and the path in the settings have to agree. No state is kept: each call
 * paints and joins everything again.
 */
#include "localworld/GarageWindows.h"

#include "localworld/Canvas.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include "garage/gui/GarageCountSelectWindow.h"
#include "garage/gui/GarageDepositConfirmWindow.h"
#include "garage/gui/GarageSelectedItemListWindow.h"
#include "garage/gui/list/GarageItemListWindow.h"
#include "garage/gui/list/board/GarageItemBoardOneView.h"
#include "garage/gui/takeout/GarageTakeOutItemSelectWindow.h"
#include "garage_screens/deposit/GarageDepositItemSelectWindow.h"
#include "garage_screens/menu/GarageMenuWindow.h"
#include "item_change/ListEquipment.h"
#include "item_gui/ItemListWindow.h"

#include "base/json11/Json.h"

#include <cstdint>
#include <string>
#include <utility>

namespace vardel::localworld {

namespace {

using json11::Json;

// The keepers' paths are used twice, as the keys their pictures are stored under and as values in
// the settings, and the constants keep the two equal. The menu's layout also spells out this first
// path as its starting picture, so a change here has to be made in kMenu too.
constexpr const char* kKeeper = "gui/garage/keeper.png";
constexpr const char* kKeeperSealed = "gui/garage/keeper_sealed.png";
// The second garage's keeper is reached through the settings alone: the menu's layout does not
// name it.
constexpr const char* kMasterKeeper = "gui/garage/master_keeper.png";
constexpr const char* kMasterKeeperSealed = "gui/garage/master_keeper_sealed.png";
// The keeper's picture, 200 x 220 pixels, in cells of four.
constexpr int kKeeperCellsWide = 50;
// 55 cells of 4 pixels make the 220. The counter starts at pixel 184, which is row 46, so what is
// painted from row 46 down is hidden by it. In the menu the picture is centred at height 300 and
// fills 190 to 410, between the buttons that end at 170 and the switch that starts at 440: a
// taller keeper would run into them.
constexpr int kKeeperCellsHigh = 55;

// The parts the windows build from: panels, pictures, labels, buttons of one colour with their
// caption (lit while pressed, greyed while disabled), groups, the tab bars of the four item kinds and a
// scroller.
constexpr const char* kParts = R"lua(local gui = jqv.gui
local function panel(name, x, y, w, h, resource)
    return { guiType = gui.kGUI_Image9Slice, name = name, resource = resource or "gui/common_base/panel.png",
             sliceSize = {w, h}, position = {x, y}, anchor = {0, 0} }
end
local function picture(name, x, y, resource)
    return { guiType = gui.kGUI_Image, name = name, resource = resource, position = {x, y} }
end
local function label(name, x, y, size, text)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = text or "", fontName = "Arial",
             fontSize = size or 24, position = {x, y} }
end
local function number(name, x, y)
    return { guiType = gui.kGUI_BMFontLabelNumber, name = name, position = {x, y} }
end
local function plate(colour, w, h, children)
    return { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = colour, isEnabledContentSize = true,
             contentSize = {w, h}, anchor = {0, 0}, children = children }
end
local function lit(colour)
    return { math.min(colour[1] + 50, 255), math.min(colour[2] + 50, 255), math.min(colour[3] + 50, 255), 255 }
end
local function button(name, x, y, w, h, caption, captionName, colour)
    local face = colour or {30, 110, 120, 255}
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, anchor = {0, 0},
             normal = plate(face, w, h), highlighted = plate(lit(face), w, h),
             normalLabel = { guiType = gui.kGUI_LabelTTF, name = captionName, text = caption or "",
                             fontName = "Arial", fontSize = 24, position = {w / 2, h / 2} },
             disabled = plate({85, 85, 90, 255}, w, h, {
                 { guiType = gui.kGUI_LabelTTF, text = caption or "", fontName = "Arial", fontSize = 24,
                   position = {w / 2, h / 2}, textFillColor = {160, 160, 165} } }) }
end
local function curtain(name)
    return { guiType = gui.kGUI_Button, name = name, position = {0, 0}, anchor = {0, 0},
             normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 150},
                        isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} } }
end
local function group(name, x, y, w, h, children, more)
    local part = { guiType = gui.kGUI_Group, name = name, position = {x, y}, anchor = {0, 0},
                   isEnabledContentSize = true, contentSize = {w, h}, children = children or {} }
    for key, value in pairs(more or {}) do part[key] = value end
    return part
end
local function tab(name, x, word)
    return { guiType = gui.kGUI_Tab, name = name, position = {x, 0},
             normal = { guiType = gui.kGUI_Image, resource = "gui/garage/tab_" .. word .. "_off.png" },
             selected = { guiType = gui.kGUI_Image, resource = "gui/garage/tab_" .. word .. "_on.png" } }
end
local function kindTabs(name, x, y, names)
    return { guiType = gui.kGUI_TabBar, name = name, position = {x, y}, contentSize = {640, 60},
             children = { tab(names[1], 80, "all"), tab(names[2], 240, "weapons"),
                          tab(names[3], 400, "armour"), tab(names[4], 560, "extras") } }
end
local function scroller(name, x, y, w, h)
    return { guiType = gui.kGUI_Scroller, name = name, position = {x, y},
             isEnabledContentSize = true, contentSize = {w, h} }
end
local function root(name, w, h, children, more)
    local part = { guiType = gui.kGUI_Group, name = name, isEnabledContentSize = true,
                   contentSize = {w, h}, anchor = {0, 0}, children = children }
    for key, value in pairs(more or {}) do part[key] = value end
    return createGUIComponent(part)
end
)lua";

// The equipment list: its title, the garage button beside the back button, the four kinds' tabs, the
// list's sort, filter and view, the boards, and the sale's buttons and sums at the foot.
constexpr const char* kEquipmentList = R"lua(
function createRootWindow()
    return root("equipment_list", 720, 1104, {
        panel("board", 20, 20, 680, 1064),
        picture("imageTitle", 360, 1050, "gui/garage/title_items.png"),
        button("btnReturn", 40, 990, 140, 50, "Back"),
        button("btnGarage", 540, 990, 140, 50, "Garage"),
        group("item_box_count", 250, 990, 220, 50, { label("item_box_count.text", 110, 25, 24) }),
        kindTabs("tabBarItemKind", 40, 910, { "tabAll", "tabWeapon", "tabProtector", "tabAccessory" }),
        group("groupItemListSetting", 40, 840, 640, 50, {
            button("btnSort", 0, 0, 200, 50, "", "btnSortLabel"),
            button("btnFilter", 220, 0, 200, 50, "", "btnFilterLabel"),
            group("groupSortChange", 440, 0, 60, 50),
            { guiType = gui.kGUI_Button, name = "btnViewModeSwitch", position = {520, 0}, anchor = {0, 0},
              normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {30, 110, 120, 255},
                         isEnabledContentSize = true, contentSize = {120, 50}, anchor = {0, 0} },
              children = { picture("imageViewMode", 60, 25) } } }),
        { guiType = gui.kGUI_ScrollArea, name = "ListScroll", position = {64, 120}, anchor = {0, 0},
          isEnabledContentSize = true, contentSize = {592, 700} },
        scroller("equipment_scroller", 360, 470, 592, 700),
        button("btnStateChangeSell", 40, 40, 160, 60, "Sell"),
        button("btnStateChangeList", 40, 40, 160, 60, "List"),
        button("btnAutoSelect", 210, 40, 140, 60, "Auto"),
        group("groupSellInfo", 360, 40, 320, 60, {
            group("groupSelectNum", 0, 0, 80, 60, { label("labelSelectNum", 40, 30, 24) }),
            group("groupPrice", 80, 0, 100, 60, { label("labelPrice", 50, 30, 24) }),
            button("btnSell", 190, 0, 130, 60, "Sell") }),
    })
end
)lua";

// The garage's menu: its pop-up over a dark curtain, the keeper and the title of the garage shown,
// the two garages' tabs, the deposit and take-out buttons and the close button.
constexpr const char* kMenu = R"lua(
function createRootWindow()
    return root("garage_menu", 720, 1104, {
        curtain("buttonBlackCurtain"),
        group("groupPopup", 60, 252, 600, 600, {
            panel("imageBackground", 0, 0, 600, 600, "gui/common_base/popup02.png"),
            picture("imageTitle", 300, 550, "gui/garage/garage_popup_parts02.png"),
            picture("imageCharacter", 300, 300, "gui/garage/keeper.png"),
            group("groupSwitch", 60, 440, 480, 60, {
                button("buttonSwitchGarage", 0, 0, 230, 60, "Garage"),
                button("buttonSwitchAccomplishedItemGarage", 250, 0, 230, 60, "Mastered") }),
            button("buttonDeposit", 40, 100, 240, 70, "Deposit"),
            button("buttonTakeOut", 320, 100, 240, 70, "Take out"),
            button("buttonClose", 200, 15, 200, 60, "Close", nil, {110, 60, 60, 255}),
        }),
    })
end
)lua";

// The equipment's item list the deposit rides on: its title, back button, tabs, list settings and
// boards, and the layers the deposit's own parts go into.
constexpr const char* kItemList = R"lua(
function createRootWindow()
    return root("item_list", 720, 1104, {
        panel("board", 20, 20, 680, 1064),
        group("groupBackLayer", 0, 0, 720, 1104),
        group("groupTitleLayer", 0, 0, 720, 1104, {
            picture("imageTitle", 360, 1050, "gui/garage/title_deposit.png") }),
        button("buttonBack", 40, 990, 140, 50, "Back"),
        group("groupItemBoxCount", 500, 990, 180, 50, { label("labelItemBoxCount", 90, 25, 24) }),
        kindTabs("tabBarItemType", 40, 910, { "tabAll", "tabWeapon", "tabProtector", "tabAccessory" }),
        group("groupItemListSetting", 40, 840, 640, 50, {
            button("buttonSort", 0, 0, 200, 50, "", "buttonSortLabel"),
            button("buttonFilter", 220, 0, 200, 50, "", "buttonFilterLabel"),
            group("groupSortChange", 440, 0, 60, 50),
            { guiType = gui.kGUI_Button, name = "buttonViewModeSwitch", position = {520, 0}, anchor = {0, 0},
              normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {30, 110, 120, 255},
                         isEnabledContentSize = true, contentSize = {120, 50}, anchor = {0, 0} },
              children = { picture("imageViewMode", 60, 25) } } }),
        scroller("scrollerItemList", 360, 520, 592, 620),
        group("groupFrontLayer", 0, 0, 720, 1104),
        group("groupPopupLayer", 0, 0, 720, 1104),
    })
end
)lua";

// The counters at the foot of the deposit's and the take-out's lists, on their panel: picked, in the
// bag of its size, in the garage of its size.
constexpr const char* kCounters = R"lua(
local function counters()
    return {
        label("labelSelectItemCount", 150, 150, 26),
        label("labelHaveItemCount", 300, 150, 26), label("labelHaveItemMaxCount", 370, 150, 26),
        label("labelGarageItemCount", 560, 150, 26), label("labelGarageItemMaxCount", 640, 150, 26) }
end
)lua";

// The deposit's own parts: the counters, the automatic choice and the decision.
constexpr const char* kDeposit = R"lua(
function createRootWindow()
    local front = counters()
    front[#front + 1] = button("buttonAutoSelect", 40, 40, 220, 60, "Auto pick")
    front[#front + 1] = button("buttonDecision", 460, 40, 220, 60, "Deposit")
    return root("garage_deposit_item_select", 720, 1104, {
        group("groupBackLayer", 0, 0, 720, 1104, {
            picture("imageItemsInfo", 360, 150, "gui/garage/items_info.png") }),
        group("groupFrontLayer", 0, 0, 720, 1104, front) })
end
)lua";

// The garage's list the take-out rides on: one board a stored kind.
constexpr const char* kGarageItemList = R"lua(
function createRootWindow()
    return root("garage_item_list", 720, 1104, {
        panel("board", 20, 20, 680, 1064),
        group("groupBackLayer", 0, 0, 720, 1104),
        group("groupTitleLayer", 0, 0, 720, 1104),
        picture("imageTitle", 360, 1050, "gui/garage/title_take_out.png"),
        button("buttonBack", 40, 990, 140, 50, "Back"),
        group("groupItemBoxCount", 500, 990, 180, 50, { label("labelItemBoxCount", 90, 25, 24) }),
        kindTabs("tabBarItemType", 40, 910, { "tabAll", "tabWeapon", "tabProtector", "tabAccessory" }),
        group("groupItemListSetting", 40, 840, 640, 50, {
            button("buttonSort", 0, 0, 200, 50, "", "buttonSortLabel"),
            button("buttonFilter", 220, 0, 200, 50, "", "buttonFilterLabel"),
            group("groupSortChange", 440, 0, 60, 50) }),
        scroller("scrollerItemList", 360, 520, 592, 620),
        group("groupFrontLayer", 0, 0, 720, 1104),
        group("groupPopupLayer", 0, 0, 720, 1104),
    })
end
)lua";

// The take-out's own parts: the counters and the decision.
constexpr const char* kTakeOut = R"lua(
function createRootWindow()
    local front = counters()
    front[#front + 1] = button("buttonDecision", 460, 40, 220, 60, "Take out")
    return root("garage_takeout_item_select", 720, 1104, {
        group("groupBackLayer", 0, 0, 720, 1104, {
            picture("imageItemsInfo", 360, 150, "gui/garage/items_info.png") }),
        group("groupFrontLayer", 0, 0, 720, 1104, front) })
end
)lua";

// A stored kind's board: its icon, category and name, its skills, the garage's count of it and, once
// chosen, the mark and the count chosen.
constexpr const char* kBoard = R"lua(
local function skill(name, y)
    return group(name, 330, y, 240, 30, { label("labelSkillName", 60, 15, 18), label("labelSkillLevel", 200, 15, 18) })
end
function createRootWindow()
    return root("garage_item_board", 592, 118, {
        { guiType = gui.kGUI_Button, name = "buttonBoard", position = {0, 0}, anchor = {0, 0},
          normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 0},
                     isEnabledContentSize = true, contentSize = {592, 118}, anchor = {0, 0} } },
        picture("imageBackground", 296, 59, "gui/garage/board_bg.png"),
        picture("imageBackgroundBelt", 296, 10, "gui/garage/board_belt.png"),
        group("groupEquipmentIcon", 14, 14, 90, 90),
        picture("imageCategoryIcon", 130, 95),
        label("labelItemName", 260, 90, 24),
        skill("groupNativeSkill", 40),
        skill("groupDistributableSkill", 10),
        label("stockTitle", 150, 40, 18, "STORED"),
        number("bmfontLabelStockCount", 220, 40),
        picture("imageSelected", 540, 80, "gui/garage/selected.png"),
        number("bmfontLabelSelectedCount", 540, 40),
    }, { anchor = {0.5, 0}, anchorStyles = { anchor = {gui.kHorizontalCenter} } })
end
)lua";

// The pop-up of the items to move: the question and the caution, the icons, cancel and decide.
constexpr const char* kSelectedItemList = R"lua(
function createRootWindow()
    return root("garage_selected_item_list", 720, 1104, {
        curtain("buttonBlackCurtain"),
        panel("imageBackground", 60, 202, 600, 700, "gui/garage/popup_frame.png"),
        label("labelConfirm", 360, 850, 30),
        label("labelCaution", 360, 800, 22),
        { guiType = gui.kGUI_ScrollArea, name = "scrollAreaIconList", position = {80, 360}, anchor = {0, 0},
          isEnabledContentSize = true, contentSize = {560, 400},
          scrollDirection = gui.ScrollArea.kScrollVertical },
        button("buttonCancel", 100, 240, 220, 70, "Cancel", nil, {110, 60, 60, 255}),
        button("buttonDecision", 400, 240, 220, 70, "OK"),
    })
end
)lua";

// The question asked before grown items are deposited.
constexpr const char* kDepositConfirm = R"lua(
function createRootWindow()
    return root("garage_deposit_confirm", 720, 1104, {
        curtain("buttonBlackCurtain"),
        panel("imageBackground", 60, 352, 600, 400, "gui/garage/popup_frame.png"),
        label("question", 360, 660, 28, "SOME ITEMS HAVE GROWN."),
        label("growth", 360, 610, 24, "They keep their growth."),
        button("buttonCancel", 100, 400, 220, 70, "Cancel", nil, {110, 60, 60, 255}),
        button("buttonDecision", 400, 400, 220, 70, "Deposit"),
    })
end
)lua";

// How many of a kind to take out: one, or as many as may be taken.
constexpr const char* kCountSelect = R"lua(
local function face(name)
    return { guiType = gui.kGUI_SolidColorRectangle, name = name, colorRGBA = {30, 110, 120, 255},
             isEnabledContentSize = true, contentSize = {220, 90}, anchor = {0, 0}, children = {
        group("groupCountButtonInner", 0, 0, 220, 90, { number("bmfontLabelCount", 110, 45) }) } }
end
local function countButton(name, x, y)
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, anchor = {0, 0},
             normal = face("normal"), highlighted = face("highlighted") }
end
function createRootWindow()
    return root("garage_count_select", 720, 1104, {
        curtain("buttonBlackCurtain"),
        panel("imageBackground", 110, 352, 500, 400, "gui/garage/popup_frame.png"),
        label("question", 360, 680, 28, "HOW MANY?"),
        countButton("buttonCountOne", 135, 520),
        countButton("buttonCountMax", 365, 520),
        button("buttonCancel", 250, 390, 220, 70, "Cancel", nil, {110, 60, 60, 255}),
    })
end
)lua";

// Joins the shared parts, the extra parts and the layout into one Lua chunk, in that order. A Lua
// local is visible only to the code after it in the same chunk: createRootWindow calls counters,
// and counters calls label, so script(kDeposit, kCounters) has to give kParts, then kCounters,
// then kDeposit. A layout that uses counters without passing kCounters would call a nil value when
// it runs.
std::string script(const char* layout, const char* more = "")
{
    // The conversion of the first piece makes this a string concatenation; the pieces are plain
    // pointers, which cannot be added to each other. Each piece ends with a line break, so the
    // last line of one never runs into the first of the next.
    return std::string(kParts) + more + layout;
}

// A word on a band, as the windows' titles and tabs show them.
std::string band(int width, int height, const std::string& word, const Rgba& fill)
{
    // The fill covers the whole canvas, so a band is opaque where its colour is. The word is
    // painted at scale 3 whatever the band's size, so a new word has to fit the width its caller
    // gives: the same scale serves the 360 pixel titles and the 60 pixel mark.
    Canvas canvas(width, height);
    canvas.fillRect(0, 0, width, height, fill);
    paintCentredText(canvas, word, width / 2, height / 2, 3, {240, 240, 240, 255}, {10, 10, 20, 255});
    return canvas.png();
}

// The keeper's figure from the waist up, in cells of four pixels: grey hair and moustache, a coat of
// the garage's colour under an apron, the hands resting on the counter, one holding the garage's key.
Canvas keeperCells(const Rgba& coat)
{
    constexpr Rgba kSkin{236, 188, 150, 255};
    constexpr Rgba kHair{190, 190, 200, 255};
    constexpr Rgba kPupil{35, 35, 60, 255};
    constexpr Rgba kApron{230, 220, 190, 255};
    constexpr Rgba kKey{235, 190, 60, 255};
    // Shapes are painted from back to front, each over the ones before, so the order of these
    // calls is part of the drawing. The rectangles mirror each other about x = 25: one at x of
    // width w has its partner at 50 - x - w. The left sleeve at 9, 12 wide, gives 50 - 9 - 12 = 29
    // for the right one. The key alone has no partner.
    Canvas cells(kKeeperCellsWide, kKeeperCellsHigh);
    // The ellipse rounds the shoulders above row 31, where the straight body begins with about the
    // same width, 28 cells from column 11.
    cells.fillEllipse(25, 31, 14, 6, coat);
    cells.fillRect(11, 31, 28, 16, coat);
    // The neck goes over the coat and the shirt over the foot of the neck. The apron and its two
    // straps come next, the straps filling rows 28 to 32 to meet the apron's top at row 33.
    cells.fillRect(22, 26, 6, 4, kSkin);
    cells.fillRect(23, 28, 4, 3, {245, 245, 240, 255});
    cells.fillRect(17, 33, 16, 14, kApron);
    cells.fillRect(18, 28, 2, 5, kApron);
    cells.fillRect(30, 28, 2, 5, kApron);
    // The head reaches down to about row 25, where the neck takes over at row 26. It is painted
    // before the hair, which covers its crown and sides.
    cells.fillEllipse(25, 15, 9, 10, kSkin);
    cells.fillRect(15, 13, 2, 4, kSkin);
    cells.fillRect(33, 13, 2, 4, kSkin);
    cells.fillEllipse(25, 7, 9, 4, kHair);
    cells.fillRect(16, 7, 3, 8, kHair);
    cells.fillRect(31, 7, 3, 8, kHair);
    // Each x is the left column of a pupil two cells wide. The brow starts one column earlier and
    // is four wide, so it overhangs the pupil by one cell on both sides: for x = 20 the brow fills
    // 19 to 22 and the pupil 20 and 21.
    for (const int x : {20, 28}) {
        cells.fillRect(x - 1, 12, 4, 1, kHair);
        cells.fillRect(x, 14, 2, 2, kPupil);
    }
    cells.fillRect(24, 16, 2, 3, {215, 160, 125, 255});
    cells.fillRect(20, 20, 10, 2, kHair);
    // The sleeves come first and the hands over their inner ends. Both end with row 45, and row 46
    // is where the counter begins (46 x 4 = 184), which is what makes the hands rest on it. Moving
    // these rows or kCounterTop alone would leave a gap or sink the hands.
    cells.fillRect(9, 41, 12, 5, coat);
    cells.fillRect(29, 41, 12, 5, coat);
    cells.fillRect(18, 41, 5, 5, kSkin);
    cells.fillRect(27, 41, 5, 5, kSkin);
    // The key's shaft starts at column 32, right beside the hand that ends at column 31, and its
    // last row, 41, is the hand's first. The wider grip above overlaps the shaft's top row, so the
    // two join.
    cells.fillRect(32, 36, 2, 6, kKey);
    cells.fillRect(31, 34, 4, 3, kKey);
    // Comes after all the shapes, so that it works on the finished figure, and before the
    // enlargement, so that what it draws is in whole cells like the rest.
    cells.outline(-70);
    return cells;
}

// The keeper standing behind the counter, with the word on the counter's plate; greyed and marked
// closed while the garage is sealed.
std::string keeper(const Rgba& coat, bool sealed)
{
    constexpr int kCell = 4;
    constexpr int kCounterTop = 184;
    constexpr Rgba kWood{120, 80, 40, 255};
    const Canvas cells = keeperCells(coat);
    // 50 x 55 cells at 4 pixels give 200 x 220. The figure is enlarged first; the counter and its
    // lettering are then painted at full resolution, so their details may be finer than a cell.
    Canvas canvas(kKeeperCellsWide * kCell, kKeeperCellsHigh * kCell);
    canvas.paintCells(cells, kCell);
    // Painted over the figure, hiding the lowest rows of the coat and apron, so that the keeper
    // stands behind the counter. The lighter strip along its top edge is six pixels high.
    canvas.fillRect(0, kCounterTop, canvas.width(), canvas.height() - kCounterTop, kWood);
    canvas.fillRect(0, kCounterTop, canvas.width(), 6, shaded(kWood, 40));
    // The seams between the boards: from 184 + 14 = 198 in steps of 12, so at 198 and 210; the
    // next, 222, is past the picture's 220 rows.
    for (int y = kCounterTop + 14; y < canvas.height(); y += 12) {
        canvas.fillRect(0, y, canvas.width(), 2, shaded(kWood, -30));
    }
    // The gold plate and the dark one inside it leave an edge of three pixels. The inner plate
    // runs from 47 to 153 across and from 195 to 215 down, so its middle is (100, 205), the point
    // the word is centred on. Moving the plate means moving the word too.
    canvas.fillRect(44, kCounterTop + 8, 112, 26, {210, 170, 60, 255});
    canvas.fillRect(47, kCounterTop + 11, 106, 20, {24, 36, 80, 255});
    paintCentredText(canvas, sealed ? "CLOSED" : "KEEPER", 100, kCounterTop + 21, 2, {250, 240, 200, 255});
    if (sealed) {
        // Runs after everything is painted, so the counter, the plate and its word turn grey with
        // the keeper. Each pixel depends on itself alone, so the canvas can be changed in place.
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const Rgba colour = canvas.at(x, y);
                // Dividing the sum by four and not by three darkens the picture as well as greying
                // it. The sum is taken in int and is at most 765, so the result is at most 191 and
                // fits the byte. The blue coat {60, 120, 180} and the purple {150, 60, 150} both
                // sum to 360 and become 90, so the two sealed keepers' coats look alike.
                const auto grey = static_cast<std::uint8_t>((colour[0] + colour[1] + colour[2]) / 4);
                canvas.set(x, y, {grey, grey, grey, colour[3]});
            }
        }
    }
    return canvas.png();
}

// The counters' panel: the words before each number and the strokes between a count and its size.
std::string countersPanel()
{
    // The numbers are not painted here: the layouts lay their labels over this picture, and the
    // positions below follow from theirs. The picture is centred at (360, 150), so its left edge
    // is at 360 - 340 = 20, and a label at window x stands at x - 20 on the panel. Moving a label
    // in kCounters means moving its word or stroke here.
    Canvas canvas(680, 90);
    canvas.fillRect(0, 0, 680, 90, {25, 40, 70, 255});
    const Rgba words{200, 200, 220, 255};
    paintText(canvas, "PICKED", 14, 38, 2, words);
    paintText(canvas, "BAG", 200, 38, 2, words);
    // The bag's count and size are at 300 and 370 in the window, so at 280 and 350 here, and the
    // stroke goes halfway, at 315. For the garage below, 560 and 640 become 540 and 620, with the
    // stroke at 580.
    paintCentredText(canvas, "/", 315, 45, 2, words);
    paintText(canvas, "GARAGE", 410, 38, 2, words);
    paintCentredText(canvas, "/", 580, 45, 2, words);
    return canvas.png();
}

// Adds the pictures under the paths the layouts and settings use. It only writes to the map it is
// given, so it may run before or after the layouts are stored; an entry already under one of these
// paths would be replaced.
void addPictures(Files& files)
{
    // The list's type is spelled out because a loop cannot deduce it from nested braces. The first
    // word of each pair becomes part of the path that the tab function in kParts puts together, so
    // it has to match the words kindTabs passes; the second is what the player reads.
    for (const auto& [name, word] : std::initializer_list<std::pair<const char*, const char*>>{
             {"all", "ALL"}, {"weapons", "WEAPONS"}, {"armour", "ARMOUR"}, {"extras", "EXTRAS"}}) {
        // Two pictures a tab, dark at rest and teal when selected. The tabs stand 160 apart in a
        // bar 60 high, so 150 x 56 leaves 10 pixels between neighbours.
        files[std::string("gui/garage/tab_") + name + "_off.png"] = band(150, 56, word, {25, 40, 70, 255});
        files[std::string("gui/garage/tab_") + name + "_on.png"] = band(150, 56, word, {40, 130, 140, 255});
    }
    // Here the whole path is given, since these names follow no common pattern. The menu's title
    // is the one called garage_popup_parts02.
    for (const auto& [path, word] : std::initializer_list<std::pair<const char*, const char*>>{
             {"gui/garage/title_items.png", "ITEMS"},
             {"gui/garage/title_deposit.png", "DEPOSIT"},
             {"gui/garage/title_take_out.png", "TAKE OUT"},
             {"gui/garage/garage_popup_parts02.png", "GARAGE"},
             {"gui/garage/garage_popup_parts04.png", "MASTERED"}}) {
        files[path] = band(360, 60, word, {25, 40, 70, 255});
    }
    // The pop-up frames can be small squares because the layouts show them as nine-slice images:
    // the corners keep their size and the rest stretches, to 600 x 600 for the menu and 600 x 700
    // for the list of chosen items.
    files["gui/common_base/popup02.png"] = framePng(64, 64, {30, 45, 80, 255}, {200, 170, 80, 255});
    files["gui/common_base/popup03.png"] = framePng(64, 64, {70, 35, 70, 255}, {200, 170, 80, 255});
    files["gui/garage/popup_frame.png"] = framePng(64, 64, {30, 45, 80, 255}, {120, 130, 160, 255});
    // The board's background and belt are shown as plain images at their own size, so they are
    // painted to measure. Centred at (296, 59) on a board of 592 x 118, 588 x 114 leaves two
    // pixels free on each side. A change of the board's size in kBoard needs a new size here.
    files["gui/garage/board_bg.png"] = framePng(588, 114, {30, 45, 80, 255}, {120, 130, 160, 255});
    files["gui/garage/board_belt.png"] = plainPng(588, 12, {120, 120, 160, 255});
    files["gui/garage/selected.png"] = band(60, 40, "OK", {200, 120, 40, 255});
    files["gui/garage/items_info.png"] = countersPanel();
    // The coat's colour tells the two garages apart, blue for the first and purple for the
    // mastered items; the flag chooses the open or the sealed picture.
    files[kKeeper] = keeper({60, 120, 180, 255}, false);
    files[kKeeperSealed] = keeper({60, 120, 180, 255}, true);
    files[kMasterKeeper] = keeper({150, 60, 150, 255}, false);
    files[kMasterKeeperSealed] = keeper({150, 60, 150, 255}, true);
}

// The keeper's pictures, the most items picked at once and the words of a sync that failed.
Json settings()
{
    // Both garages have the same three parts and differ in their pictures alone, so a limit
    // changed here changes for both. Deposit and take-out each have their own limit, ten for now.
    const auto garage = [](const char* keeperPicture, const char* sealedPicture) {
        return Json::object{{"deposit", Json::object{{"selectable_max_count", 10}}},
                            {"takeout", Json::object{{"selectable_max_count", 10}}},
                            {"menu", Json::object{{"character_image", keeperPicture},
                                                  {"character_sealed_image", sealedPicture}}}};
    };
    // Kept as an object and not yet a Json, because a Json value cannot be changed once made and
    // the error message is still to be added.
    Json::object table = garage(kKeeper, kKeeperSealed);
    // Only the first garage's table gets this entry; the second is built below without it.
    table["error_message"] = Json::object{{"failed_sync", "The garage could not be read."}};
    return Json::object{{"garage_settings", table},
                        {"accomplished_item_garage_settings", garage(kMasterKeeper, kMasterKeeperSealed)}};
}

// The messages of the two garages, in two tables of the same shape: a deposit and a take-out part,
// each with its question, caution, success and error. The keys are what a reader looks up, so the
// words may be changed freely but the keys may not. The first table's deposit has one key more,
// protect_error, which the second does not carry.
Json texts()
{
    return Json::object{
        {"garage_texts",
         Json::object{{"deposit", Json::object{{"deposit_auto_select_warning", "Nothing new to pick."},
                                               {"deposit_confirm", "Deposit these items?"},
                                               {"deposit_caution", "The garage keeps them as they are."},
                                               {"deposit_success", "Deposited."},
                                               {"deposit_error", "The deposit failed."},
                                               {"protect_error", "The items could not be protected."}}},
                      {"takeout", Json::object{{"takeout_confirm", "Take these items out?"},
                                               {"takeout_caution", "They go into the bag."},
                                               {"takeout_success", "Taken out."},
                                               {"takeout_error", "The take-out failed."}}}}},
        {"accomplished_item_garage_texts",
         Json::object{{"deposit", Json::object{{"deposit_auto_select_warning", "No mastered item to pick."},
                                               {"deposit_confirm", "Store these mastered items?"},
                                               {"deposit_caution", "They are kept as they are."},
                                               {"deposit_success", "Stored."},
                                               {"deposit_error", "Storing failed."}}},
                      {"takeout", Json::object{{"takeout_confirm", "Take these mastered items?"},
                                               {"takeout_caution", "They go into the bag."},
                                               {"takeout_success", "Taken."},
                                               {"takeout_error", "Taking failed."}}}}}};
}

// Each choice's words in the drop-down list and on its button.
Json labels(const char* table, std::initializer_list<std::pair<const char*, const char*>> choices)
{
    // The entries are kept sorted by name, so the order in which a caller lists its choices does
    // not reach the file: rarity_less is given before rarity_greater but written after it. A name
    // given twice keeps its last words.
    Json::object entries;
    for (const auto& [name, words] : choices) {
        // The pair {"all", "Everything"} becomes "all": {"line": "Everything", "selected":
        // "Everything"}. Both places show the same words; different ones would need a third value
        // in the pair.
        entries[name] = Json::object{{"line", words}, {"selected", words}};
    }
    // The entries sit one level down, under the table's name, which both callers choose equal to
    // their file's name without the extension.
    return Json::object{{table, entries}};
}

} // namespace

Files garageWindows()
{
    Files files;
    // The layouts are stored under the path each window's own class declares, so a path changed
    // there is followed here without an edit. What has to be kept by hand is the pairing: the
    // names of the parts in a script belong to the class whose path it is stored under.
    files[jqv::ListEquipment::kLayoutFile] = script(kEquipmentList);
    files[jqv::garage::GarageMenuWindow::kLayoutFile] = script(kMenu);
    files[jqv::ItemListWindow::kLayoutFile] = script(kItemList);
    // The deposit and the take-out below are the two layouts that call counters, so they alone are
    // given kCounters. Each is a layer over a list window stored separately, the deposit over
    // kItemList and the take-out over kGarageItemList, and leaves the title, tabs and back button
    // to that list.
    files[jqv::garage::GarageDepositTraits::kLayoutFile] = script(kDeposit, kCounters);
    files[jqv::garage::GarageItemListWindowTraits::kLayoutFile] = script(kGarageItemList);
    files[jqv::garage::GarageTakeOutItemSelectWindowTraits::kLayoutFile] = script(kTakeOut, kCounters);
    files[jqv::garage::GarageItemBoardOneViewTraits::kLayoutFile] = script(kBoard);
    files[jqv::garage::GarageSelectedItemListWindow::kLayoutFile] = script(kSelectedItemList);
    files[jqv::garage::GarageDepositConfirmWindow::kLayoutFile] = script(kDepositConfirm);
    files[jqv::garage::GarageCountSelectTraits::kLayoutFile] = script(kCountSelect);
    addPictures(files);
    // These tables are stored as JSON text, like a file read from disk. The paths are written out
    // here, with no constant to follow.
    files["json_resource/garage_settings.json"] = settings().dump();
    files["json_resource/garage_texts.json"] = texts().dump();
    // The names on the left are the keys of the choices and the words on the right are what is
    // shown, so a translation touches the right side alone.
    files["json_resource/garage_filter_type_labels.json"] =
        labels("garage_filter_type_labels", {{"all", "Everything"},
                                             {"element_fire", "Fire"},
                                             {"element_water", "Water"},
                                             {"element_wind", "Wind"},
                                             {"element_earth", "Earth"},
                                             {"element_dark", "Dark"},
                                             {"element_light", "Light"},
                                             {"currentjobequip", "For the job"},
                                             {"fusion_material", "Materials"}})
            .dump();
    // The sort choices come in pairs, one name ending in less for the rising order and one in
    // greater for the falling, and the words say up and down to match. Swapping the words of a
    // pair would make the list appear to sort the wrong way.
    files["json_resource/garage_sort_type_labels.json"] =
        labels("garage_sort_type_labels", {{"rarity_less", "Rarity up"},
                                           {"rarity_greater", "Rarity down"},
                                           {"skillid_less", "Skill up"},
                                           {"skillid_greater", "Skill down"}})
            .dump();
    return files;
}

} // namespace vardel::localworld
