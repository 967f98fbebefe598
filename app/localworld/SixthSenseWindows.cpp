#include "localworld/SixthSenseWindows.h"

#include "localworld/Canvas.h"

#include "sixth_sense/ui/layout/EquippedItemLayout.h"

#include "common/json11/Json.h"
#include "game/testing/resource/NumberSheetFiles.h"

#include <cstdint>
#include <string>

namespace vardel::localworld {

namespace {

using json11::Json;

std::string plainPng(int width, int height, const Rgba& colour)
{
    Canvas canvas(width, height);
    canvas.fillRect(0, 0, width, height, colour);
    return canvas.png();
}

constexpr const char* kLevelDigits = "gui/sixth_sense/level/digits.bss";

Json settings()
{
    const auto colour = [](int r, int g, int b) { return Json::object{{"r", r}, {"g", g}, {"b", b}}; };
    const auto size = [](int width, int height) {
        return Json::object{{"width", width}, {"height", height}};
    };
    return Json::object{
        {"sixth_sense_ui_settings",
         Json::object{
             {"target_rarity", 3},
             {"max_level", 10},
             {"disabled_color", colour(100, 110, 120)},
             {"status_normal_color", colour(250, 250, 250)},
             {"status_highlight_color", colour(120, 240, 120)},
             {"status_empty_color", colour(128, 128, 128)},
             {"status_empty_text", "---"},
             {"skill_name_format", "%s (%u/%u)"},
             {"skill_unreleased_text", "Locked"},
             {"background_setting", Json::object{{"path", "gui/sixth_sense/background.png"}}},
             {"group_banner_setting", Json::object{{"scale", 1.0},
                                                   {"size", size(600, 120)},
                                                   {"format", "gui/sixth_sense/banner/%s.png"}}},
             {"element_settings",
              Json::array{Json::object{{"id", 0}, {"path", "gui/sixth_sense/element_0.png"}}}},
             {"item_icon_setting",
              Json::object{
                  {"background_path", "gui/sixth_sense/icon_bg.png"},
                  {"background_material_format", "gui/sixth_sense/material/%s.png"},
                  {"base_icon_path", "gui/sixth_sense/icon_base.png"},
                  {"size", size(100, 100)},
                  {"coin_icon", Json::object{{"format", "gui/sixth_sense/coin/%03u_%03u_%03u.png"},
                                             {"anchor", Json::object{{"top", 2}, {"left", 3}}}}},
                  {"selected_icon", Json::object{{"path", "gui/sixth_sense/selected.png"},
                                                 {"anchor", Json::object{{"top", 4}, {"right", 5}}}}},
                  {"level_icon", Json::object{{"anchor", Json::object{{"bottom", 6}, {"right", 7}}}}},
                  {"rarity_impossible_icon", Json::array{}},
                  {"element_impossible_icon", Json::array{}}}},
             {"level_icon_settings",
              Json::array{Json::object{{"level", 1}, {"path", kLevelDigits}, {"padding", 0}}}},
             {"ability_icon_setting", Json::object{{"format", "gui/sixth_sense/ability/%03u_%03u_%05u.png"},
                                                   {"max_size", size(200, 40)}}},
             {"ability_status_settings",
              Json::array{Json::object{{"name", "attack"}, {"format", "ATK +%d"}}}},
             {"animation_settings",
              Json::object{{"ability_normal_time_scale", 0.5}, {"ability_complete_time_scale", 1.0}}}}}};
}

Json filterLabels()
{
    return Json::object{
        {"sixth_sense_filter_labels",
         Json::array{
             Json::object{{"name", "anything"}, {"line", "All"}, {"path", ""}, {"selected", "All"}},
             Json::object{
                 {"name", "equipable"}, {"line", "Equipable"}, {"path", ""}, {"selected", "Equipable"}}}},
        {"default", Json::object{{"name", "anything"}}}};
}

Json sortLabels()
{
    return Json::object{{"sixth_sense_sort_labels", Json::array{Json::object{{"name", "level_less"},
                                                                             {"line", "Level up"},
                                                                             {"path", ""},
                                                                             {"selected", "Level up"}},
                                                                Json::object{{"name", "level_greater"},
                                                                             {"line", "Level down"},
                                                                             {"path", ""},
                                                                             {"selected", "Level down"}}}},
                        {"default", Json::object{{"name", "level"}, {"mode", "greater"}}}};
}

// The equipment screen's panel of the equipped sixth sense: its icon, its name and its meter.
constexpr const char* kEquippedPanel = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "root", isEnabledContentSize = true,
        contentSize = {400, 110}, anchor = {0, 0}, children = {
        { guiType = gui.kGUI_Image, name = "sealed_background", resource = "gui/sixth_sense/sealed.png",
          position = {200, 55} },
        { guiType = gui.kGUI_Group, name = "interface", isEnabledContentSize = true, contentSize = {400, 110},
          anchor = {0, 0}, children = {
            { guiType = gui.kGUI_Image, name = "normal_background", resource = "gui/sixth_sense/panel.png",
              position = {200, 55} },
            { guiType = gui.kGUI_Image, name = "available_skill_background",
              resource = "gui/sixth_sense/panel_lit.png", position = {200, 55} },
            { guiType = gui.kGUI_Group, name = "icon_frame", position = {55, 55} },
            { guiType = gui.kGUI_LabelTTF, name = "label", text = "", fontName = "Arial", fontSize = 26,
              position = {250, 70} },
            { guiType = gui.kGUI_TiledImage, name = "meter", resource = "gui/sixth_sense/meter.png",
              isEnabledContentSize = true, contentSize = {260, 12}, position = {120, 30}, anchor = {0, 0.5} },
            { guiType = gui.kGUI_Image, name = "element_icon_0", position = {380, 90} },
        } },
    } })
