#include "localworld/EquipmentWindowsDetail.h"

#include "localworld/Canvas.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include "garage/gui/GarageStockCountView.h"
#include "item_gui/EquipmentSkillDetailWindow.h"
#include "item_gui/ItemCostGui.h"
#include "item_gui/detail/EquipmentPrefixSealWindow.h"

#include "game/testing/resource/NumberSheetFiles.h"

#include <string>
#include <utility>

namespace vardel::localworld {

namespace {

// The words' ink on the light panel.
constexpr Rgba kInk{54, 36, 0, 255};

// The parts the detail layouts build from: dark words (INK, as kInk) on the light panel, groups at their
// place, sections stacked from the top of the window's column, captioned buttons.
constexpr const char* kDetailParts = R"lua(local gui = jqv.gui
local INK = {54, 36, 0}
local function words(name, x, y, size, text, alignX)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = text or "", fontName = "Arial",
             fontSize = size, position = {x, y}, anchor = {alignX or 0, 0.5}, textFillColor = INK }
end
local function frame(name, x, y, w, h, children, more)
    local part = { guiType = gui.kGUI_Group, name = name, position = {x, y}, anchor = {0, 0},
                   isEnabledContentSize = true, contentSize = {w, h}, children = children or {} }
    for key, value in pairs(more or {}) do part[key] = value end
    return part
end
local function section(name, h, children)
    return frame(name, 0, 0, 600, h, children, { anchor = {0, 1} })
end
local function picture(name, resource, x, y, more)
    local part = { guiType = gui.kGUI_Image, name = name, resource = resource, position = {x, y} }
    for key, value in pairs(more or {}) do part[key] = value end
    return part
end
local function button(name, x, y, w, h, caption, more)
    local part = { guiType = gui.kGUI_Button, name = name, position = {x, y}, anchor = {0, 0},
                   isEnabledContentSize = true, contentSize = {w, h},
                   normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {40, 110, 120, 255},
                              isEnabledContentSize = true, contentSize = {w, h}, anchor = {0, 0} },
                   normalLabel = { guiType = gui.kGUI_LabelTTF, text = caption, fontName = "Arial",
                                   fontSize = 22, position = {w / 2, h / 2}, textFillColor = {250, 245, 230} } }
    for key, value in pairs(more or {}) do part[key] = value end
    return part
end
)lua";

