#pragma once

#include "hud/LayoutLayer.h"

#include "engine/base/RefPtr.h"

namespace jqv {

namespace gui {
class Component;
}

// The event scene that plays skit scripts over the HUD.
class LayoutLayerSkitEvent : public LayoutLayer {
public:
    static LayoutLayerSkitEvent& getInstance();

    // Holds and shows the scene; false when one is held already, the scene is null or there is no
    // target.
    bool addEventScene(gui::Component* pScene);
    void removeEventScene();
    // Null without a scene.
    gui::Component* getEventScene() const { return m_pEventScene.get(); }

    // Takes the event scene out before the layer empties.
    void renderClear() override;

private:
    LayoutLayerSkitEvent() = default;

    engine::RefPtr<gui::Component> m_pEventScene;
};

} // namespace jqv
