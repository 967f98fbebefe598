#include "startup/GuiSceneHooks.h"

#include "gui/WindowManager.h"
#include "hud/HudSceneLink.h"
#include "system/scene/SceneManager.h"

namespace jqv {

void GuiSceneHooks::install()
{
    HudSceneLink::install();
    SceneManager::hooks().closeAllWindows = [] {
        gui::WindowManager::closeWindow(gui::WindowManager::kCloseAllMode_All);
    };
}

void GuiSceneHooks::uninstall()
{
    SceneManager::hooks().closeAllWindows = nullptr;
    HudSceneLink::uninstall();
}

} // namespace jqv
