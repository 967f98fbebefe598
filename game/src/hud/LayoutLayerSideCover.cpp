#include "hud/LayoutLayerSideCover.h"

namespace jqv {

LayoutLayerSideCover& LayoutLayerSideCover::getInstance()
{
    static LayoutLayerSideCover s_instance;
    return s_instance;
}

} // namespace jqv
