/*
 * Empties the effect layer and drops the tap marker pointer, which must not outlast the nodes
 * removed here.
 */
#include "hud/LayoutLayerDisplayEffect.h"

#include "gui/Component.h"

namespace jqv {

LayoutLayerDisplayEffect& LayoutLayerDisplayEffect::getInstance()
{
    static LayoutLayerDisplayEffect s_instance;
    return s_instance;
}

void LayoutLayerDisplayEffect::renderClear()
{
    if (gui::Component* pTarget = getTarget()) {
        pTarget->removeAllChildren();
    }
    m_pTouchEffect = nullptr;
    LayoutLayer::renderClear();
}

} // namespace jqv
