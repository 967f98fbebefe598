/*
 * Puts the shared side cover on its layer as default content and ends the cover at shut-down,
 * before the base class's terminate.
 */
#include "hud/LayoutLayerSideCover.h"

#include "hud/SideCover.h"

namespace jqv {

LayoutLayerSideCover& LayoutLayerSideCover::getInstance()
{
    static LayoutLayerSideCover s_instance;
    return s_instance;
}

void LayoutLayerSideCover::addDefault()
{
    addChildComponent(SideCover::getInstance());
}

void LayoutLayerSideCover::removeDefault()
{
    // Skipped without an initialized cover, so getInstance is not asked for one.
    if (SideCover::isInitialize()) {
        removeChildComponent(SideCover::getInstance());
    }
}

void LayoutLayerSideCover::terminate()
{
    SideCover::terminate();
    LayoutLayer::terminate();
}

} // namespace jqv
