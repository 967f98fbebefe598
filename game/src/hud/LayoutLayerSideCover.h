#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// The side cover beside the design area.
class LayoutLayerSideCover : public LayoutLayer {
public:
    static LayoutLayerSideCover& getInstance();

private:
    LayoutLayerSideCover() = default;
};

} // namespace jqv
