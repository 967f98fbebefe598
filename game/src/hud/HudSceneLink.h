#pragma once

#include "system/scene/SceneManagerHooks.h"

namespace engine {
class Layer;
}

namespace jqv {

// Hangs the HUD on the scene manager's hooks: the HUD root, a full-size window for each layer (the
// window stack's among them), and the notify pop-ups' hosts; the HUD hides at every switch of scene
// until the new scene shows it.
// Installed before the scene manager is initialised.
class HudSceneLink {
public:
    HudSceneLink() = delete;

    static void install();
    // Takes the hooks off again.
    static void uninstall();

private:
    static void linkHudRoot(engine::Layer* pHudRoot);
    static void addHudWindow(SceneManagerHooks::HudWindowUser user, int layerType);
    // The pop-up host at the layer type inside the HUD, the system host on the select layer beside it.
    static void linkNotifyWindow(int layerType, engine::Layer* pSelectLayer);
    static void hideHud();
};

} // namespace jqv
