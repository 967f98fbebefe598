#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Layer;
}

namespace jqv {

namespace gui {
class Window;
}

// Carries a battle's layers until the battle scene takes them over: the base layer as its hidden
// child, and the UI windows inside a root window on the HUD's battle layer.
class BattleSceneHub : public engine::Node {
public:
    static BattleSceneHub* create();

    engine::Layer* getBaseLayer() const { return m_pBaseLayer.get(); }
    gui::Window* getRootWindow() const { return m_pRootWindow.get(); }
    gui::Window* getLowUIWindow() const { return m_pLowWindow.get(); }
    gui::Window* getHighUIWindow() const { return m_pHighWindow.get(); }
    bool isStitched() const { return m_stitched; }
    // The battle scene took the layers: the windows show from now on.
    void markStitched();
    // Takes the root window off the HUD.
    void close();

protected:
    BattleSceneHub() = default;
    ~BattleSceneHub() override = default;

private:
    bool initLayers();

    engine::RefPtr<engine::Layer> m_pBaseLayer;
    engine::RefPtr<gui::Window> m_pRootWindow;
    engine::RefPtr<gui::Window> m_pLowWindow;
    engine::RefPtr<gui::Window> m_pHighWindow;
    bool m_stitched = false;
};

} // namespace jqv
