#pragma once

#include "../hud/FrontHudFiles.h"

#include "gui/Component.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "hud/DefaultFrontHUD.h"
#include "system/localize/LocalizeText.h"

#include "engine/lua/LuaEngine.h"
#include "engine/scene/Node.h"

namespace battletest {

// The real front HUD of a battle over the HUD's fixture layouts: its files (`hudfiles::addFrontHud`) go
// into the bout's package, and once the package is in place `show` puts the HUD on the stage.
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
    engine::RefPtr<jqv::gui::Component> m_pRoot;
};

} // namespace battletest
