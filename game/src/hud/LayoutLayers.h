#pragma once

#include "system/scene/SceneManagerHooks.h"

namespace jqv {

class LayoutLayer;

// The layout layers as one set: which layer each HUD window of the scene manager feeds, and the
// start-up, shut-down and game-component steps that run over all of them.
class LayoutLayers {
public:
    LayoutLayers() = delete;

    // Null for the users that are no layout layer (the window stack and the notify pop-ups).
    static LayoutLayer* forUser(SceneManagerHooks::HudWindowUser user);

    static bool initialize();
    // Clears every layer and lets go of its target.
    static void terminate();

    // The default contents, once the game components are up after login.
    static void addGameComponents();
    // When the game components go away.
    static void clearGameComponents();
};

} // namespace jqv
