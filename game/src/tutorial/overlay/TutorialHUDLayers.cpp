/*
 * Creates, holds and removes the two tutorial layers and passes mask settings on to them. The
 * create calls only return the layer; attaching it is left to the caller.
 */
#include "tutorial/overlay/TutorialHUDLayers.h"

#include "hud/LayoutLayerUITutorial.h"
#include "tutorial/overlay/TutorialHUD.h"

#include "engine/loop/Director.h"

namespace jqv {

engine::Node* TutorialHUDLayers::createTutorialLayer(bool flag)
{
    // Lets go of the former layer before the new one is made.
    m_pFieldLayer = nullptr;
    m_pFieldLayer = TutorialHUD::create(flag);
    return m_pFieldLayer.get();
}

void TutorialHUDLayers::removeTutorialLayer()
{
    if (m_pFieldLayer) {
        m_pFieldLayer->removeFromParent(true);
    }
    m_pFieldLayer = nullptr;
}

engine::Node* TutorialHUDLayers::createUITutorialLayer()
{
    m_pUILayer = nullptr;
    m_pUILayer = TutorialHUD::create(false);
    if (m_pUILayer) {
        // Cancels the arrows' own screen factor: at a width of 1080 the layer's 0.667 times the
        // arrow's 1.5 gives 1.
        m_pUILayer->setScale(kScreenUnit / engine::Director::getInstance().getWinSize().width);
    }
    return m_pUILayer.get();
}

void TutorialHUDLayers::removeUITutorialLayer()
{
    if (m_pUILayer) {
        // This layer is taken out through the UI tutorial layout, whereas the field layer leaves
        // whatever parent it has.
        LayoutLayerUITutorial::getInstance().removeChildComponent(m_pUILayer.get());
    }
    m_pUILayer = nullptr;
}

void TutorialHUDLayers::setTutorialMaskInfo(bool show, const engine::Rect& hole, std::uint8_t alpha)
{
    // Without a layer the settings are dropped, not kept for one created later.
    if (m_pFieldLayer) {
        m_pFieldLayer->setMaskInfo(show, hole, alpha);
    }
}

void TutorialHUDLayers::setUITutorialMaskInfo(bool show, const engine::Rect& hole, std::uint8_t alpha)
{
    if (m_pUILayer) {
        m_pUILayer->setMaskInfo(show, hole, alpha);
    }
}

} // namespace jqv
