#pragma once

#include <functional>

namespace engine {
class Layer;
class Node;
} // namespace engine

namespace jqv {

// What the subsystems drawn on the scene manager's layers hang on it: each is optional, and the
// manager calls those that are set at the moments and in the order of its layer structure and of
// its scene switch. The owners set them when they are initialised, before the manager is.
struct SceneManagerHooks {
    // The users of the full-size windows inside the HUD root, in the order they are created.
    enum class HudWindowUser {
        WindowManager,
        LayoutLayerFrontEffect,
        LayoutLayerBackEffect,
        LayoutLayerUITutorial,
        LayoutLayerFrontHUD,
        LayoutLayerBackHUD,
        LayoutLayerBG,
        LayoutLayerSideCover,
        LayoutLayerContinousMilestone,
        LayoutLayerSkitEvent,
        LayoutLayerDisplayEffect,
        LayoutLayerGestureEvent,
        NotifyWindow,
    };

    using LayerLink = std::function<void(engine::Layer* pLayer)>;
    // Creates a full-size window, adds it to the HUD root at the layer type and hands it to its user.
    using HudWindowLink = std::function<void(HudWindowUser user, int layerType)>;
    // The notify pop-ups' window (at the layer type in the HUD root) and their select layer.
    using NotifyLink = std::function<void(int layerType, engine::Layer* pSelectLayer)>;
    using Step = std::function<void()>;
    using BattleSceneHubFactory = std::function<engine::Node*()>;

    LayerLink linkHudRoot;
    HudWindowLink addHudWindow;
    NotifyLink linkNotifyWindow;

    // At every switch of scene: the windows close before the loading overlay goes away, the HUD
    // hides after it.
    Step closeAllWindows;
    Step hideHud;

    // When the manager is torn down.
    Step terminateNotify;

    BattleSceneHubFactory createBattleSceneHub;
};

} // namespace jqv
