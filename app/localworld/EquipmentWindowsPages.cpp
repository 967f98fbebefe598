#include "localworld/EquipmentWindowsPages.h"

#include "localworld/Canvas.h"
#include "localworld/LayoutParts.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include <string>
#include <utility>

namespace vardel::localworld {

namespace {

// Words at their place, a button with its caption in its middle, a group of icons in a row, a tab
// with its pictures.
constexpr const char* kPageParts = R"lua(
local function words(name, x, y, size, text, alignX)
    local part = label(name, x, y, size)
    part.text = text or ""
    part.anchor = {alignX or 0, 0.5}
    return part
end
local function captioned(name, x, y, w, h, caption)
    local part = button(name, x, y, w, h, caption)
    part.isEnabledContentSize = true
    part.contentSize = {w, h}
    part.normalLabel.position = {w / 2, h / 2}
    part.normalLabel.fontSize = 22
    return part
end
local function line(name, x, y, w, h, align, gap, children)
    return group(name, x, y, { anchor = {0, 0}, isEnabledContentSize = true, contentSize = {w, h},
                               groupAlign = align, gap = gap, children = children or {} })
end
local function tab(name, x, word)
    local function look(state)
        return { guiType = gui.kGUI_Image, resource = "gui/Equipment/aux_tab_" .. word .. "_" .. state .. ".png" }
    end
    return { guiType = gui.kGUI_Tab, name = name, position = {x, 0}, normal = look("off"),
             highlighted = look("on"), selected = look("on") }
end
)lua";

// The job page: the job's picture, name, level and experience with its gauge and the equipment it may
// wear over its change button; its abilities below with the button that shows their details.
constexpr const char* kJobPage = R"lua(
function createRootWindow()
    return root("equipment_select_job", 720, 600, {
        panel("jobBoard", 40, 330, 640, 260),
        group("JobMainPanel", 0, 0, { anchor = {0, 0}, isEnabledContentSize = true, contentSize = {720, 600},
          children = {
            image("JobIcon", 110, 500),
            words("JobNameValue", 170, 540, 30),
            line("LevelFrame", 170, 492, 260, 36, gui.Group.kAlignHorizontal, 10, {
                words("LevelCaption", 0, 0, 22, "LV"), words("LevelValue", 0, 0, 24),
                words("LevelSlash", 0, 0, 22, "/"), words("LevelCapValue", 0, 0, 24) }),
            line("ExpFrame", 170, 452, 300, 36, gui.Group.kAlignHorizontal, 10, {
                words("ExpCaption", 0, 0, 22, "EXP"), words("ExpValue", 0, 0, 24),
                words("ExpSlash", 0, 0, 22, "/"), words("ExpNextValue", 0, 0, 24) }),
            group("ExpGaugeFrame", 170, 410, { anchor = {0, 0}, isEnabledContentSize = true, contentSize = {300, 20} }),
            words("CategoryCaption", 70, 366, 22, "WEARS"),
            line("EquipmentCategoryIconListFrame", 200, 366, 300, 40, gui.Group.kAlignHorizontal, 12),
            captioned("ChangeJobButton", 500, 500, 160, 56, "CHANGE JOB") } }),
        words("AbilitiesCaption", 60, 300, 24, "JOB ABILITIES"),
        scrollArea("AbilityList", 40, 80, 640, 200),
        captioned("ShowJobAbilityButton", 460, 10, 220, 56, "ABILITY DETAILS"),
    })
end
)lua";

// The experience gauge: its bar over its groove, the experience still to gain beside it.
constexpr const char* kExpGauge = R"lua(
function createRootWindow()
    local groove = image("ExpGroove", 0, 10)
    groove.resource = "gui/Equipment/exp_groove.png"
    groove.anchor = {0, 0.5}
    local bar = image("ExpBar", 2, 10)
    bar.resource = "gui/Equipment/exp_bar.png"
    bar.anchor = {0, 0.5}
    return root("equipment_exp_gauge", 300, 20, {
        groove, bar, words("ExpRemainCaption", 320, 10, 20, "TO NEXT"), words("ExpRemainValue", 420, 10, 22) })
