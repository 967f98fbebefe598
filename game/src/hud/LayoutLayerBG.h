#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// The default background behind the windows.
class LayoutLayerBG : public LayoutLayer {
public:
    static LayoutLayerBG& getInstance();

private:
    LayoutLayerBG() = default;
};

} // namespace jqv
