#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// The side cover beside the design area.
class LayoutLayerSideCover : public LayoutLayer {
public:
    static LayoutLayerSideCover& getInstance();

    // The side cover is its default content; terminating lets go of it.
    void addDefault() override;
    void removeDefault() override;
    void terminate() override;

private:
    LayoutLayerSideCover() = default;
};

} // namespace jqv
