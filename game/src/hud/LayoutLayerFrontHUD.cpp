#include "hud/LayoutLayerFrontHUD.h"

namespace jqv {

LayoutLayerFrontHUD& LayoutLayerFrontHUD::getInstance()
{
    static LayoutLayerFrontHUD s_instance;
    return s_instance;
}

} // namespace jqv
