/*
 * Ends the quest end wipe whenever the layer is emptied, which includes a change of target and
 * termination.
 */
#include "hud/LayoutLayerFrontEffect.h"

#include "hud/port/StoryPort.h"

namespace jqv {

LayoutLayerFrontEffect& LayoutLayerFrontEffect::getInstance()
{
    static LayoutLayerFrontEffect s_instance;
    return s_instance;
}

void LayoutLayerFrontEffect::renderClear()
{
    FeaturePorts::get<StoryPort>().terminateQuestEndWipeEffect();
    LayoutLayer::renderClear();
}

} // namespace jqv
