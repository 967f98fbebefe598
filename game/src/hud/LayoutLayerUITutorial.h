#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// The tutorial overlays that point at HUD parts.
class LayoutLayerUITutorial : public LayoutLayer {
public:
    static LayoutLayerUITutorial& getInstance();

private:
    LayoutLayerUITutorial() = default;
};

} // namespace jqv
