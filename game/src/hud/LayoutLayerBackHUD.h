#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// The back HUD, under the windows.
class LayoutLayerBackHUD : public LayoutLayer {
public:
    static LayoutLayerBackHUD& getInstance();

private:
    LayoutLayerBackHUD() = default;
};

} // namespace jqv
