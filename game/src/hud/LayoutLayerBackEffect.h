#pragma once

#include "hud/LayoutLayer.h"

#include "engine/base/RefPtr.h"

namespace jqv {

namespace gui {
class Component;
}

// Effects behind the back HUD: the quest intermission HUD.
class LayoutLayerBackEffect : public LayoutLayer {
public:
    static LayoutLayerBackEffect& getInstance();

    // Creates and adds the intermission HUD unless one is held.
    void addQuestIntermissionHUD();
    // Lets go of the held HUD only when it still hangs in the layer.
    void deleteQuestIntermissionHUD();
    gui::Component* getQuestIntermissionHUD() const { return m_pQuestIntermissionHUD.get(); }

    // Lets go of the intermission HUD too, so nothing of the engine outlives shut-down.
    void terminate() override;

private:
    LayoutLayerBackEffect() = default;

    engine::RefPtr<gui::Component> m_pQuestIntermissionHUD;
};

} // namespace jqv