end
)lua";

} // namespace

Files sixthSenseWindows()
{
    Files files;
    files["json_resource/sixth_sense_ui_settings.json"] = settings().dump();
    files["json_resource/sixth_sense_filter_labels.json"] = filterLabels().dump();
    files["json_resource/sixth_sense_sort_labels.json"] = sortLabels().dump();
    files[jqv::sixth_sense::EquippedItemLayout::kLayoutFile] = kEquippedPanel;
    const Rgba navy{30, 40, 90, 255};
    const Rgba ember{200, 90, 40, 255};
    files["gui/sixth_sense/background.png"] = plainPng(256, 128, navy);
    files["gui/sixth_sense/banner/001_002_00003.png"] = plainPng(600, 120, ember);
    files["gui/sixth_sense/icon_bg.png"] = plainPng(100, 100, {60, 60, 60, 255});
    files["gui/sixth_sense/icon_base.png"] = plainPng(90, 90, {140, 120, 80, 255});
    files["gui/sixth_sense/material/000_000_00009.png"] = plainPng(90, 90, {0, 90, 90, 255});
    files["gui/sixth_sense/selected.png"] = plainPng(24, 24, {255, 220, 0, 255});
    files["gui/sixth_sense/element_0.png"] = plainPng(16, 16, {200, 200, 200, 255});
    files["gui/sixth_sense/ability/000_000_00007.png"] = plainPng(32, 32, {0, 200, 255, 255});
    files["gui/sixth_sense/sealed.png"] = plainPng(400, 110, {40, 40, 40, 255});
    files["gui/sixth_sense/panel.png"] = plainPng(400, 110, navy);
    files["gui/sixth_sense/panel_lit.png"] = plainPng(400, 110, {50, 70, 140, 255});
    files["gui/sixth_sense/meter.png"] = plainPng(8, 12, {240, 200, 60, 255});
    files[kLevelDigits] = numbersheets::sheetFile(numbersheets::digits());
    files["gui/sixth_sense/level/digits.dds"] = numbersheets::textureFile();
    return files;
}

} // namespace vardel::localworld
