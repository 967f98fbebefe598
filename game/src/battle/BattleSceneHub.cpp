/*
 * Builds the layers a battle draws into before its scene exists, and keeps them hidden until the
 * scene takes them. The root window goes onto the HUD and holds the low and high windows;
 * markStitched later shows all three, and close takes the root off again.
 */
#include "battle/BattleSceneHub.h"

#include "base/object/CCMakeShared.h"
#include "gui/Window.h"
#include "hud/HUDLayoutManager.h"

#include "engine/scene/Layer.h"

namespace jqv {

namespace {

constexpr int kLowWindowZ = 0;
// The gap leaves z 1 free between the two windows.
constexpr int kHighWindowZ = 2;

} // namespace

BattleSceneHub* BattleSceneHub::create()
{
    auto* pHub = new BattleSceneHub();
    return engine::finishCreate(pHub, pHub->initLayers());
}

bool BattleSceneHub::initLayers()
{
    m_pBaseLayer = engine::Layer::create();
    m_pRootWindow = gui::Window::create();
    m_pLowWindow = gui::Window::create();
    m_pHighWindow = gui::Window::create();
    if (!m_pBaseLayer || !m_pRootWindow || !m_pLowWindow || !m_pHighWindow) {
        return false;
    }
    addChild(m_pBaseLayer.get());
    m_pBaseLayer->setVisible(false);
    if (HUDLayoutManager::isInitialized()) {
        HUDLayoutManager::add(cc_make_shared(m_pRootWindow.get()), HUDLayoutManager::kLayerType_Battle);
    }
    // Cancels the parent's scale, so a parent at 0.5 gives the root 2.0 and a net scale of 1. The
    // root has no parent when the HUD manager is not initialized, and a zero scale cannot be
    // inverted.
    if (const engine::Node* pParent = m_pRootWindow->getParent(); pParent && pParent->getScale() != 0.0f) {
        m_pRootWindow->setScale(1.0f / pParent->getScale());
    }
    m_pRootWindow->setVisible(false);
    m_pRootWindow->addChildComponent(m_pLowWindow.get(), kLowWindowZ);
    m_pLowWindow->setVisible(false);
    m_pRootWindow->addChildComponent(m_pHighWindow.get(), kHighWindowZ);
    m_pHighWindow->setVisible(false);
    return true;
}

void BattleSceneHub::markStitched()
{
    for (gui::Window* pWindow : {m_pRootWindow.get(), m_pLowWindow.get(), m_pHighWindow.get()}) {
        pWindow->setVisible(true);
    }
    m_stitched = true;
}

void BattleSceneHub::close()
{
    // The parent check makes a second close, or one on a root never added, do nothing.
    if (HUDLayoutManager::isInitialized() && m_pRootWindow->getParent()) {
        HUDLayoutManager::remove(cc_make_shared(m_pRootWindow.get()));
    }
}

} // namespace jqv
