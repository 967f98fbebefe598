#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// The front HUD, over the windows.
class LayoutLayerFrontHUD : public LayoutLayer {
public:
    static LayoutLayerFrontHUD& getInstance();

private:
    LayoutLayerFrontHUD() = default;
};

} // namespace jqv
