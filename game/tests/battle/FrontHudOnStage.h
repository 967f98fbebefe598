#pragma once

#include "../gui/NumberSheets.h"
#include "../resource/ResourceFixtures.h"

#include "gui/Component.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/InformationBar.h"
#include "system/localize/LocalizeText.h"

#include "engine/lua/LuaEngine.h"
#include "engine/math/Color4B.h"
#include "engine/scene/Node.h"
#include "engine/testing/PictureFiles.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace battletest {

// The real front HUD of a battle over the HUD's fixture layouts: its files go into the bout's
// package, and once the package is in place `show` puts the HUD on the stage.
class FrontHudOnStage {
public:
    FrontHudOnStage()
    {
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
    }

    ~FrontHudOnStage()
    {
        jqv::DefaultFrontHUD::terminate();
        if (m_pRoot) {
            m_pRoot->removeFromParent(true);
        }
        jqv::LocalizeText::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    FrontHudOnStage(const FrontHudOnStage&) = delete;
    FrontHudOnStage& operator=(const FrontHudOnStage&) = delete;

    static void addFiles(resourcetest::StorageContents& package)
    {
        numbersheets::addSheets(package);
        const std::string grey = png(engine::Color4B(200, 200, 200, 255));
        package.file(jqv::InformationBar::kLayoutFile, layout("InformationBar"))
            .file("gui/HUD/LimitTimer.lua", layout("LimitTimer"))
            .file("gui/menu/menu_selector.lua", layout("menu_selector"));
        for (const char* pPath :
             {"gui/HUD/field_button.png", "gui/HUD/field_cover.png", "gui/HUD/field_time.png",
              "gui/HUD/field_time_bg.png", "gui/HUD/field_time_sec.png", "gui/HUD/field_time_min.png",
              "gui/HUD/jobname/field_parameter_job_007.png",
              "gui/HUD/jobcolor/field_parameter_parts_007.png"}) {
            package.file(pPath, grey);
        }
    }

    // The HUD under a root of its own on `parent`, at `scale`; null when it cannot be made.
    jqv::DefaultFrontHUD* show(engine::Node& parent, float scale)
    {
        jqv::DefaultFrontHUD* pHud = jqv::DefaultFrontHUD::getInstance();
        if (!pHud) {
            return nullptr;
        }
        m_pRoot = jqv::gui::Component::create();
        parent.addChild(m_pRoot.get(), 2);
        m_pRoot->addChildComponent(pHud);
        pHud->setScale(scale);
        return pHud;
    }

private:
    static std::string layout(const std::string& name)
    {
        std::ifstream in(std::string(VARDEL_HUD_LAYOUT_DIR) + "/" + name + ".lua");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::string png(const engine::Color4B& color)
    {
        constexpr int kSide = 16;
        std::vector<std::uint8_t> pixels;
        for (int k = 0; k < kSide * kSide; ++k) {
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        }
        const std::vector<std::uint8_t> bytes = engine::testing::encodePng(kSide, kSide, pixels);
        return std::string(bytes.begin(), bytes.end());
    }

    engine::RefPtr<jqv::gui::Component> m_pRoot;
};

} // namespace battletest
