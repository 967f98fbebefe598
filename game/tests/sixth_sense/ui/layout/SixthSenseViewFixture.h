/*
 * Fills an in-memory package with flat-coloured pictures, number sheets and three JSON tables,
 * then brings up the shared managers that the sixth-sense views depend on. A test calls
 * startViews, directly or through a helper, before it builds any view, and passes in a package
 * that already holds its own layout files. The settings text and the picture list have to agree on
 * paths, because the settings name files that only the picture list creates. What startViews sets
 * up globally is taken down again in the fixture's destructor, so one test does not leak into the
 * next.
 */
#pragma once

#include "../../../gui/NumberSheets.h"
#include "../../../item/equipment/EquipmentGuiFixture.h"

#include "gui/ActionFactory.h"
#include "gui/WindowManager.h"
#include "sixth_sense/ui/ui_common.h"
#include "system/localize/LocalizeText.h"

#include <map>
#include <string>
#include <vector>

namespace sixthsenseview {

// pictures() uses most of these constants as keys, while settingsJson() spells the same paths out
// as literals. A path changed here must be changed in the JSON too, or the settings will name a
// picture that the package does not hold.
constexpr const char* kBannerFormat = "gui/sixth_sense/banner/%s.png";
constexpr const char* kBackground = "gui/sixth_sense/background.png";
constexpr const char* kIconBackground = "gui/sixth_sense/icon_bg.png";
constexpr const char* kIconBase = "gui/sixth_sense/icon_base.png";
constexpr const char* kSelected = "gui/sixth_sense/selected.png";
constexpr const char* kRarityImpossible = "gui/sixth_sense/rarity_5.png";
constexpr const char* kElementImpossible = "gui/sixth_sense/element_6.png";
constexpr const char* kElementZero = "gui/sixth_sense/element_0.png";
constexpr const char* kElementFire = "gui/sixth_sense/element_4_icon.png";

// The look the views are tested with: icons of 100 x 100, badges from levels 1, 5 and 10, a level cap
// of 10, banners of 600 x 120.
inline std::string settingsJson(const std::string& levelIcons = R"([
        {"level": 1, "path": "gui/number/digits.bss", "padding": 0},
        {"level": 5, "path": "gui/number/units.bss", "padding": 2},
        {"level": 10, "path": "gui/number/nine.bss", "padding": 4}])")
{
    // The json delimiter is needed because the text itself contains a parenthesis followed by a
    // quote, in "%s (%u/%u)", which would end a plain raw string. levelIcons is spliced in
    // unchecked, so it must be a complete JSON array; the two closing braces after it end the
    // settings object and the outer one.
    return std::string(R"json({"sixth_sense_ui_settings": {"target_rarity": 3, "max_level": 10,
        "disabled_color": {"r": 100, "g": 110, "b": 120},
        "status_normal_color": {"r": 250, "g": 250, "b": 250},
        "status_highlight_color": {"r": 0, "g": 250, "b": 0},
        "status_empty_color": {"r": 128, "g": 128, "b": 128},
        "status_empty_text": "---",
        "skill_name_format": "%s (%u/%u)",
        "skill_unreleased_text": "Locked",
        "background_setting": {"path": "gui/sixth_sense/background.png"},
        "group_banner_setting": {"scale": 1.0, "size": {"width": 600, "height": 120},
            "format": "gui/sixth_sense/banner/%s.png"},
        "element_settings": [{"id": 0, "path": "gui/sixth_sense/element_0.png"},
                             {"id": 4, "path": "gui/sixth_sense/element_4_icon.png"}],
        "item_icon_setting": {"background_path": "gui/sixth_sense/icon_bg.png",
            "background_material_format": "gui/sixth_sense/material/%s.png",
            "base_icon_path": "gui/sixth_sense/icon_base.png",
            "size": {"width": 100, "height": 100},
            "coin_icon": {"format": "gui/sixth_sense/coin/%03u_%03u_%03u.png", "anchor": {"top": 2, "left": 3}},
            "selected_icon": {"path": "gui/sixth_sense/selected.png", "anchor": {"top": 4, "right": 5}},
            "level_icon": {"anchor": {"bottom": 6, "right": 7}},
            "rarity_impossible_icon": [{"id": 5, "path": "gui/sixth_sense/rarity_5.png"}],
            "element_impossible_icon": [{"id": 6, "path": "gui/sixth_sense/element_6.png"}]},
        "level_icon_settings": )json") +
           levelIcons + "}}";
}

