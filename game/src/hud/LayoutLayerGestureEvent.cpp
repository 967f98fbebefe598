#include "hud/LayoutLayerGestureEvent.h"

namespace jqv {

LayoutLayerGestureEvent& LayoutLayerGestureEvent::getInstance()
{
    static LayoutLayerGestureEvent s_instance;
    return s_instance;
}

} // namespace jqv