// The detail window: over a dimmed screen, a light panel whose column holds the item's icon, name,
// level, cap and cost with its fourteen values and their differences, then its options, skills and
// anti-buffs, then the command buttons (the OK, protect and grow buttons in one row, cancel beside them).
// The window is scaled down into the space the HUD leaves it, so the dimming reaches a root's size
// beyond the root on every side, enough for any scale down to a third.
constexpr const char* kDetailWindow = R"lua(
local function statusRow(name, caption, x, y, withFrame)
    local value = words(name .. "Value", 180, 17, 22, "0", 1)
    local parts = { words(name .. "Caption", x, y, 20, caption),
                    frame(name .. "DiffFrame", x + 200, y - 17, 80, 34, { words("Diff" .. name .. "Value", 0, 17, 20, "-") }) }
    if withFrame then
        parts[#parts + 1] = frame(name .. "ValueFrame", x, y - 17, 190, 34, { value })
    else
        value.position = {x + 180, y}
        parts[#parts + 1] = value
    end
    return parts
end
local function mainPanel()
    local parts = {
        frame("IconFrame", 10, 290, 90, 90),
        words("ItemName", 120, 360, 28),
        frame("ItemCategoryIconFrame", 120, 296, 40, 40, { picture("ItemCategoryIcon", nil, 20, 20) }),
        frame("ItemInfoFrame", 170, 296, 420, 40, {
            words("LevelCaption", 0, 20, 20, "LV"),
            frame("LevelValueFrame", 36, 0, 60, 40, { words("LevelValue", 0, 20, 22) }),
            words("MaxLevelCaption", 96, 20, 20, "MAX"),
            words("MaxLevelValue", 146, 20, 22),
            frame("MaxLevelDiffFrame", 196, 0, 60, 40, { words("DiffMaxLevelValue", 0, 20, 20) }),
            frame("CostValueFrame", 270, 0, 150, 40, { words("CostCaption", 0, 20, 20, "COST"),
                                                       words("CostValue", 70, 20, 22) }) }),
        frame("GarageStockCountFrame", 500, 340, 90, 40),
    }
    local rows = { {"HitPoint", "HP"}, {"Attack", "ATTACK"}, {"Defense", "DEFENCE"},
                   {"MagicAttack", "M.ATTACK"}, {"MagicDefense", "M.DEFENCE"}, {"Hit", "HIT"},
                   {"Avoidance", "EVASION"}, {"Critical", "CRITICAL"}, {"Light", "LIGHT"}, {"Dark", "DARK"},
                   {"Fire", "FIRE"}, {"Water", "WATER"}, {"Wind", "WIND"}, {"Earth", "EARTH"} }
    for index, row in ipairs(rows) do
        local column = math.floor((index - 1) / 7)
        local line = (index - 1) % 7
        for _, part in ipairs(statusRow(row[1], row[2], 20 + column * 300, 255 - line * 38, index == 1)) do
            parts[#parts + 1] = part
        end
    end
    return section("Main", 400, parts)
end
local function prefixFrame(name, x)
    return frame(name, x, 40, 270, 80, {
        words("PrefixName", 0, 62, 22), words("PrefixCommonName", 0, 36, 20),
        frame("PrefixSpecialFrame", 0, 0, 270, 24, { words("PrefixSpecialName", 0, 12, 20) }) })
end
local function skillFrame(index, x)
    return frame("SkillNameFrame_0" .. index, x, 10, 270, 80, {
        button("detail", 200, 0, 70, 30, "INFO"),
        frame("SkillLayout_0" .. index, 0, 74, 270, 0, {},
              { anchor = {0, 1}, groupAlign = gui.Group.kAlignVertical, groupAutoSize = true, gap = 4 }) })
end
local function line(name)
    return picture(name, "gui/Equipment/detail_line.png", 0, 0, { anchor = {0, 1} })
end
local function margin(name)
    return picture(name, "gui/Equipment/detail_margin.png", 0, 0, { anchor = {0, 1} })
end
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "root", isEnabledContentSize = true,
        contentSize = {720, 1280}, children = {
        { guiType = gui.kGUI_Button, name = "Background", position = {-720, -1280}, anchor = {0, 0},
          isEnabledContentSize = true, contentSize = {2160, 3840},
          normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 150},
                     isEnabledContentSize = true, contentSize = {2160, 3840}, anchor = {0, 0} } },
        { guiType = gui.kGUI_Button, name = "WindowButton", position = {360, 640}, anchor = {0.5, 0.5},
          isEnabledContentSize = true, contentSize = {640, 560} },
        { guiType = gui.kGUI_Image9Slice, name = "Window", resource = "gui/Equipment/detail_window.png",
          sliceSize = {640, 560}, position = {360, 640}, anchor = {0.5, 0.5} },
        { guiType = gui.kGUI_Group, name = "WindowLayout", position = {360, 640}, anchor = {0.5, 0.5},
          groupAlign = gui.Group.kAlignVertical, groupAutoSize = true, gap = 0, children = {
            margin("TopMargin"),
            mainPanel(),
            line("Separator_Main_Prefix"),
            section("Prefix", 150, {
                { guiType = gui.kGUI_ScrollArea, name = "PrefixScrollArea", position = {0, 0}, anchor = {0, 0},
                  isEnabledContentSize = true, contentSize = {600, 30} },
                words("PrefixCaption", 20, 132, 20, "OPTIONS"),
                prefixFrame("PrefixFrame_01", 20),
                picture("PrefixArrow", "gui/Equipment/detail_arrow.png", 300, 80),
                prefixFrame("PrefixFrame_02", 320),
                words("PrefixReleaseLevel", 20, 18, 20),
                button("PrefixRelease", 420, 4, 170, 40, "RELEASE"),
                button("PrefixReleaseSeal", 420, 4, 170, 40, "SEAL", { enabled = false }) }),
            line("Separator_Prefix_Skills"),
            section("Skills", 130, {
                words("SkillsCaption", 20, 112, 20, "SKILLS"),
                skillFrame(1, 20),
                picture("SkillArrow", "gui/Equipment/detail_arrow.png", 300, 50),
                skillFrame(2, 320),
                button("SkillDetail", 440, 92, 150, 36, "DETAILS") }),
            line("Separator_Skills_AntiBuffs"),
            section("AntiBuffs", 120, {
                { guiType = gui.kGUI_ScrollArea, name = "ScrollArea", position = {0, 0}, anchor = {0, 0},
                  isEnabledContentSize = true, contentSize = {600, 90} },
                words("AntiBuffsCaption", 20, 104, 20, "ANTI-BUFFS"),
                frame("AntiBuffFrame_01", 20, 86, 270, 0, {},
                      { anchor = {0, 1}, groupAlign = gui.Group.kAlignVertical, groupAutoSize = true, gap = 4 }),
                picture("AntiBuffArrow", "gui/Equipment/detail_arrow.png", 300, 50),
                frame("AntiBuffFrame_02", 320, 86, 270, 0, {},
                      { anchor = {0, 1}, groupAlign = gui.Group.kAlignVertical, groupAutoSize = true, gap = 4 }) }),
            line("Separator_AntiBuffs_Buttons01"),
            section("CommandRow", 84, {
                frame("Buttons01", 75, 10, 0, 0, {
                    { guiType = gui.kGUI_Button, name = "OKCommandButton",
                      normal = { guiType = gui.kGUI_Image, resource = "gui/Equipment/soubi03_popup_button02.png" } } },
                      { isEnabledContentSize = false, groupAlign = gui.Group.kAlignHorizontal, gap = 145 }),
                frame("Buttons02", 460, 10, 130, 64, {
                    button("CancelCommandButton", 0, 0, 130, 64, "CANCEL"),
                    button("DepositGarageButton", 0, 0, 130, 64, "DEPOSIT"),
                    button("DepositGarageDisableButton", 0, 0, 130, 64, "DEPOSIT") },
                      { groupAlign = gui.Group.kAlignHorizontal, groupAutoSize = true, gap = 10 }) }),
            margin("BottomMargin") } },
    } })
