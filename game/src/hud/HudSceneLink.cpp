/*
 * Connects the HUD to scene changes through static functions placed in the scene manager's hooks.
 * linkHudRoot gives the layout manager its root; addHudWindow and linkNotifyWindow hang anchored
 * windows under that root and pass each to the code that draws in it, so the root has to be linked
 * first. No state is kept here, and the order of the calls is the scene manager's to keep.
 */
#include "hud/HudSceneLink.h"

#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/HUDLayer.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayer.h"
#include "hud/LayoutLayers.h"
#include "hud/NotifyWindow.h"
#include "system/scene/SceneManager.h"

#include "engine/scene/Layer.h"

namespace jqv {

namespace {

// Anchored to all four edges of the HUD root.
constexpr int kFullSize = static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kRight) |
                          static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kBottom);

// The layer type becomes the window's local z under the root, so a window at 7 draws over one at
// 5.
std::shared_ptr<gui::Component> addFullSizeWindow(int layerType)
{
    std::shared_ptr<gui::Component> pWindow = cc_make_shared<gui::Component>(gui::Window::create());
    pWindow->setAnchor(kFullSize);
    HUDLayoutManager::add(pWindow, static_cast<HUDLayoutManager::LayerType>(layerType));
    return pWindow;
}

} // namespace

void HudSceneLink::install()
{
    SceneManagerHooks& hooks = SceneManager::hooks();
    hooks.linkHudRoot = &HudSceneLink::linkHudRoot;
    hooks.addHudWindow = &HudSceneLink::addHudWindow;
    hooks.linkNotifyWindow = &HudSceneLink::linkNotifyWindow;
    hooks.hideHud = &HudSceneLink::hideHud;
    hooks.terminateNotify = &NotifyWindow::terminate;
}

// Clears the same five hooks that install sets; a hook added there needs its line here too, or it
// would go on pointing into the HUD.
void HudSceneLink::uninstall()
{
    SceneManagerHooks& hooks = SceneManager::hooks();
    hooks.linkHudRoot = nullptr;
    hooks.addHudWindow = nullptr;
    hooks.linkNotifyWindow = nullptr;
    hooks.hideHud = nullptr;
    hooks.terminateNotify = nullptr;
}

void HudSceneLink::linkHudRoot(engine::Layer* pHudRoot)
{
    HUDLayer* pRoot = HUDLayer::create();
    pHudRoot->addChild(pRoot);
    HUDLayoutManager::linkToRender(cc_make_shared<gui::Component>(pRoot));
}

void HudSceneLink::addHudWindow(SceneManagerHooks::HudWindowUser user, int layerType)
{
    std::shared_ptr<gui::Component> pWindow = addFullSizeWindow(layerType);
    // The window manager takes its window directly; other users get theirs through their layout
    // layer. For a user without one, the window has still been added but nothing is rendered into
    // it.
    if (user == SceneManagerHooks::HudWindowUser::WindowManager) {
        gui::WindowManager::linkToRender(pWindow);
    } else if (LayoutLayer* pLayer = LayoutLayers::forUser(user)) {
        pLayer->render(pWindow);
    }
}

void HudSceneLink::hideHud()
{
    HUDLayoutManager::setVisible(false);
}

void HudSceneLink::linkNotifyWindow(int layerType, engine::Layer* pSelectLayer)
{
    std::shared_ptr<gui::Component> pWindow = addFullSizeWindow(layerType);
    // Sized now: the notify layers take the window's size when they are made.
    pWindow->applyToTransformFromAnchor();
    HUDLayer* pSystemHost = HUDLayer::create();
    pSelectLayer->addChild(pSystemHost);
    NotifyWindow::initialize(pWindow.get(), pSystemHost);
}

} // namespace jqv
