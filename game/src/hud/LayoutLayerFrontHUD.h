#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// The front HUD, over the windows.
class LayoutLayerFrontHUD : public LayoutLayer {
public:
    static LayoutLayerFrontHUD& getInstance();

    // Lets the front HUD go with the layer.
    void terminate() override;

private:
    LayoutLayerFrontHUD() = default;
};

} // namespace jqv
