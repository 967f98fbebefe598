#pragma once

#include "quest/tutorial/TutorialLayers.h"
#include "tutorial/overlay/TutorialHUD.h"

#include "engine/base/RefPtr.h"

namespace jqv {

// The current scene's two tutorial layers: the field one in the scene's own coordinates and the UI
// one above the HUD, scaled to work in units of a 720-wide screen.
class TutorialHUDLayers : public TutorialLayers {
public:
    static constexpr float kScreenUnit = 720.0F;

    engine::Node* createTutorialLayer(bool flag) override;
    void removeTutorialLayer() override;
    engine::Node* createUITutorialLayer() override;
    void removeUITutorialLayer() override;
    void setTutorialMaskInfo(bool show, const engine::Rect& hole, std::uint8_t alpha) override;
    void setUITutorialMaskInfo(bool show, const engine::Rect& hole, std::uint8_t alpha) override;

    TutorialHUD* getFieldLayer() const { return m_pFieldLayer.get(); }
    TutorialHUD* getUILayer() const { return m_pUILayer.get(); }

private:
    engine::RefPtr<TutorialHUD> m_pFieldLayer;
    engine::RefPtr<TutorialHUD> m_pUILayer;
};

} // namespace jqv
