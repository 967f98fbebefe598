#pragma once

#include "engine/base/RefPtr.h"

namespace engine {
class Layer;
}

namespace jqv {

// Hangs the GUI toolkit on the scene manager's hooks: the window manager's windows go into a full-size
// window at their layer of the HUD root, and every scene change closes all windows. Installed before
// the scene manager is initialised.
class GuiSceneHooks {
public:
    GuiSceneHooks() = delete;

    static void install();
    // Takes the hooks off again and lets go of the HUD root.
    static void uninstall();

private:
    static void linkWindowRoot(int layerType);

    static engine::RefPtr<engine::Layer> s_pHudRoot;
};

} // namespace jqv
