#pragma once

#include "../gui/NumberSheets.h"
#include "../resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "gui/Window.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/HUDLayoutManager.h"
#include "hud/InformationBar.h"
#include "hud/LayoutLayerFrontHUD.h"

#include "engine/testing/PictureFiles.h"
#include "testing/files/SourcePath.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The front HUD's files for a test that opens its windows over the HUD: the number sheets, the HUD's
// fixture layouts of the information bar, its limit timer and the menu selector, and a grey picture for
// each of the bar's pictures (VARDEL_HUD_LAYOUT_DIR names the layouts' folder); and the front HUD's start
// in its layer of the HUD root.
namespace hudfiles {

inline std::string layout(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_HUD_LAYOUT_DIR) + "/" + name + ".lua");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline resourcetest::StorageContents& addFrontHud(resourcetest::StorageContents& package)
{
    numbersheets::addSheets(package)
        .file(jqv::InformationBar::kLayoutFile, layout("InformationBar"))
        .file("gui/HUD/LimitTimer.lua", layout("LimitTimer"))
        .file("gui/menu/menu_selector.lua", layout("menu_selector"));
    constexpr int kSide = 20;
    std::vector<std::uint8_t> pixels;
    for (int at = 0; at < kSide * kSide; ++at) {
        pixels.insert(pixels.end(), {90, 90, 90, 255});
    }
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(kSide, kSide, pixels);
    const std::string grey(bytes.begin(), bytes.end());
    for (const char* picture :
         {"field_button", "field_cover", "field_time", "field_time_bg", "field_time_sec", "field_time_min",
          "jobname/field_parameter_job_007", "jobcolor/field_parameter_parts_007"}) {
        package.file(std::string("gui/HUD/") + picture + ".png", grey);
    }
    return package;
}

// As the in-game start makes it: the layer's window, pinned to the HUD root's four edges, in the
// root's front HUD layer, then the layer's default HUD in it. The layer's window; the front HUD is
// there when `DefaultFrontHUD::isInitialize()` holds.
inline std::shared_ptr<jqv::gui::Component> startFrontHud()
{
    auto pLayerWindow = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
    pLayerWindow->setAnchor(15);
    jqv::HUDLayoutManager::add(pLayerWindow, jqv::HUDLayoutManager::kLayerType_FrontHUD);
    jqv::LayoutLayerFrontHUD& layer = jqv::LayoutLayerFrontHUD::getInstance();
    layer.render(pLayerWindow);
    layer.addDefault();
    return pLayerWindow;
}

} // namespace hudfiles
