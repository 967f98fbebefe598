/*
 * Hangs the front HUD in this layer unless it already has a parent, and takes it out again.
 */
#include "hud/LayoutLayerFrontHUD.h"

#include "hud/DefaultFrontHUD.h"

namespace jqv {

LayoutLayerFrontHUD& LayoutLayerFrontHUD::getInstance()
{
    static LayoutLayerFrontHUD s_instance;
    return s_instance;
}

void LayoutLayerFrontHUD::addDefault()
{
    if (DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance(); pHud && !pHud->getParent()) {
        addChildComponent(pHud);
    }
}

void LayoutLayerFrontHUD::removeDefault()
{
    if (DefaultFrontHUD::isInitialize()) {
        removeChildComponent(DefaultFrontHUD::getInstance());
    }
}

void LayoutLayerFrontHUD::terminate()
{
    // The layer is emptied first, so the HUD is out of the container before its own termination.
    LayoutLayer::terminate();
    DefaultFrontHUD::terminate();
}

} // namespace jqv