end
)lua";

// The auxiliary page: the auxiliary box's items in a grid, its three boxes as tabs, the button that
// takes every item off.
constexpr const char* kAuxiliaryPage = R"lua(
function createRootWindow()
    local tabs = { guiType = gui.kGUI_TabBar, name = "auxiliary_tab_bar", position = {60, 520},
                   contentSize = {600, 56}, children = {
        tab("all_tab", 100, "all"), tab("protector_tab", 300, "protector"), tab("accessory_tab", 500, "accessory") } }
    local icons = grid("iconGridView", 60, 110, 600, 390)
    icons.columnMax = 5
    icons.gap = {22, 20}
    return root("equipment_select_auxiliary", 720, 600, {
        panel("auxBoard", 40, 100, 640, 410),
        tabs,
        icons,
        words("AuxiliaryHint", 60, 60, 20, "AUXILIARY ITEMS LEND THEIR POWER"),
        captioned("DettachAllButton", 480, 20, 200, 56, "TAKE ALL OFF"),
    })
end
)lua";

// The shape page: the five appearance slots in a row, each named under its icon.
constexpr const char* kShapePage = R"lua(
function createRootWindow()
    local parts = { words("ShapesCaption", 60, 560, 24, "APPEARANCE"),
                    group("Shapes", 60, 420, { anchor = {0, 0}, isEnabledContentSize = true, contentSize = {600, 100},
                        children = { line("IconFrame", 0, 0, 600, 90, gui.Group.kAlignHorizontal, 22) } }) }
    for index, word in ipairs({ "UPPER", "LOWER", "HEAD", "ARM", "LEG" }) do
        parts[#parts + 1] = words("ShapeName" .. index, 60 + 45 + (index - 1) * 112, 400, 20, word, 0.5)
    end
    return root("equipment_select_shape", 720, 600, parts)
end
)lua";

std::string pageScript(const char* page)
{
    return std::string(kLayoutParts) + kPageParts + page;
}

// A tab of the auxiliary page: its word on a band, lit when chosen.
std::string auxiliaryTabPicture(const std::string& word, bool selected)
{
    Canvas canvas(190, 52);
    canvas.fillRect(0, 0, 190, 52, selected ? Rgba{40, 130, 140, 255} : Rgba{25, 40, 70, 255});
    paintCentredText(canvas, word, 95, 26, 3, {240, 240, 240, 255});
    return canvas.png();
}

} // namespace

Files equipmentPages()
{
    Files files;
    files["gui/Equipment/equipment_select_job.lua"] = pageScript(kJobPage);
    files["gui/Equipment/equipment_exp_gauge.lua"] = pageScript(kExpGauge);
    files["gui/Equipment/equipment_select_auxiliary.lua"] = pageScript(kAuxiliaryPage);
    files["gui/Equipment/equipment_select_shape.lua"] = pageScript(kShapePage);
    files["gui/Equipment/exp_groove.png"] = framePng(300, 20, {15, 20, 35, 255}, {120, 130, 160, 255});
    files["gui/Equipment/exp_bar.png"] = plainPng(296, 14, {90, 200, 110, 255});
    const std::pair<const char*, const char*> tabs[] = {
        {"all", "ALL"}, {"protector", "ARMOUR"}, {"accessory", "TRINKETS"}};
    for (const auto& [name, word] : tabs) {
        files[std::string("gui/Equipment/aux_tab_") + name + "_off.png"] = auxiliaryTabPicture(word, false);
        files[std::string("gui/Equipment/aux_tab_") + name + "_on.png"] = auxiliaryTabPicture(word, true);
    }
    return files;
}

} // namespace vardel::localworld
