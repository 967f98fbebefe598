#include "hud/LayoutLayerBG.h"

namespace jqv {

LayoutLayerBG& LayoutLayerBG::getInstance()
{
    static LayoutLayerBG s_instance;
    return s_instance;
}

} // namespace jqv
