/*
 * Keeps at most one event scene, both as a child of the layer and in m_pEventScene; the two are
 * set and dropped together.
 */
#include "hud/LayoutLayerSkitEvent.h"

#include "gui/Component.h"

namespace jqv {

LayoutLayerSkitEvent& LayoutLayerSkitEvent::getInstance()
{
    static LayoutLayerSkitEvent s_instance;
    return s_instance;
}

bool LayoutLayerSkitEvent::addEventScene(gui::Component* pScene)
{
    // The checks run in this order, so a refused add leaves the slot empty.
    if (m_pEventScene || !pScene || !addChildComponent(pScene)) {
        return false;
    }
    m_pEventScene = pScene;
    return true;
}

void LayoutLayerSkitEvent::removeEventScene()
{
    if (!m_pEventScene) {
        return;
    }
    removeChildComponent(m_pEventScene.get());
    m_pEventScene.reset();
}

void LayoutLayerSkitEvent::renderClear()
{
    removeEventScene();
    LayoutLayer::renderClear();
}

} // namespace jqv
