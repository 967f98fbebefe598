/*
 * Keeps at most one quest intermission HUD, with a reference of its own beside the layer's child
 * link so that it can be found and removed later.
 */
#include "hud/LayoutLayerBackEffect.h"

#include "gui/Component.h"
#include "hud/port/QuestWindowsPort.h"

namespace jqv {

LayoutLayerBackEffect& LayoutLayerBackEffect::getInstance()
{
    static LayoutLayerBackEffect s_instance;
    return s_instance;
}

void LayoutLayerBackEffect::addQuestIntermissionHUD()
{
    if (m_pQuestIntermissionHUD) {
        return;
    }
    m_pQuestIntermissionHUD = FeaturePorts::get<QuestWindowsPort>().createQuestIntermissionHUD();
    addChildComponent(m_pQuestIntermissionHUD.get());
}

void LayoutLayerBackEffect::deleteQuestIntermissionHUD()
{
    if (!m_pQuestIntermissionHUD || !m_pQuestIntermissionHUD->getParent()) {
        return;
    }
    removeChildComponent(m_pQuestIntermissionHUD.get());
    m_pQuestIntermissionHUD.reset();
}

void LayoutLayerBackEffect::terminate()
{
    // The layer is emptied while the HUD is still held, so it is detached before this reference
    // goes.
    LayoutLayer::terminate();
    m_pQuestIntermissionHUD.reset();
}

} // namespace jqv
