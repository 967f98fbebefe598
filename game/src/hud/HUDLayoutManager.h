#pragma once

#include "engine/math/Size.h"

#include <memory>

namespace jqv {

namespace gui {
class Component;
}

// The one root that everything in front of a scene's own content hangs under. The layer type is the
// child's local z under the root, so the table below fixes the drawing order of the whole HUD. Main
// thread only.
class HUDLayoutManager {
public:
    enum LayerType : int {
        kLayerType_Battle = 1,
        kLayerType_Chat = 2,
        kLayerType_GestureEvent = 3,
        kLayerType_BackEffect = 4,
        kLayerType_BackHUD = 5,
        kLayerType_BG = 6,
        kLayerType_Window = 7,
        kLayerType_SideCover = 8,
        kLayerType_FrontEffect = 9,
        kLayerType_FrontHUD = 10,
        kLayerType_UITutorial = 11,
        kLayerType_ContinousMilestone = 12,
        kLayerType_SkitEvent = 13,
        kLayerType_DisplayEffect = 14,
        kLayerType_Notify = 15,
    };

    // How long a layer takes to fade in or out.
    static constexpr float kFadeDuration = 0.1f;
    // The tag of a layer's running fade, so a new fade replaces it instead of racing it.
    static constexpr int kFadeActionTag = 0x4855;

    // Always true; a second call keeps the existing manager.
    static bool initialize();
    static void terminate();
    static bool isInitialized() { return s_pInstance != nullptr; }

    // Ignored before `initialize` or with an empty root.
    static void linkToRender(std::shared_ptr<gui::Component> pRoot);
    static void unlinkToRender();
    // Null before `linkToRender`.
    static gui::Component* getRoot();

    // A child that already has a parent is refused with an assertion log line.
    static void add(const std::shared_ptr<gui::Component>& pChild, LayerType type);
    static void remove(const std::shared_ptr<gui::Component>& pChild);
    // Every child at the layer type.
    static void remove(LayerType type);

    // The root's size in points; zero before `linkToRender`.
    static engine::Size renderSize();
    static void setVisible(bool visible);
    // Shows or hides, with a fade, every layer below the type.
    static void setFadeToTargetLayerLess(bool show, LayerType type);

private:
    HUDLayoutManager() = default;

    std::shared_ptr<gui::Component> m_pRoot;

    static std::unique_ptr<HUDLayoutManager> s_pInstance;
};

} // namespace jqv
