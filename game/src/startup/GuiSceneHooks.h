#pragma once

namespace jqv {

// Hangs the GUI toolkit and the HUD on the scene manager's hooks: the HUD builds its root and the
// full-size windows of its layers (the window manager's among them), and every scene change closes
// all windows; the network and patch indicators draw their pictures with the toolkit. Installed before the
// scene manager is initialised.
class GuiSceneHooks {
public:
    GuiSceneHooks() = delete;

    static void install();
    // Takes the hooks off again.
    static void uninstall();
};

} // namespace jqv
