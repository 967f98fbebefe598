#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// The invisible tap areas of the field.
class LayoutLayerGestureEvent : public LayoutLayer {
public:
    static LayoutLayerGestureEvent& getInstance();

private:
    LayoutLayerGestureEvent() = default;
};

} // namespace jqv
