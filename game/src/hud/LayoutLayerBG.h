#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// The default background behind the windows.
class LayoutLayerBG : public LayoutLayer {
public:
    static LayoutLayerBG& getInstance();

    // The default background is its default content; terminating lets go of it.
    void addDefault() override;
    void removeDefault() override;
    void terminate() override;

private:
    LayoutLayerBG() = default;
};

} // namespace jqv
