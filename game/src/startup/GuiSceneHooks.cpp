/*
 * Connects the toolkit and the HUD to process-wide hooks; uninstall undoes install in reverse
 * order, so the HUD link is first on and last off.
 */
#include "startup/GuiSceneHooks.h"

#include "base/indicator/IndicatorLayer.h"
#include "gui/IndicatorPictureMaker.h"
#include "gui/WindowManager.h"
#include "hud/HudSceneLink.h"
#include "system/scene/SceneManager.h"

#include <memory>

namespace jqv {

void GuiSceneHooks::install()
{
    HudSceneLink::install();
    indicator::IndicatorLayer::setPictures(std::make_shared<gui::IndicatorPictureMaker>());
    // The lambda captures nothing, so the hook depends on no object's lifetime.
    SceneManager::hooks().closeAllWindows = [] {
        gui::WindowManager::closeWindow(gui::WindowManager::kCloseAllMode_All);
    };
}

void GuiSceneHooks::uninstall()
{
    SceneManager::hooks().closeAllWindows = nullptr;
    indicator::IndicatorLayer::setPictures(nullptr);
    HudSceneLink::uninstall();
}

} // namespace jqv