// The sixth-sense pictures as plain blocks of their own colours.
inline std::map<std::string, std::pair<engine::Size, engine::Color4B>> pictures()
{
    // Names with numbers are the settings' formats already filled in: coin/%03u_%03u_%03u.png with
    // 0, 0 and 7 gives coin/000_000_007.png. A test that uses another coin, material or banner id
    // needs its own entry here or in its package.
    return {
        {kBackground, {{256, 128}, {30, 40, 90, 255}}},
        {kIconBackground, {{100, 100}, {60, 60, 60, 255}}},
        {kIconBase, {{90, 90}, {140, 120, 80, 255}}},
        {kSelected, {{24, 24}, {255, 220, 0, 255}}},
        {kRarityImpossible, {{24, 24}, {220, 0, 0, 255}}},
        {kElementImpossible, {{24, 24}, {220, 0, 200, 255}}},
        {kElementZero, {{16, 16}, {200, 200, 200, 255}}},
        {kElementFire, {{16, 16}, {255, 80, 0, 255}}},
        {"gui/sixth_sense/coin/000_000_007.png", {{20, 20}, {240, 200, 40, 255}}},
        {"gui/sixth_sense/material/000_000_00009.png", {{90, 90}, {0, 90, 90, 255}}},
        {"gui/sixth_sense/banner/001_002_00003.png", {{600, 120}, {120, 30, 30, 255}}},
        {"gui/sixth_sense/banner/001_002_00004.png", {{600, 120}, {30, 120, 30, 255}}},
    };
}

// The equipment icon's fixtures with the sixth-sense tables and pictures, loaded settings and a window
// stack on the running scene.
class SixthSenseViewFixture : public equipmenttest::EquipmentGuiFixture {
protected:
    // This body runs before the base fixture's destructor, so the managers go while the base's own
    // state still exists. Windows are closed first, while the manager is still linked to the
    // scene.
    ~SixthSenseViewFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        jqv::gui::ActionFactory::terminate();
        jqv::LocalizeText::terminate();
    }

    // The package is taken by value, so the entries added here do not reach the caller's copy. The
    // defaults give empty filter and sort lists with only a fallback entry; a test can replace one
    // table's text and keep the others.
    void startViews(resourcetest::StorageContents package = resourcetest::StorageContents(),
                    const std::string& settings = settingsJson(),
                    const std::string& filterLabels =
                        R"({"sixth_sense_filter_labels": [], "default": {"name": "anything"}})",
                    const std::string& sortLabels =
                        R"({"sixth_sense_sort_labels": [], "default": {"name": "level", "mode": "less"}})")
    {
        numbersheets::addSheets(package);
        for (const auto& [path, look] : pictures()) {
            package.file(path, png(static_cast<int>(look.first.width), static_cast<int>(look.first.height),
                                   look.second));
        }
        const std::map<std::string, std::string> tables{{"sixth_sense_ui_settings", settings},
                                                        {"sixth_sense_filter_labels", filterLabels},
                                                        {"sixth_sense_sort_labels", sortLabels}};
        // Each table is stored and announced under slightly different spellings:
        // sixth_sense_ui_settings is packed as json_resource/sixth_sense_ui_settings.json and
        // listed with a leading "./".
        std::vector<std::string> paths;
        for (const auto& [name, text] : tables) {
            package.file("json_resource/" + name + ".json", text);
            paths.push_back("./json_resource/" + name + ".json");
        }
        // The order matters: the package must be complete before start receives it, and the table
        // paths are registered before loadSettings runs, so that the settings table is available
        // by then.
        start(package);
        jqv::LocalizeText::initialize(paths);
        jqv::sixth_sense::ui_common::loadSettings();
        jqv::gui::WindowManager::linkToRender(m_pRoot);
        jqv::gui::ActionFactory::initialize();
        // Messages from the start-up are dropped, so a test that searches the log finds only what
        // its own steps caused.
        log().clear();
    }
};

} // namespace sixthsenseview
