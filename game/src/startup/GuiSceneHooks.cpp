#include "startup/GuiSceneHooks.h"

#include "gui/Anchor.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "system/object/CCMakeShared.h"
#include "system/scene/SceneManager.h"

#include "engine/scene/Layer.h"

namespace jqv {

namespace {

// Anchored to all four edges of the HUD root.
constexpr int kFullSize = static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kRight) |
                          static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kBottom);

} // namespace

engine::RefPtr<engine::Layer> GuiSceneHooks::s_pHudRoot;

void GuiSceneHooks::install()
{
    SceneManagerHooks& hooks = SceneManager::hooks();
    hooks.linkHudRoot = [](engine::Layer* pHudRoot) { s_pHudRoot = pHudRoot; };
    hooks.addHudWindow = [](SceneManagerHooks::HudWindowUser user, int layerType) {
        if (user == SceneManagerHooks::HudWindowUser::WindowManager) {
            linkWindowRoot(layerType);
        }
    };
    hooks.closeAllWindows = [] { gui::WindowManager::closeWindow(gui::WindowManager::kCloseAllMode_All); };
}

void GuiSceneHooks::uninstall()
{
    SceneManagerHooks& hooks = SceneManager::hooks();
    hooks.linkHudRoot = nullptr;
    hooks.addHudWindow = nullptr;
    hooks.closeAllWindows = nullptr;
    s_pHudRoot.reset();
}

void GuiSceneHooks::linkWindowRoot(int layerType)
{
    if (!s_pHudRoot) {
        return;
    }
    gui::Window* pWindowRoot = gui::Window::create();
    pWindowRoot->setAnchor(kFullSize);
    s_pHudRoot->addChild(pWindowRoot, layerType);
    gui::WindowManager::linkToRender(cc_make_shared(pWindowRoot));
}

} // namespace jqv
