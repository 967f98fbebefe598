/*
 * Hangs the shared default background in this layer and takes it out again.
 */
#include "hud/LayoutLayerBG.h"

#include "hud/DefaultBG.h"

namespace jqv {

LayoutLayerBG& LayoutLayerBG::getInstance()
{
    static LayoutLayerBG s_instance;
    return s_instance;
}

void LayoutLayerBG::addDefault()
{
    addChildComponent(DefaultBG::getInstance());
}

void LayoutLayerBG::removeDefault()
{
    // Asked first, so that removal does not call getInstance() for a background not initialized.
    if (DefaultBG::isInitialize()) {
        removeChildComponent(DefaultBG::getInstance());
    }
}

void LayoutLayerBG::terminate()
{
    DefaultBG::terminate();
    LayoutLayer::terminate();
}

} // namespace jqv