end
)lua";

// The skill detail: over the screen the window dims, the window's paper, and on it a column of the title,
// the list of the skills before and after a change (the arrow between them) and the close button,
// which the window sizes to the skills it shows; the list's content is as high as the window makes it.
constexpr const char* kSkillDetailWindow = R"lua(
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "root", isEnabledContentSize = true,
        contentSize = {600, 900}, children = {
        { guiType = gui.kGUI_Image9Slice, name = "Window", resource = "gui/Equipment/detail_window.png",
          isEnabledContentSize = true, contentSize = {600, 700}, position = {300, 450} },
        frame("WindowLayout", 300, 450, 560, 0, {
            frame("TitleFrame", 0, 0, 560, 40, { words("Title", 280, 20, 28, "SKILLS", 0.5) }, { anchor = {0, 1} }),
            { guiType = gui.kGUI_ScrollArea, name = "ListScroll", position = {0, 0}, anchor = {0, 1},
              isEnabledContentSize = true, contentSize = {560, 560}, scrollDirection = gui.ScrollArea.kScrollVertical,
              groupAlign = gui.Group.kAlignFloating, groupAutoSize = false, children = {
                  frame("ParameterLayout", 280, 0, 0, 0, {}, { anchor = {0.5, 0},
                        groupAlign = gui.Group.kAlignVertical, groupAutoSize = true, gap = 5 }) } },
            frame("CloseFrame", 0, 0, 560, 64, { button("CloseButton", 200, 0, 160, 64, "CLOSE") },
                  { anchor = {0, 1} }),
        }, { anchor = {0.5, 0.5}, groupAlign = gui.Group.kAlignVertical, groupAutoSize = true, gap = 12 }),
    } })
end
)lua";

// A skill of the skill detail: its slot's mark, name and level, its recast, its explanation and the
// marks of its effect, action and element, stacked from the top; the list keeps each skill's place at
// the record's first height.
constexpr const char* kSkillDetailRow = R"lua(
local function line(name, children)
    return frame(name, 0, 0, 0, 0, children,
                 { anchor = {0, 1}, groupAlign = gui.Group.kAlignHorizontal, groupAutoSize = true, gap = 8 })
