/*
 * Hangs the back HUD in this layer and takes it out again, on request or at termination.
 */
#include "hud/LayoutLayerBackHUD.h"

#include "hud/DefaultBackHUD.h"

namespace jqv {

LayoutLayerBackHUD& LayoutLayerBackHUD::getInstance()
{
    static LayoutLayerBackHUD s_instance;
    return s_instance;
}

void LayoutLayerBackHUD::addDefault()
{
    // A HUD that already has a parent is left where it is, so repeated calls do not add it twice.
    if (DefaultBackHUD* pHud = DefaultBackHUD::getInstance(); pHud && !pHud->getParent()) {
        addChildComponent(pHud);
    }
}

void LayoutLayerBackHUD::removeDefault()
{
    if (DefaultBackHUD::isInitialize()) {
        removeChildComponent(DefaultBackHUD::getInstance());
    }
}

void LayoutLayerBackHUD::terminate()
{
    DefaultBackHUD::terminate();
    LayoutLayer::terminate();
}

} // namespace jqv
