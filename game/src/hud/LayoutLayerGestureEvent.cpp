/*
 * Hangs the shared gesture event layer in this HUD layer and takes it out again.
 */
#include "hud/LayoutLayerGestureEvent.h"

#include "hud/GestureEventLayer.h"

namespace jqv {

LayoutLayerGestureEvent& LayoutLayerGestureEvent::getInstance()
{
    static LayoutLayerGestureEvent s_instance;
    return s_instance;
}

void LayoutLayerGestureEvent::addDefault()
{
    addChildComponent(GestureEventLayer::getInstance());
}

void LayoutLayerGestureEvent::removeDefault()
{
    // Without this test, removal would call getInstance() even for a gesture layer not
    // initialized.
    if (GestureEventLayer::isInitialize()) {
        removeChildComponent(GestureEventLayer::getInstance());
    }
}

void LayoutLayerGestureEvent::terminate()
{
    GestureEventLayer::terminate();
    LayoutLayer::terminate();
}

} // namespace jqv