end
local function mark(name)
    return picture(name, nil, 0, 0, { anchor = {0, 0} })
end
local function text(name, size, caption)
    local part = words(name, 0, 0, size, caption)
    part.anchor = {0, 0}
    return part
end
function createRootWindow()
    local explain = text("explain", 20)
    explain.dimensions = {520, 0}
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "row", isEnabledContentSize = true,
        contentSize = {540, 130}, anchor = {0.5, 1}, children = {
        frame("layout", 10, 130, 520, 0, {
            line("skill_name_frame", { mark("skill_type"), text("skill_name", 24), text("skill_level", 20) }),
            line("recast_frame", { text("recast_name", 18, "RECAST"), text("recast_time", 18) }),
            frame("explain_frame", 0, 0, 520, 0, { explain }, { anchor = {0, 1}, groupAutoSize = true }),
            line("kind_frame", { mark("effect_show_kind"), mark("action_attribute"), mark("skill_element") }),
        }, { anchor = {0, 1}, groupAlign = gui.Group.kAlignVertical, groupAutoSize = true, gap = 4 }),
    } })
end
)lua";

// The duel set's equip cost: the set's cost over its limit.
constexpr const char* kCost = R"lua(
function createRootWindow()
    local function digits(name)
        return { guiType = gui.kGUI_BMFontLabelNumber, name = name, number = 0, resource = "gui/number/digits.bss",
                 dimensions = {60, 30}, anchor = {0, 0} }
    end
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "root", isEnabledContentSize = true,
        contentSize = {200, 40}, anchor = {0, 0}, children = {
        frame("costGroup", 0, 5, 0, 0, {
            { guiType = gui.kGUI_LabelTTF, text = "COST", fontName = "Arial", fontSize = 20, anchor = {0, 0} },
            digits("label_total_equip_cost"),
            { guiType = gui.kGUI_LabelTTF, text = "/", fontName = "Arial", fontSize = 22, anchor = {0, 0} },
            digits("label_max_total_equip_cost"),
        }, { groupAlign = gui.Group.kAlignHorizontal, groupAutoSize = true, gap = 6 }),
    } })
end
)lua";

// The garage's count of the item, beside its name: the turning mark while it is asked for, else the
// words and the count, in digits of the panel's ink.
constexpr const char* kStockCount = R"lua(
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "garageStockCount", isEnabledContentSize = true,
        contentSize = {90, 40}, anchor = {0, 0}, children = {
        frame("groupLoading", 25, 0, 40, 40),
        frame("groupGarageStockCount", 0, 0, 90, 40, {
            words("GarageWord", 0, 20, 18, "GARAGE"),
            { guiType = gui.kGUI_BMFontLabelNumber, name = "bmFontLabelGarageStockCount", number = 0,
              resource = "gui/garage/stock_count/digits.bss", dimensions = {40, 30}, position = {74, 20} } }),
    } })
end
)lua";

// A command button's picture: its word on a band of the button's colour. The window centres the OK and
// grow pictures on the row's foot, the protect pictures stand on it: the first two are drawn in the
// upper half of a picture twice their height, so that all of them stand on the same line.
std::string commandPicture(const std::string& word, const Rgba& fill, bool standsOnCentre)
{
    constexpr int kWidth = 130;
    constexpr int kHeight = 64;
    Canvas canvas(kWidth, standsOnCentre ? kHeight * 2 : kHeight);
    canvas.fillRect(0, 0, kWidth, kHeight, shaded(fill, -60));
    canvas.fillRect(2, 2, kWidth - 4, kHeight - 4, fill);
    paintCentredText(canvas, word, kWidth / 2, kHeight / 2, 3, {250, 245, 230, 255});
    return canvas.png();
}

