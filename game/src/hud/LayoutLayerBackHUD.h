#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// The back HUD, under the windows.
class LayoutLayerBackHUD : public LayoutLayer {
public:
    static LayoutLayerBackHUD& getInstance();

    // The back HUD is its default content; terminating lets go of it.
    void addDefault() override;
    void removeDefault() override;
    void terminate() override;

private:
    LayoutLayerBackHUD() = default;
};

} // namespace jqv
