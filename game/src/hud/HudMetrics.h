#pragma once

#include "gui/port/HudMetricsPort.h"

namespace jqv {

// What the GUI toolkit's widgets read of the HUD: its layout root, its menu content windows and its
// notice pop-ups.
class HudMetrics : public HudMetricsPort {
public:
    engine::Size renderSize() override;
    // The menu content window's own size, 720 x 1104 design points.
    engine::Size menuVisibleSize() override;
    bool isAnyPopupWindowPopped(int type) override;
};

} // namespace jqv
