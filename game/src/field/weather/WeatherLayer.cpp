/*
 * Holds effect nodes and, when it leaves the scene, drops those that are no longer current.
 */
#include "field/weather/WeatherLayer.h"

#include "engine/base/RefPtr.h"

namespace jqv {

WeatherLayer* WeatherLayer::create()
{
    auto* pLayer = new WeatherLayer;
    return engine::finishCreate(pLayer, pLayer->init());
}

void WeatherLayer::onExit()
{
    dumpRemovableWeathers();
    engine::Node::onExit();
}

void WeatherLayer::dumpRemovableWeathers()
{
    if (getChildrenCount() == 0) {
        return;
    }
    // The reference keeps the current effect alive between removeChild and addChild. It goes back
    // with its z order and tag, so a lookup by tag still finds it.
    const engine::RefPtr<engine::Node> pCurrent(getChildByTag(kCurrentEffectTag));
    if (pCurrent) {
        removeChild(pCurrent.get(), false);
    }
    removeAllChildren(true);
    if (pCurrent) {
        addChild(pCurrent.get(), pCurrent->getLocalZOrder(), kCurrentEffectTag);
    }
}

} // namespace jqv
