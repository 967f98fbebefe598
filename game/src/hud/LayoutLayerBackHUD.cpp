#include "hud/LayoutLayerBackHUD.h"

namespace jqv {

LayoutLayerBackHUD& LayoutLayerBackHUD::getInstance()
{
    static LayoutLayerBackHUD s_instance;
    return s_instance;
}

} // namespace jqv
