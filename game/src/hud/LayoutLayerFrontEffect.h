#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

// Effects above the windows: the quest end wipe.
class LayoutLayerFrontEffect : public LayoutLayer {
public:
    static LayoutLayerFrontEffect& getInstance();

    // Ends a running end wipe before the layer empties.
    void renderClear() override;

private:
    LayoutLayerFrontEffect() = default;
};

} // namespace jqv
