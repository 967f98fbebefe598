#include "localworld/CharacterStatusWindows.h"

#include "localworld/CharacterDetailWindows.h"
#include "localworld/LayoutParts.h"
#include "localworld/Pictures.h"

#include "community/character/detail/CharacterDetailStatusElementView.h"
#include "community/character/detail/CharacterDetailStatusPage.h"
#include "community/character/detail/CharacterDetailStatusParamView.h"

#include <string>

namespace vardel::localworld {

namespace {

// A box of the page: its framed panel with its title across the top and its button at the foot; a
// word read from its start, and a value that ends at its place.
constexpr const char* kBoxParts = R"lua(
local function word(name, x, y, size, text)
    local part = caption(name, x, y, size, text)
    part.anchor = {0, 0.5}
    return part
end
local function value(x, y)
    local part = label("value", x, y, 22)
    part.anchor = {1, 0.5}
    return part
end
local function box(name, w, h, title, buttonName, children)
    local parts = { panel("panel", 0, 0, w, h), caption("title", w / 2, h - 24, 24, title),
                    button(buttonName, w / 2 - 50, 8, 100, 40, "VIEW") }
    for _, part in ipairs(children) do parts[#parts + 1] = part end
    return root(name, w, h, parts)
end
)lua";

// The two boxes' places on the page, beside the character.
constexpr const char* kStatusPage = R"lua(
function createRootWindow()
    return pageRoot("menu_top_status", {
        group("base_status", 380, 534),
        group("element_status", 380, 104),
    })
end
)lua";

// The status values, the overall power on top; each value below it has a bar that grows from the
// left of its groove.
constexpr const char* kStatusValues = R"lua(
local function statusRow(name, y, text)
    return group(name, 0, y, { children = {
        word("caption", 16, 0, 18, text),
        { guiType = gui.kGUI_Image9Slice, name = "groove", resource = "gui/menu/top/status/groove.png",
          isEnabledContentSize = true, contentSize = {120, 14}, position = {100, 0}, anchor = {0, 0.5} },
        { guiType = gui.kGUI_Image9Slice, name = "bar", resource = "gui/menu/top/status/bar.png",
          isEnabledContentSize = true, contentSize = {120, 14}, position = {100, 0}, anchor = {0, 0.5} },
        value(294, 0),
    } })
end
function createRootWindow()
    return box("status_base", 310, 400, "STATUS", "status_button", {
        group("allover_frame", 0, 330, { children = { word("caption", 16, 0, 22, "POWER"), value(294, 0) } }),
        statusRow("hitpoint_frame", 292, "HP"),
        statusRow("attack_frame", 260, "ATK"),
        statusRow("defense_frame", 228, "DEF"),
        statusRow("magic_attack_frame", 196, "M.ATK"),
        statusRow("magic_defense_frame", 164, "M.DEF"),
        statusRow("critical_frame", 132, "CRIT"),
        statusRow("hitrate_frame", 100, "HIT"),
        statusRow("avoidrate_frame", 68, "EVADE"),
    })
end
)lua";

// The elements around the chart the view draws at the box's middle, each where its axis ends: light on
// top, fire and wind above the middle, water and earth below it, dark at the foot.
constexpr const char* kElementValues = R"lua(
local function element(name, x, y, text)
    local amount = label("value", 0, -20, 22)
    return group(name, x, y, { children = { caption("caption", 0, 0, 18, text), amount } })
end
function createRootWindow()
    return box("status_element", 310, 420, "ELEMENTS", "element_button", {
        element("light_frame", 155, 364, "LIGHT"),
        element("fire_frame", 36, 296, "FIRE"),
        element("wind_frame", 274, 296, "WIND"),
        element("watar_frame", 36, 146, "WATER"),
        element("earth_frame", 274, 146, "EARTH"),
        element("dark_frame", 155, 78, "DARK"),
    })
end
)lua";

} // namespace

Files characterStatusWindows()
{
    const std::string parts =
        std::string(kLayoutParts) + kCaptionParts + kCharacterDetailPageParts + kBoxParts;
    Files files;
    files[jqv::CharacterDetailStatusPage::kLayoutPath] = parts + kStatusPage;
    files[jqv::CharacterDetailStatusParamView::kLayoutPath] = parts + kStatusValues;
    files[jqv::CharacterDetailStatusElementView::kLayoutPath] = parts + kElementValues;
    files["gui/menu/top/status/groove.png"] = framePng(16, 14, {15, 20, 35, 255}, {120, 130, 160, 255});
    files["gui/menu/top/status/bar.png"] = plainPng(16, 14, {90, 200, 110, 255});
    return files;
}

} // namespace vardel::localworld
