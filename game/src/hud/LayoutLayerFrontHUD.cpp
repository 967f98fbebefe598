#include "hud/LayoutLayerFrontHUD.h"

#include "hud/DefaultFrontHUD.h"

namespace jqv {

LayoutLayerFrontHUD& LayoutLayerFrontHUD::getInstance()
{
    static LayoutLayerFrontHUD s_instance;
    return s_instance;
}

void LayoutLayerFrontHUD::terminate()
{
    LayoutLayer::terminate();
    DefaultFrontHUD::terminate();
}

} // namespace jqv