void addCommandPictures(Files& files)
{
    const Rgba teal{40, 110, 120, 255};
    const Rgba grey{120, 120, 120, 255};
    const Rgba gold{170, 120, 30, 255};
    const Rgba plum{110, 60, 120, 255};
    // The OK of a comparison puts the other item on; the OK of one item takes it off.
    files["gui/Equipment/soubi03_popup_button01.png"] = commandPicture("EQUIP", teal, true);
    files["gui/Equipment/soubi03_popup_button02.png"] = commandPicture("REMOVE", teal, true);
    files["gui/Equipment/soubi03_popup_button05_off.png"] = commandPicture("PROTECT", plum, false);
    files["gui/Equipment/soubi03_popup_button05_off_cover.png"] = commandPicture("PROTECT", grey, false);
    files["gui/Equipment/soubi03_popup_button05_on.png"] = commandPicture("GUARDED", gold, false);
    files["gui/Equipment/soubi03_popup_button05_on_cover.png"] = commandPicture("GUARDED", grey, false);
    files["gui/Equipment/soubi03_popup_button06_on.png"] = commandPicture("GROW", plum, true);
    files["gui/Equipment/soubi03_popup_button06_on_cover.png"] = commandPicture("GROW", grey, true);
}

// The arrow between the item before and the item after a change.
std::string arrowPicture()
{
    Canvas canvas(20, 24);
    for (int x = 0; x < 20; ++x) {
        const int reach = x < 10 ? 4 : 12 - (x - 10);
        canvas.fillRect(x, 12 - reach, 1, reach * 2, {120, 80, 20, 255});
    }
    return canvas.png();
}

// The sealed option release's picture: a lock beside the words that say why the button does nothing.
std::string sealPicture()
{
    constexpr int kWidth = 420;
    constexpr int kHeight = 160;
    Canvas canvas(kWidth, kHeight);
    canvas.fillRect(0, 0, kWidth, kHeight, {120, 80, 20, 255});
    canvas.fillRect(4, 4, kWidth - 8, kHeight - 8, {244, 234, 208, 255});
    canvas.fillCircle(60, 62, 22, {120, 80, 20, 255});
    canvas.fillCircle(60, 62, 14, {244, 234, 208, 255});
    canvas.fillRect(32, 70, 56, 48, {120, 80, 20, 255});
    canvas.fillRect(56, 84, 8, 18, {244, 234, 208, 255});
    const Rgba ink{54, 36, 0, 255};
    paintCentredText(canvas, "OPTIONS ARE", 250, 52, 3, ink);
    paintCentredText(canvas, "SEALED", 250, 84, 3, ink);
    paintCentredText(canvas, "TAP TO CLOSE", 250, 126, 2, ink);
    return canvas.png();
}

// The arrow from the skills before a change down to the skills after it.
std::string downArrowPicture()
{
    Canvas canvas(40, 28);
    for (int y = 0; y < 28; ++y) {
        const int reach = y < 14 ? 5 : 19 - (y - 14) + 1;
        canvas.fillRect(20 - reach, y, reach * 2, 1, {120, 80, 20, 255});
    }
    return canvas.png();
}

} // namespace

Files equipmentDetailWindows()
{
    Files files;
    files["gui/Equipment/equipment_detail.lua"] = std::string(kDetailParts) + kDetailWindow;
    files["gui/Equipment/detail_window.png"] = framePng(640, 560, {244, 234, 208, 255}, {170, 130, 60, 255});
    files["gui/Equipment/detail_line.png"] = plainPng(600, 4, {190, 160, 110, 255});
    files["gui/Equipment/detail_margin.png"] = Canvas(600, 16).png();
    files["gui/Equipment/detail_arrow.png"] = arrowPicture();
    addCommandPictures(files);
    files[jqv::EquipmentSkillDetailWindow::kLayoutFile] = std::string(kDetailParts) + kSkillDetailWindow;
    files[jqv::EquipmentSkillDetailWindow::kRowLayoutFile] = std::string(kDetailParts) + kSkillDetailRow;
    files[jqv::EquipmentSkillDetailWindow::kArrowPicture] = downArrowPicture();
    files[jqv::ItemCostGui::kLayoutFile] = std::string(kDetailParts) + kCost;
    files[jqv::garage::GarageStockCountView::kLayoutFile] = std::string(kDetailParts) + kStockCount;
    // The count's digits: the panel's ink with a light shadow, as pressed into the paper.
    files["gui/garage/stock_count/digits.bss"] = numbersheets::sheetFile(numbersheets::digits());
    files["gui/garage/stock_count/digits.dds"] = digitsTexture(kInk, {255, 252, 240, 255});
    files[jqv::EquipmentPrefixSealWindow::kPicture] = sealPicture();
    return files;
}

} // namespace vardel::localworld
