#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// The front HUD, over the windows.
class LayoutLayerFrontHUD : public LayoutLayer {
public:
    static LayoutLayerFrontHUD& getInstance();

    // The front HUD is its default content; terminating lets go of it.
    void addDefault() override;
    void removeDefault() override;
    void terminate() override;

private:
    LayoutLayerFrontHUD() = default;
};

} // namespace jqv
